#pragma once

#include "appcore/account/AuthController.h"
#include "client/platform/login/LoginTexts.h"
#include "client/platform/login/PhoneForm.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"

namespace client {

// What both ways of binding a phone number share: the form, its code and what an accepted binding does.
class UIBindPhoneBaseView : public UIBaseView {
 protected:
  // A number, code or password typed for one account is never offered to the next.
  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    m_form->Clear();
  }

  // Clears the form, closes and says so.
  void Finish(TextKey success) {
    m_form->Clear();
    Close();
    HintUtility::ShowHint(success());
  }

  Ref<PhoneForm> m_form;

 private:
  void OnClickGetAuthcode() {
    Request(AuthController::Instance().OnSendSmsAuthCode, m_form->SendSmsAuthCode(),
            [] { HintUtility::ShowHint(Language::SMSAuthCodeSent()); });
  }
};

}  // namespace client
