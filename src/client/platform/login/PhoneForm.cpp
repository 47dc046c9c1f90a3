/*
 * Reads, checks and empties the fields of the account forms. The checks toast their own complaint
 * and return whether they hold, so a view can chain them with `||` or `&&` and stop at the first
 * failure.
 */
#include "client/platform/login/PhoneForm.h"

#include "appcore/account/AuthController.h"
#include "client/platform/login/LoginTexts.h"
#include "client/ui/Views.h"
#include "common/crypto/Hash.h"

namespace client {

COMPONENT(PhoneForm, _phone, _authcode, _password, _confirmPwd);

bool Require(bool holds, TextKey complaint) {
  if (!holds) HintUtility::ShowHint(complaint());
  return holds;
}

std::string PhoneForm::Phone() const { return _phone->Text(); }
std::string PhoneForm::TrimmedPhone() const { return std::string(Trim(Phone())); }
std::string PhoneForm::Code() const { return std::string(Trim(_authcode->Text())); }
// Hashes the text exactly as typed: unlike the phone number and the code, a password keeps its
// outer spaces, and " abc" and "abc" give different digests.
std::string PhoneForm::PasswordDigest() const { return Hash::Md5(_password->Text()); }
bool PhoneForm::HasPassword() const { return !_password->Text().empty(); }

bool PhoneForm::RequireEqualPasswords() const {
  return Require(_password->Text() == _confirmPwd->Text(), Language::InputPasswordIsDifferent);
}

bool PhoneForm::RequireNewPassword() const {
  // Emptiness comes first, so two empty fields, though equal, are refused.
  return Require(HasPassword() && !_confirmPwd->Text().empty(), Language::PasswordCanNotBeNull) &&
         RequireEqualPasswords();
}

int32_t PhoneForm::SendSmsAuthCode() const {
  return AuthController::Instance().SendSmsAuthCode(DefaultNationCode, TrimmedPhone());
}

void PhoneForm::Clear() {
  _phone->SetText("");
  ClearSecrets();
}

// Leaves the phone number in place; only `Clear` empties that. The null check allows for layouts
// without some of these fields.
void PhoneForm::ClearSecrets() {
  for (const auto& field : {_authcode, _password, _confirmPwd})
    if (field) field->SetText("");
}

}  // namespace client
