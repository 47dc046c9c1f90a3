/*
 * Keeps the stored consent and decides whether a sign-in has to wait for it.
 */
#include "client/platform/login/PrivacyHelper.h"

#include "appcore/live/LiveController.h"
#include "client/platform/login/LoginTexts.h"
#include "client/ui/hints/HintUtility.h"
#include "client/ui/settings/CustomConfig.h"
#include "client/ui/text/Language.h"

namespace client::PrivacyHelper {
namespace {

const StoredSetting<bool> Agreed{"AgreePrivacyKey", 0};

}  // namespace

bool EnablePrivacy() {
  const ClientConfig& config = LiveController::Instance().ClientConfig;
  return !config.ServicePactUrl.empty() && !config.PrivacyPoliciesUrl.empty();
}

bool AgreePrivacy() { return Agreed(); }

void SetAgreePrivacy(bool agreed) { Agreed.Set(agreed); }

bool PrivacyCheck() {
  // If either address is empty, this returns true even without consent; with both set, it returns
  // true only once the player has agreed.
  if (!EnablePrivacy() || AgreePrivacy()) return true;
  HintUtility::ShowHint(Language::PrivacyHint());
  return false;
}

}  // namespace client::PrivacyHelper
