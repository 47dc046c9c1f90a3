#pragma once

// The player's consent to the privacy policy and the service agreement, kept on the device.
namespace client::PrivacyHelper {

// Consent is asked for only when the configuration names both documents.
bool EnablePrivacy();
bool AgreePrivacy();
void SetAgreePrivacy(bool agreed);
// Whether a sign-in may go on; a toast says why not.
bool PrivacyCheck();

}  // namespace client::PrivacyHelper
