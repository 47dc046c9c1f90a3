#include "appcore/account/AuthController.h"
#include "appcore/account/PlayerController.h"
#include "appcore/resources/ResourceLoader.h"
#include "client/platform/login/PhoneForm.h"
#include "client/ui/Views.h"
#include "client/widgets/awards/UIAwardView.h"

namespace client {

class UIBindPhoneBaseView : public UIBaseView {
 protected:
  // A number, code or password typed for one account is never offered to the next.
  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    m_form->Clear();
  }

  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    WhileOpen(AuthController::Instance().OnSendSmsAuthCode, this, [](int32_t errorCode, int32_t /*validFor*/) {
      if (Answered(errorCode)) HintUtility::ShowHint(Language::SMSAuthCodeSent());
    });
  }

  // Takes the answer to the binding, and returns whether it was accepted.
  bool Finish(int32_t errorCode, TextKey success) {
    if (!Answered(errorCode)) return false;
    m_form->Clear();
    Close();
    HintUtility::ShowHint(success());
    return true;
  }

  Ref<PhoneForm> m_form;

 private:
  void OnClickGetAuthcode() { WaitForAnswer(m_form->SendSmsAuthCode()); }
};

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

// Adds a phone number to the player's profile, for an award.
class UIBindPhoneView : public UIBindPhoneBaseView {
  void DoOpenStart() override {
    UIBindPhoneBaseView::DoOpenStart();
    WhileOpen(PlayerController::Instance().OnBindPlayerMobile, this, &UIBindPhoneView::OnBindPlayerMobile);
  }

  void DoCloseComplete() override {
    UIBaseView::DoCloseComplete();
    ResourceLoader::Instance().UnloadBundleAndAllLoadedObjects("bindphone");
  }

  void OnClickBindPhone() {
    if (!m_form->RequirePhone() || !m_form->RequireCode()) return;
    WaitForAnswer(
        PlayerController::Instance().BindPlayerMobile(DefaultNationCode, m_form->TrimmedPhone(), m_form->Code()));
  }

  void OnBindPlayerMobile(int32_t errorCode, const List<Shared<AwardDefine>>& awards) {
    if (Finish(errorCode, Language::BindPhoneNumberSuccess)) UIAwardView::ShowAwardView(awards, Language::GetAward());
  }
};

COMPONENT(UIBindPhoneBaseView, m_form, OnClickGetAuthcode);
COMPONENT(UIBindPhoneNumberView, OnClickBind);
COMPONENT(UIBindPhoneView, OnClickBindPhone);

}  // namespace client
