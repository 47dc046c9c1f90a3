#pragma once

#include <set>

#include "appcore/shell/Manager.h"
#include "common/timers/Timer.h"
#include "serialisation/account/BindingMessages.h"
#include "serialisation/account/SignInMessages.h"

namespace appcore {

enum class AntiAddictionWarningReason : int32_t { InUnderageCannotLoginTimeRanges, AheadTime, Expired };

// The client's side of the account service. It remembers the last account, sets the server's clock at sign-in, keeps
// the token fresh and watches a minor's play time.
class AuthController : public Manager<AuthController> {
 public:
  static constexpr const char* KeyAccountType = "AccountType";
  static constexpr const char* KeyAccount = "Account";
  static constexpr const char* KeyPassword = "Password";
  // Milliseconds.
  static constexpr int64_t AntiAddictionWarningTimerInterval = 1000;
  static constexpr int64_t UpdateTokenTimerInterval = 600'000;

  // The current account, or the last one. The password is as it was sent.
  models::AccountType AccountType{};
  std::string Account;
  std::string Password;

  bool IsLogined = false;
  int32_t UserId = 0;  // 0 while a sign-in is under way
  bool IsGuest = false;
  bool IsThirdRegist = false;
  bool IsRealName = false;
  int32_t Age = 0;
  std::string Token;  // for HTTP requests; never stored
  std::string LoginRawResult;
  std::string BindThirdRawResult;

  Answer<int32_t> OnSendSmsAuthCode;  // how long the code is valid
  // A registration that succeeds signs in by itself.
  Answer<> OnRegist, OnLogin, OnBindMobile, OnRebindMobile, OnModifyPassword, OnUpdateToken, OnSetIsThirdGuest,
      OnBindThird;
  Answer<const std::string&> OnAuthenticateRealName;  // the server's message
  // For the platform's own library, before `OnLogin` and `OnBindThird`.
  Notice<const std::string&> OnHandleLoginRawResult, OnHandleBindThirdRawResult;
  // Each reason at most once in a run.
  Notice<AntiAddictionWarningReason> OnAntiAddictionWarning;
  Notice<> OnBeforeLogout, OnAfterLogout;

  void Start();
  void Stop();

  bool IsAnyGuest() const;
  bool IsAdult() const;
  // Both in seconds, and never negative.
  int64_t AntiAddictionRemainingTime() const;
  int64_t OnlineDuration() const;
  bool InUnderageCannotLoginTimeRanges() const;

  int32_t SendSmsAuthCode(const String& nationCode, const String& mobile);
  int32_t Regist(const String& account, const String& password, const String& authCode = {});
  int32_t Login(models::AccountType type, const String& account, const String& password, bool isThirdGuest = false,
                const String& rawRequest = {});
  int32_t BindMobile(const String& nationCode, const String& mobile, const String& password, const String& authCode);
  int32_t RebindMobile(const String& nationCode, const String& mobile, const String& password, const String& authCode);
  int32_t ModifyPassword(const String& account, const String& oldPassword, const String& newPassword,
                         const String& authCode);
  int32_t UpdateToken();
  int32_t AuthenticateRealName(const String& name, const String& idCard, const String& rawRequest);
  int32_t SetIsThirdGuest(bool isThirdGuest);
  int32_t BindThird(models::AccountType type, const String& account, const String& rawRequest);
  // Forgets the password, and disconnects.
  void Logout();

  void SetAccountType(models::AccountType type);
  void SaveAccount() const;
  void LoadAccount();

 private:
  struct Credentials {
    models::AccountType Type;
    std::string Account;
    std::string Password;
  };

  void Adopt(Credentials credentials);
  // A change holds from its sending, and is taken back when it is refused or never answered.
  int32_t BeginChange(int32_t sendResult, Credentials changed);
  void EndChange(bool accepted);

  void HandleRegistRspMsg(const RegistRspMsg& answer);
  void HandleLoginRspMsg(const LoginRspMsg& answer);
  void HandleBindMobileRspMsg(const BindMobileRspMsg& answer);
  void HandleRebindMobileRspMsg(const RebindMobileRspMsg& answer);
  void HandleAuthenticateRealNameRspMsg(const AuthenticateRealNameRspMsg& answer);
  void HandleModifyPasswordRspMsg(const ModifyPasswordRspMsg& answer);
  void HandleUpdateTokenRspMsg(const UpdateTokenRspMsg& answer);
  void HandleBindThirdRspMsg(const BindThirdRspMsg& answer);
  void Disconnected();

  void WatchPlayTime();
  void AntiAddictionWarningTick();
  void WarnOnce(AntiAddictionWarningReason reason);

  std::optional<Credentials> m_beforeChange;
  int64_t m_loginTimestamp = 0;            // by the device's clock
  int64_t m_antiAddictionExpiredTime = 0;  // by the server's
  std::set<AntiAddictionWarningReason> m_warningsGiven;
  Timer m_antiAddictionWarningTimer;
  Timer m_updateTokenTimer;
};

}  // namespace appcore
