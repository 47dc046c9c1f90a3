/*
 * Plays one video in a dialog and keeps two status nodes in step with the player. Opening the
 * dialog and pressing play both run `OnClickPlay`, which shows the loading sign. The player's
 * events then take that sign away or swap it for the failure sign.
 */
#include "client/ui/dialogs/UIVideoDialogView.h"

#include "appcore/live/LiveController.h"
#include "client/ui/views/UIViewManager.h"
#include "engine/Ui.h"
#include "engine/video/VideoPlayer.h"
#include "views/Common.h"

namespace client {

COMPONENT(UIVideoDialogView, m_VP, m_loading, m_failure, OnClickPlay);

void UIVideoDialogView::ShowVideoDialog(const std::string& title, const std::string& address) {
  const auto dialog = UIViewManager::ShowView<UIVideoDialogView>();
  if (!dialog) return;
  dialog->GetNode().Set("title", title);
  // Set before `OnClickPlay`, which starts the player at once.
  dialog->m_VP->Url = LiveController::Instance().ClientConfig.VideoUrl + address;
  dialog->OnClickPlay();
}

void UIVideoDialogView::DoInit() {
  m_VP->OnPrepared.Add(this, [this] { ShowStatus(false, false); });
  m_VP->OnFailed.Add(this, [this] { ShowStatus(false, true); });
}

void UIVideoDialogView::OnClickPlay() {
  ShowStatus(true, false);
  m_VP->Play();
}

void UIVideoDialogView::ShowStatus(bool loading, bool failed) {
  m_loading->SetActive(loading);
  m_failure->SetActive(failed);
}

}  // namespace client
