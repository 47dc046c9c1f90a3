/*
 * Runs signing in, registering and resetting a password for a game account as panels inside one
 * frame. The frame closes every panel when it starts to open or close, and shows the phone sign-in
 * panel once it is open. Panels replace each other through `SwitchTo`, and each reads its input
 * from its own phone form. An account name is either a phone number joined with the nation code or
 * a plain name, and the panels have to agree on which, or a registered account could not be signed
 * in to.
 */
#include "appcore/account/AuthController.h"
#include "appcore/live/LiveController.h"
#include "appcore/platform/PlatformManager.h"
#include "client/platform/login/Login.h"
#include "client/platform/login/LoginTexts.h"
#include "client/platform/login/PhoneForm.h"
#include "client/platform/login/PrivacyHelper.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "models/account/Telephone.h"
#include "views/Login.h"

namespace client {

// The frame of the panels of a game account, of which it shows one at a time.
class UILoginView : public UIBaseView {
 public:
  Ref<UIBaseView> _loginTypesPnl;
  Ref<UIBaseView> _phoneLoginPnl;
  Ref<UIBaseView> _phoneRegisterPnl;
  Ref<UIBaseView> _forgetPwdPnl;

 private:
  // What the last opening typed goes; the sign-in panel then offers the last account's name again.
  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    // A panel without a phone form is passed over.
    for (const auto& panel : {_phoneLoginPnl, _phoneRegisterPnl, _forgetPwdPnl})
      if (const auto form = panel->GetNode().GetComponentInChildren<PhoneForm>(true)) form->Clear();
  }

  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    HideAllPnls();
  }
  void DoOpenComplete() override {
    UIBaseView::DoOpenComplete();
    _phoneLoginPnl->Open();
  }
  void DoCloseStart() override {
    UIBaseView::DoCloseStart();
    HideAllPnls();
  }

  void HideAllPnls() {
    for (const auto& panel : {_loginTypesPnl, _phoneLoginPnl, _phoneRegisterPnl, _forgetPwdPnl}) panel->Close();
  }

  // From the list of the ways to sign in. The channels' ways are the account choice's, so theirs lead nowhere here.
  void OnClickPhoneLogin() {
    _loginTypesPnl->Close([this] {
      // The close may take a while, and the frame itself may be closed meanwhile. Without this
      // test the panel would open inside a hidden frame.
      if (IsShown()) _phoneLoginPnl->Open();
    });
  }
  void OnClickTavixLogin() {}
  void OnClickPellorLogin() {}
};

class UILoginTypesPnl : public UIBaseView {};

class UILoginPnl : public UIBaseView {
 protected:
  // The result is dereferenced unchecked, so each of these panels has to sit below a `UILoginView`
  // in the node tree.
  UILoginView& Frame() const { return *GetComponentInParent<UILoginView>(); }

  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    if (_privacyBoard) _privacyBoard->SetActive(PrivacyHelper::EnablePrivacy());
  }

  // The next panel opens only when this one has finished closing, so the two do not overlap.
  // Whether the frame is still shown is asked at that moment, not at the press.
  void SwitchTo(Ref<UIBaseView> panel) {
    Close([this, panel] {
      if (Frame().IsShown()) panel->Open();
    });
  }

  void OnClickBack() { SwitchTo(Frame()._phoneLoginPnl); }

  void SendSmsAuthCode() {
    Request(AuthController::Instance().OnSendSmsAuthCode, m_form->SendSmsAuthCode(),
            [] { HintUtility::ShowHint(Language::SMSAuthCodeSent()); });
  }

  Ref<PhoneForm> m_form;
  Ref<Node> _privacyBoard;  // may be absent
};

class UILoginByPhonePnl : public UILoginPnl {
  void DoResetOpening() override {
    UILoginPnl::DoResetOpening();
    m_form->PasswordField().SetText("");
  }

  void DoOpenStart() override {
    UILoginPnl::DoOpenStart();
    _guestLoginBtn->SetActive(LiveController::Instance().ClientConfig.EnabledGuestRegist);
    m_otherWays->SetActive(UIViewManager::ViewIsShow(views::UILogin3RDView));
    // An empty name leaves the field as it is, so it does not wipe what is already there.
    if (const std::string name = LastName(); !name.empty()) m_form->PhoneField().SetText(name);
    WhileOpen(PlatformManager::CurrentPlatform().OnLogin, this, [this](int32_t errorCode) {
      if (errorCode == EC::Success) Close();
    });
  }

  // Never a guest's, which is also their password.
  static std::string LastName() {
    const std::string& account = AuthController::Instance().Account;
    // A phone account is offered without its nation code, since `OnClickLogin` adds the code
    // again. A plain name is offered only when the last sign-in was of the phone panel's type;
    // otherwise the result is empty.
    if (const auto phone = Telephone::Parse(account); phone.IsValid) return phone.Mobile;
    return Login::GetLoginType() == Login::LoginType::PhoneNumber ? account : "";
  }

  void OnClickLogin() {
    if (!PrivacyHelper::PrivacyCheck() || !m_form->RequirePhone()) return;
    if (!Require(m_form->HasPassword(), Language::PasswordCanNotBeNull)) return;
    const std::string name = m_form->Phone();
    // Input that passes as a mobile number gets the nation code, and anything else goes out
    // unchanged as a plain name. Registration has to build the account in the same way.
    const std::string account = Telephone::CheckMobile(name) ? Telephone::Make(DefaultNationCode, name) : name;
    // The type is stored only when the call reports success. `LastName` depends on it to offer a
    // plain name at the next opening.
    if (Login::SignIn(OpenScope(), AccountType::Default, account, m_form->PasswordDigest()) == EC::Success)
      Login::SetLoginType(Login::LoginType::PhoneNumber);
  }

  void OnClickLoginByGuest() {
    if (PrivacyHelper::PrivacyCheck()) Login::LoginByGuest();
  }
  void OnClickForgetPwd() { SwitchTo(Frame()._forgetPwdPnl); }
  void OnClickRegister() { SwitchTo(Frame()._phoneRegisterPnl); }
  void OnClickClose() override { Frame().Close(); }

  Ref<Node> _guestLoginBtn;
  Ref<Node> m_otherWays;
};

class UIRegistPhoneAccountPnl : public UILoginPnl {
  void OnClickGetAuthcode() { SendSmsAuthCode(); }

  void OnClickRegist() {
    if (!PrivacyHelper::PrivacyCheck() || !m_form->RequirePhone()) return;
    const std::string name = m_form->Phone();
    const std::string code = m_form->Code();
    // Signing in takes digits for a phone number, so they could never serve as a plain name.
    const bool needsCode =
        LiveController::Instance().ClientConfig.EnabledOnlyMobileRegist || Telephone::CheckMobile(name);
    // The code is checked before the password, and only where it is needed. A plain name may
    // therefore register with an empty code, and the next line then uses the name as it stands.
    if ((needsCode && !m_form->RequireCode()) || !m_form->RequireNewPassword()) return;
    const std::string account = code.empty() ? name : Telephone::Make(DefaultNationCode, name);
    AuthController& auth = AuthController::Instance();
    Request(auth.OnRegist, auth.Regist(account, m_form->PasswordDigest(), code), [this] {
      // Stored here because this path does not pass through `OnClickLogin`, which stores it for an
      // ordinary sign-in.
      Login::SetLoginType(Login::LoginType::PhoneNumber);
      Login::AwaitRegistrationSignIn(OpenScope());
    });
  }
};

class UIForgetPasswordPnl : public UILoginPnl {
  void OnClickGetAuthcode() {
    if (m_form->RequirePhone()) SendSmsAuthCode();
  }

  void OnClickResetPassword() {
    if (!m_form->RequireCode() || !m_form->RequireEqualPasswords() || !m_form->HasPassword()) return;
    // The account is built as a phone number without the test that signing in makes, because the
    // reset rests on a code sent by SMS.
    const std::string account = Telephone::Make(DefaultNationCode, m_form->Phone());
    AuthController& auth = AuthController::Instance();
    Request(auth.OnModifyPassword, auth.ModifyPassword(account, "", m_form->PasswordDigest(), m_form->Code()), [this] {
      HintUtility::ShowHint(Language::ModifyPasswordSuccess());
      // Without a usable last account the player returns to the sign-in panel. Otherwise this
      // panel closes first, and the sign-in starts when the close is complete.
      if (!Login::CanLoginWithLastAccount()) return OnClickBack();
      Close(Login::LoginWithLastAccount);
    });
  }
};

COMPONENT(UILoginView, _loginTypesPnl, _phoneLoginPnl, _phoneRegisterPnl, _forgetPwdPnl, OnClickPhoneLogin,
          OnClickTavixLogin, OnClickPellorLogin);
COMPONENT(UILoginTypesPnl);
COMPONENT(UILoginPnl, m_form, _privacyBoard, OnClickBack);
COMPONENT(UILoginByPhonePnl, _guestLoginBtn, m_otherWays, OnClickLogin, OnClickLoginByGuest, OnClickForgetPwd,
          OnClickRegister);
COMPONENT(UIRegistPhoneAccountPnl, OnClickGetAuthcode, OnClickRegist);
COMPONENT(UIForgetPasswordPnl, OnClickGetAuthcode, OnClickResetPassword);

}  // namespace client
