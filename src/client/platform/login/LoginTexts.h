#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only this folder's code names; one that other code names too is in client/ui/text/LanguageKeys.inc.
namespace client::Language {

TEXT_KEY(AntiAddictionRemainingTime);
TEXT_KEY(BindAccountSuccess);
TEXT_KEY(InputOldPassword);
TEXT_KEY(InputPassword);
TEXT_KEY(InputPasswordIsDifferent);
TEXT_KEY(Login);
TEXT_KEY(ModifyPasswordSuccess);
TEXT_KEY(PasswordCanNotBeNull);
TEXT_KEY(PhoneNumberCanNotBeNull);
TEXT_KEY(PlayAsGuest);
TEXT_KEY(PrivacyHint);
TEXT_KEY(ReBindPhoneNumberSuccess);
TEXT_KEY(SMSAuthCode);
TEXT_KEY(SMSAuthCodeSent);

}  // namespace client::Language
