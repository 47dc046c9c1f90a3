/*
 * Sends sign-ins through the current platform and brings the player back to the login view when
 * one is refused. Stored credentials, a guest registration and the views' own requests all end in
 * the platform's `OnLogin`, which also keeps `IsLastLoginFailed` up to date. `Flow` owns the retry
 * timer and is the owner under which `Init` adds its handlers, so `Init` and `Uninit` belong
 * together.
 */
#include "client/platform/login/Login.h"

#include "appcore/account/AuthController.h"
#include "appcore/live/LiveController.h"
#include "appcore/platform/PlatformManager.h"
#include "appcore/shell/AppUniqueId.h"
#include "client/platform/login/UIAntiAddictionHintView.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/settings/CustomConfig.h"

namespace client::Login {
namespace {

// The default 0 is `LoginType::None`: no way of signing in has been stored yet.
const StoredSetting<int32_t> LastLoginType{"LoginType", 0};
constexpr int64_t RetryDelay = 3000;

struct Flow : Singleton<Flow> {
  Timer Retry{TimerType::Frame, "LoginTimer"};
};

IPlatform& Platform() { return PlatformManager::CurrentPlatform(); }

// What follows an accepted sign-in is `Main`'s, whoever sent it.
void Accepted() {}

}  // namespace

void Init() {
  Flow* flow = &Flow::Instance();
  IsInitiativelyLogout = IsLastLoginFailed = false;
  // Follows each answer, so a later success clears the mark that a refusal left.
  Platform().OnLogin.Add(flow, [](int32_t code) { IsLastLoginFailed = code != EC::Success; });
  AuthController::Instance().OnBeforeLogout.Add(flow, [] { IsInitiativelyLogout = true; });
}

void Uninit() {
  Flow::Instance().Retry.Stop();
  Flow::Instance().EndLife();
}

LoginType GetLoginType() { return LoginType(LastLoginType()); }

void SetLoginType(LoginType type) { LastLoginType.Set(static_cast<int32_t>(type)); }

// The returned code tells only whether the request went out; the server's verdict comes later
// through `OnLogin`.
int32_t SignIn(const Object& owner, AccountType type, const std::string& account, const std::string& password) {
  const int32_t code = Platform().Login(type, account, password);
  RequestShowingRefusal(owner, Platform().OnLogin, code, Accepted, ShowRefusal);
  return code;
}

void AwaitRegistrationSignIn(const Object& owner) {
  // The registration's answer comes first, and the manager sends the sign-in as soon as it is taken.
  RequestShowingRefusal(owner, Platform().OnLogin, EC::Success, Accepted, ShowRefusal);
}

void ShowRefusal(int32_t errorCode) {
  HideLoginView();  // so that it comes to the front
  ShowLoginView();
  // The flag asks the dialog to show the remaining play time, which it leaves out for the
  // forbidden hours below.
  if (errorCode == EC::AntiAddictionExpired)
    return UIAntiAddictionHintView::Confirm(Language::AntiAddictionExpired(), true);
  if (errorCode == EC::InUnderageCannotLoginTimeRanges)
    return UIAntiAddictionHintView::Confirm(Language::InUnderageCannotLoginTimeRanges(), false);
  ToastUnlessSuccess(errorCode);
}

bool CanLoginWithLastAccount() {
  return !AuthController::Instance().Account.empty() && !AuthController::Instance().Password.empty();
}

void LoginWithLastAccount() {
  const AuthController& auth = AuthController::Instance();
  Flow& flow = Flow::Instance();
  // Drops a retry that is still waiting, so that a call made meanwhile does not lead to a second
  // sign-in.
  flow.Retry.Stop();
  // Only a failure to send leads to a retry. After any other code the chain ends, and a refusal is
  // left to `ShowRefusal`.
  if (SignIn(WhicheverScreen(), Platform().AccountType(), auth.Account, auth.Password) != EC::SendMsgFail) return;
  flow.Retry.After(RetryDelay, &flow, [] {
    // Checked again because the account or password may have been emptied during the 3000 ms wait;
    // the chain then ends quietly.
    if (CanLoginWithLastAccount()) LoginWithLastAccount();
  });
}

void LoginByGuest() {
  if (!LiveController::Instance().ClientConfig.EnabledGuestRegist) return;
  AuthController& auth = AuthController::Instance();
  RequestShowingRefusal(
      WhicheverScreen(), auth.OnRegist, auth.Regist(AppUniqueId::Value(), AppUniqueId::Value()),
      [] {
        SetLoginType(LoginType::Guest);
        AwaitRegistrationSignIn(WhicheverScreen());
      },
      [](int32_t errorCode) {
        // This device's guest exists already, and signs in; any other refusal leaves the choice to the player.
        if (errorCode != EC::AccountExists) return ShowLoginView();
        SetLoginType(LoginType::Guest);
        LoginWithLastAccount();
      });
}

void ShowLoginView() {
  // A platform whose login view has no known name shows nothing.
  if (const auto view = ViewName::Find(Platform().LoginView())) UIViewManager::ShowView(*view);
}

void HideLoginView() {
  if (const auto view = ViewName::Find(Platform().LoginView())) UIViewManager::HidView(*view);
}

}  // namespace client::Login
