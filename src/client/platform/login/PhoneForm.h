#pragma once

#include "client/platform/login/LoginTexts.h"
#include "client/ui/text/Language.h"
#include "engine/scene/Component.h"

namespace client {

inline constexpr const char* DefaultNationCode = "86";

// A rule of a form: toasts the complaint unless the rule holds, and returns whether it does.
bool Require(bool holds, TextKey complaint);

// The fields that the account forms share; each form's layout hides those that it does without.
class PhoneForm : public Component {
 public:
  TextField& PhoneField() const { return *_phone; }
  TextField& PasswordField() const { return *_password; }

  std::string Phone() const;
  // Both without the white space around them.
  std::string TrimmedPhone() const;
  std::string Code() const;
  // The only form in which a password leaves a view.
  std::string PasswordDigest() const;
  bool HasPassword() const;

  bool RequirePhone() const { return Require(!Phone().empty(), Language::PhoneNumberCanNotBeNull); }
  bool RequireCode() const { return Require(!Code().empty(), Language::SMSAuthCode); }
  bool RequireEqualPasswords() const;
  // Both are filled in, and equal.
  bool RequireNewPassword() const;

  // Returns the request's code.
  int32_t SendSmsAuthCode() const;
  void Clear();

 private:
  // A pooled view must not keep a password for whoever opens it next.
  void OnDisabled() override { ClearSecrets(); }
  void ClearSecrets();

  Ref<TextField> _phone;
  Ref<TextField> _authcode;
  Ref<TextField> _password;
  Ref<TextField> _confirmPwd;
};

}  // namespace client
