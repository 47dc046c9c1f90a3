/*
 * Shows the configured game notices on a fixed set of tabs and hides the tabs left over; Init must
 * run again to renew the tabs' titles.
 */
#include "client/screens/notice/UINoticeBoard.h"

#include "appcore/live/LiveController.h"
#include "engine/Ui.h"

namespace client {
namespace {

const List<GameNotice>& Notices() { return LiveController::Instance().ClientConfig.GameNotices; }

}  // namespace

COMPONENT(UINoticeBoard, m_Text, m_togPage);

void UINoticeBoard::Init() {
  for (size_t index = 0; index < m_togPage.size(); ++index) {
    Toggle& tab = *m_togPage[index];
    tab.SetActive(index < Notices().size());
    if (index < Notices().size()) tab.GetNode().Set("text", Notices()[index].Title);
    tab.OnValueChanged.Set(this, [this, index](bool on) {
      if (on) ShowNotice(index);
    });
  }
  // This raises no event, so the call below draws the first page; with no notices, its text is
  // empty.
  m_togPage.at(0)->SetIsOnWithoutNotify(true);
  ShowNotice(0);
}

void UINoticeBoard::ShowNotice(size_t index) {
  m_Text->SetText(index < Notices().size() ? Notices()[index].Content : "");
}

}  // namespace client
