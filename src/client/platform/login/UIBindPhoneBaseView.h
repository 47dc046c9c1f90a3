#pragma once

#include "appcore/account/AuthController.h"
#include "client/platform/login/LoginTexts.h"
#include "client/platform/login/PhoneForm.h"
#include "client/ui/Views.h"

namespace client {

// What both ways of binding a phone number share: the form, its code and the answer to the binding.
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

}  // namespace client
