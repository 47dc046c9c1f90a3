#include "client/screens/notice/UINoticeBoardView.h"

#include "appcore/live/LiveController.h"
#include "appcore/managers/progression/GuideManager.h"
#include "client/screens/notice/UINoticeBoard.h"
#include "client/ui/views/UIForcePopViewManager.h"
#include "engine/scene/Binding.h"
#include "views/Notice.h"

namespace client {

// Shows a dot while a notice is due: the answer changes when the notice is shown or a new configuration arrives.
class UINoticeHint : public Component {
  void OnEnabled() override {
    LiveController& live = LiveController::Instance();
    WhileEnabled(live.OnGameNoticeShown, this, &UINoticeHint::Refresh);
    WhileEnabled(live.OnRequestSuccess, this, [this](LiveController&) { Refresh(); });
    Refresh();
  }
  void Refresh() { m_Image->SetActive(LiveController::Instance().CheckShowGameNotice()); }

  Ref<Node> m_Image;
};

COMPONENT(UINoticeHint, m_Image);
COMPONENT(UINoticeBoardView, _uINoticeBoard);

void UINoticeBoardView::ShowGameNoticeView() {
  const LiveController& live = LiveController::Instance();
  if (!live.ClientConfig.GetControlSwitchState("ForceGameNotice") || !live.CheckShowGameNotice()) return;
  if (!GuideManager::Instance().AllGuidesIsComplete()) return;  // it comes when the tutorial ends
  live.EnsureShowGameNotice();
  UIForcePopViewManager::AddPopView(views::UINoticeBoardView);
}

void UINoticeBoardView::Display() {
  UIBaseView::Display();
  _uINoticeBoard->Init();
}

}  // namespace client
