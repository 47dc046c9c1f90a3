#include "client/platform/login/Login.h"

#include "appcore/account/AuthController.h"
#include "appcore/live/LiveController.h"
#include "appcore/platform/PlatformManager.h"
#include "appcore/shell/AppUniqueId.h"
#include "client/ui/Views.h"
#include "client/ui/settings/CustomConfig.h"

namespace client::Login {
namespace {

const StoredSetting<int32_t> LastLoginType{"LoginType", 0};
constexpr int64_t RetryDelay = 3000;

struct Flow : Singleton<Flow> {
  Timer Retry{TimerType::Frame, "LoginTimer"};
  Subscriptions GuestRegistration;
};

void OnRegister(int32_t errorCode) {
  Flow::Instance().GuestRegistration.Clear();
  Waiting::Hide();
  if (errorCode != EC::Success && errorCode != EC::AccountExists) return ShowLoginView();
  SetLoginType(LoginType::Guest);
  if (errorCode == EC::AccountExists) LoginWithLastAccount();
}

}  // namespace

void Init() {
  Flow* flow = &Flow::Instance();
  IsInitiativelyLogout = IsLastLoginFailed = false;
  PlatformManager::CurrentPlatform().OnLogin.Add(flow, [](int32_t code) { IsLastLoginFailed = code != EC::Success; });
  AuthController::Instance().OnBeforeLogout.Add(flow, [] { IsInitiativelyLogout = true; });
  // An answer that will never come must not be taken for that of a later registration.
  NetClientServiceManager::Instance().OnDisconnected.Add(flow, [flow] { flow->GuestRegistration.Clear(); });
}

void Uninit() {
  Flow::Instance().Retry.Stop();
  Flow::Instance().EndLife();
}

LoginType GetLoginType() { return LoginType(LastLoginType()); }

void SetLoginType(LoginType type) { LastLoginType.Set(static_cast<int32_t>(type)); }

bool CanLoginWithLastAccount() {
  return !AuthController::Instance().Account.empty() && !AuthController::Instance().Password.empty();
}

void LoginWithLastAccount() {
  const AuthController& auth = AuthController::Instance();
  IPlatform& platform = PlatformManager::CurrentPlatform();
  Flow& flow = Flow::Instance();
  flow.Retry.Stop();
  const int32_t code = platform.Login(platform.AccountType(), auth.Account, auth.Password);
  WaitForAnswer(code);
  if (code != EC::SendMsgFail) return;
  flow.Retry.After(RetryDelay, &flow, [] {
    if (CanLoginWithLastAccount()) LoginWithLastAccount();
  });
}

void LoginByGuest() {
  if (!LiveController::Instance().ClientConfig.EnabledGuestRegist) return;
  AuthController& auth = AuthController::Instance();
  if (!WaitForAnswer(auth.Regist(AppUniqueId::Value(), AppUniqueId::Value()))) return;
  Flow::Instance().GuestRegistration.Add(auth.OnRegist, &Flow::Instance(), OnRegister);
}

void ShowLoginView() { UIViewManager::ShowView(ViewName(PlatformManager::CurrentPlatform().LoginView())); }

void HideLoginView() { UIViewManager::HidView(ViewName(PlatformManager::CurrentPlatform().LoginView())); }

}  // namespace client::Login
