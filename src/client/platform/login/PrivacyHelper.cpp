#include "client/platform/login/PrivacyHelper.h"

#include "appcore/live/LiveController.h"
#include "client/ui/hints/HintUtility.h"
#include "client/ui/text/Language.h"
#include "engine/services/StoredSettings.h"

namespace client::PrivacyHelper {
namespace {

constexpr const char* AgreePrivacyKey = "AgreePrivacyKey";

}  // namespace

bool EnablePrivacy() {
  const ClientConfig& config = LiveController::Instance().ClientConfig;
  return !config.ServicePactUrl.empty() && !config.PrivacyPoliciesUrl.empty();
}

bool AgreePrivacy() { return StoredSettings::GetInt(AgreePrivacyKey) == 1; }

void SetAgreePrivacy(bool agreed) {
  StoredSettings::SetInt(AgreePrivacyKey, agreed);
  StoredSettings::Save();
}

bool PrivacyCheck() {
  if (!EnablePrivacy() || AgreePrivacy()) return true;
  HintUtility::ShowHint(Language::PrivacyHint());
  return false;
}

}  // namespace client::PrivacyHelper
