/*
 * Shows the ways to sign in and turns a press into a sign-in or, for a player who is already
 * signed in, into a link. Opening sets up the buttons, listens for the results of signing in and
 * of binding a phone, and then tries to enter without a press. A sign-in reports back through the
 * platform's event and a link through its own request, and success on either path closes the view.
 * The second view here only passes the player on to another one.
 */
#include "appcore/account/AuthController.h"
#include "appcore/live/LiveController.h"
#include "appcore/platform/PlatformManager.h"
#include "client/platform/login/Login.h"
#include "client/platform/login/LoginTexts.h"
#include "client/platform/login/PrivacyHelper.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "views/Login.h"

namespace client {

// One button for each kind of account that the platform has. It signs in with that account, or, once the player is
// signed in, links it.
class UILogin3RDView : public UIBaseView {
  static constexpr double RetrySeconds = 5;

  static IPlatform& Platform() { return PlatformManager::CurrentPlatform(); }
  static const ClientConfig& Config() { return LiveController::Instance().ClientConfig; }
  static bool SignedIn() { return AuthController::Instance().IsLogined; }
  static bool IsBindable(AccountType type) { return std::ranges::count(Platform().BindableThirdAccountTypes(), type); }

  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    _privacyBoard->SetActive(PrivacyHelper::EnablePrivacy());
    GetNode().Set("signedIn", SignedIn());
    // A button's position is the number of its account type, so the list has to keep the order of
    // the enum: the third button stands for type 2.
    for (int32_t type = 0; const auto& button : m_btnsLogin) button->SetActive(IsBindable(AccountType(type++)));

    const bool guestMayEnter = !SignedIn() && (Config().EnabledGuestRegist || Platform().EnabledThirdGuest());
    Button& byDefault = *m_btnsLogin.at(0);
    // This comes after the loop because it may show the first button again where the loop has just
    // hidden it. It never hides it.
    if (guestMayEnter || Config().EnabledDefaultLoginButton) byDefault.SetActive(true);
    byDefault.SetText(Config().EnabledDefaultLoginButton ? Language::Login() : Language::PlayAsGuest());

    // Both subscriptions precede `CheckAutoLogin`, so a result raised while that call is still
    // running closes the view too.
    WhileOpen(Platform().OnLogin, this, &UILogin3RDView::CloseOnSuccess);
    WhileOpen(AuthController::Instance().OnBindMobile, this, &UILogin3RDView::CloseOnSuccess);
    CheckAutoLogin();
  }

  void DoCloseComplete() override {
    UIBaseView::DoCloseComplete();
    UIViewManager::HidView(views::UILoginView);
  }

  void CheckAutoLogin() {
    const bool onlyWay = !SignedIn() && Platform().IsThirdLogin() && Platform().BindableThirdAccountTypes().empty();
    if (!onlyWay && !IsBindable(Platform().AccountType())) return;
    // The first attempt is made at once. After a failed sign-in it waits five seconds, and where
    // the default button is enabled there is no retry: the player has to press.
    if (!Login::IsLastLoginFailed) return OnClickDefault();
    if (!Config().EnabledDefaultLoginButton) engine::CallAfter(OpenScope(), RetrySeconds, [this] { OnClickDefault(); });
  }

  void OnClickDefault() {
    if (!PrivacyHelper::PrivacyCheck()) return;
    if (Config().EnabledGuestRegist) return Login::LoginByGuest();
    SignIn(AccountType::Default);
  }

  void SignIn(AccountType type) { Login::SignIn(OpenScope(), type, "", ""); }

  void LoginOrBind(AccountType type) {
    if (!PrivacyHelper::PrivacyCheck()) return;
    if (!SignedIn()) return SignIn(type);
    Request(Platform().OnBindThird, Platform().BindThird(type), [this] {
      HintUtility::ShowHint(Language::BindAccountSuccess());
      Close();
    });
  }

  void OnClickMobile() {
    if (PrivacyHelper::PrivacyCheck())
      UIViewManager::ShowView(SignedIn() ? views::UIBindPhoneNumberView : views::UILoginView);
  }

  void OnClickPrivacypolicies(bool agreed) {
    PrivacyHelper::SetAgreePrivacy(agreed);
    // `OnClickDefault` gives up while the privacy check fails, so the attempt made on opening may
    // have come to nothing. Agreeing makes it again.
    if (agreed) CheckAutoLogin();
  }

  void CloseOnSuccess(int32_t errorCode) {
    if (errorCode == EC::Success) Close();
  }

  std::vector<Ref<Button>> m_btnsLogin;  // by `AccountType`
  Ref<Node> _privacyBoard;
};

// Leads a guest to whichever view gives them a lasting account, and closes at once.
class UILoginWrapperView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    if (PlatformManager::CurrentPlatform().IsThirdLogin()) {
      Login::ShowLoginView();
    } else {
      UIViewManager::ShowView(views::UIBindPhoneNumberView);
    }
  }

  void DoOpenComplete() override {
    UIBaseView::DoOpenComplete();
    Close();
  }
};

COMPONENT(UILogin3RDView, m_btnsLogin, _privacyBoard, OnClickDefault, LoginOrBind, OnClickMobile,
          OnClickPrivacypolicies);
COMPONENT(UILoginWrapperView);

}  // namespace client
