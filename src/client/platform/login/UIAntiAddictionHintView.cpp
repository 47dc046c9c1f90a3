/*
 * Shows the play time limits in two ways: a dialog with an optional callback, and a label that
 * counts down. Both read the remaining seconds from `AuthController`.
 */
#include "client/platform/login/UIAntiAddictionHintView.h"

#include "appcore/account/AuthController.h"
#include "appcore/account/PlayerManager.h"
#include "client/platform/login/LoginTexts.h"
#include "client/ui/Views.h"
#include "models/general/TimeSpanExtensions.h"
#include "views/Login.h"

namespace client {
namespace {

std::string RemainingTimeText(bool withSeconds) {
  const auto seconds = static_cast<double>(AuthController::Instance().AntiAddictionRemainingTime());
  return TimeSpanExtensions::ToStringWithUnit(TimeSpan::FromSeconds(seconds), withSeconds);
}

}  // namespace

// Keeps the label that it is on showing a minor's remaining play time; empty for anyone else.
class AntiAddictionRemainingTime : public Component {
  void OnUpdate() override {
    // Read anew on each update, so the label empties itself once the time reaches zero or there is
    // no player.
    const bool counting = PlayerManager::MyPlayer() && AuthController::Instance().AntiAddictionRemainingTime() > 0;
    GetComponent<Label>()->SetText(counting ? Language::AntiAddictionRemainingTime(RemainingTimeText(true)) : "");
  }
};

COMPONENT(AntiAddictionRemainingTime);
COMPONENT(UIAntiAddictionHintView, _descriptionText, _remainingTime, _remainingTimeText, OnClickComfirm);

void UIAntiAddictionHintView::Confirm(const std::string& description, bool showRemainingTime, Action onConfirm) {
  const auto view = UIViewManager::ShowView<UIAntiAddictionHintView>();
  if (!view) return;
  // Replaced even by an empty action, so a callback from an earlier message cannot run for this
  // one.
  view->m_callback = std::move(onConfirm);
  view->_descriptionText->SetText(description);
  view->_remainingTime->SetActive(showRemainingTime);
  // Written once, without seconds; unlike the label above, it does not count down while the dialog
  // is open.
  view->_remainingTimeText->SetText(RemainingTimeText(false));
}

void UIAntiAddictionHintView::OnClickComfirm() {
  // Taken out before closing, so a callback that calls `Confirm` again can store a new action
  // without losing it.
  const Action callback = std::exchange(m_callback, {});
  Close();
  if (callback) callback();
}

}  // namespace client
