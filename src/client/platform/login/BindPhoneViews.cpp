/*
 * Sends the form as a first binding for a guest, or as a change of number for a phone account. The
 * base view fetches the code and finishes an accepted request.
 */
#include "client/platform/login/LoginTexts.h"
#include "client/platform/login/UIBindPhoneBaseView.h"
#include "client/ui/dialogs/Requests.h"

namespace client {

// Makes a guest's account a phone account, or moves a phone account to another number.
class UIBindPhoneNumberView : public UIBindPhoneBaseView {
  void DoOpenStart() override {
    UIBindPhoneBaseView::DoOpenStart();
    const bool guest = AuthController::Instance().IsGuest;
    m_form->PasswordField().SetPlaceholder(guest ? Language::InputPassword() : Language::InputOldPassword());
  }

  void OnClickBind() {
    // Stops at the first rule that fails, so the player sees one complaint at a time.
    if (!m_form->RequirePhone() || !m_form->RequireCode() || !m_form->RequireNewPassword()) return;
    AuthController& auth = AuthController::Instance();
    // Request, answer event and success text all follow `IsGuest` and must stay paired:
    // `BindMobile` is answered on `OnBindMobile`, `RebindMobile` on `OnRebindMobile`.
    const auto request = auth.IsGuest ? &AuthController::BindMobile : &AuthController::RebindMobile;
    auto& answer = auth.IsGuest ? auth.OnBindMobile : auth.OnRebindMobile;
    const TextKey success = auth.IsGuest ? Language::BindPhoneNumberSuccess : Language::ReBindPhoneNumberSuccess;
    Request(answer,
            (auth.*request)(DefaultNationCode, m_form->TrimmedPhone(), m_form->PasswordDigest(), m_form->Code()),
            [this, success] { Finish(success); });
  }
};

COMPONENT(UIBindPhoneBaseView, m_form, OnClickGetAuthcode);
COMPONENT(UIBindPhoneNumberView, OnClickBind);

}  // namespace client
