// What the signed-in player is told about their account, whichever screen is open.
#include "appcore/account/AuthController.h"
#include "client/platform/login/UIAntiAddictionHintView.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Reactions.h"

namespace client {

class LoginReactions : public Reactions<LoginReactions> {
 public:
  void Start() { Follow(AuthController::Instance().OnAntiAddictionWarning, &LoginReactions::OnWarning); }

 private:
  // Static, so the dialog can keep it as a callback without holding on to this object.
  static void Disconnect() { NetClientServiceManager::Instance().Disconnect(); }

  void OnWarning(AntiAddictionWarningReason reason) {
    // `Expired` and the forbidden hours pass `Disconnect`, which runs when the player confirms and
    // not when the warning arrives. `AheadTime` passes no callback, so play goes on after it. The
    // flag shows the remaining time for the first two reasons only.
    switch (reason) {
      case AntiAddictionWarningReason::Expired:
        return UIAntiAddictionHintView::Confirm(Language::AntiAddictionExpired(), true, Disconnect);
      case AntiAddictionWarningReason::AheadTime:
        return UIAntiAddictionHintView::Confirm(Language::AntiAddictionAheadTime(), true);
      case AntiAddictionWarningReason::InUnderageCannotLoginTimeRanges:
        return UIAntiAddictionHintView::Confirm(Language::InUnderageCannotLoginTimeRanges(), false, Disconnect);
    }
  }
};

REACTIONS(LoginReactions);

}  // namespace client
