#include "client/platform/login/LoginTexts.h"
#include "client/platform/login/UIBindPhoneBaseView.h"

namespace client {

// Makes a guest's account a phone account, or moves a phone account to another number.
class UIBindPhoneNumberView : public UIBindPhoneBaseView {
  void DoOpenStart() override {
    UIBindPhoneBaseView::DoOpenStart();
    AuthController& auth = AuthController::Instance();
    m_form->PasswordField().SetPlaceholder(auth.IsGuest ? Language::InputPassword() : Language::InputOldPassword());
    WhileOpen(auth.OnBindMobile, this, [this](int32_t code) { Finish(code, Language::BindPhoneNumberSuccess); });
    WhileOpen(auth.OnRebindMobile, this, [this](int32_t code) { Finish(code, Language::ReBindPhoneNumberSuccess); });
  }

  void OnClickBind() {
    if (!m_form->RequirePhone() || !m_form->RequireCode() || !m_form->RequireNewPassword()) return;
    AuthController& auth = AuthController::Instance();
    const auto request = auth.IsGuest ? &AuthController::BindMobile : &AuthController::RebindMobile;
    WaitForAnswer((auth.*request)(DefaultNationCode, m_form->TrimmedPhone(), m_form->PasswordDigest(), m_form->Code()));
  }
};

COMPONENT(UIBindPhoneBaseView, m_form, OnClickGetAuthcode);
COMPONENT(UIBindPhoneNumberView, OnClickBind);

}  // namespace client
