/*
 * Keeps the player's account and session in step with the server. A request method returns the
 * code of the send at once; the outcome comes later to a handler, which updates the fields and
 * then raises the matching event. A registration that succeeds goes straight on to Login. Changing
 * the password or binding a third-party account runs between BeginChange and EndChange, which
 * bring the old credentials back on a refusal or a lost connection. A successful login also starts
 * the token timer and, for limited minors, the play-time timer, and Disconnected stops both.
 */
#include "appcore/account/AuthController.h"

#include "appcore/account/ShareManager.h"
#include "appcore/live/LiveController.h"
#include "appcore/platform/PlatformManager.h"
#include "appcore/shell/AppUniqueId.h"
#include "appcore/shell/InternalServerTimestamp.h"
#include "common/core/Strings.h"
#include "common/util/UnixTimestamp.h"
#include "engine/services/CredentialStore.h"
#include "engine/services/StoredSettings.h"
#include "models/account/AgeHelper.h"
#include "models/general/Misc.h"

namespace appcore {
namespace {

int32_t ConfiguredPlatformId() { return LiveController::Instance().Config.PlatformId; }
bool MinorsAreLimited() { return LiveController::Instance().ClientConfig.EnabledAntiAddiction; }

// Keeps a hostile time from overflowing.
int64_t ServerTimeIn(int64_t seconds) {
  // A negative time counts as none left, so -5 gives the present moment, and anything above
  // INT32_MAX counts as INT32_MAX seconds.
  return ServerTimestamp::Instance().Now() + std::clamp<int64_t>(seconds, 0, INT32_MAX);
}

}  // namespace

void AuthController::Start() {
  // Reads the field on each call, so it follows later logins.
  LiveController::Instance().SignedInUserId = [] { return Instance().UserId; };
  LoadAccount();
  // Cleared here and not on a disconnect, so a warning already given is not repeated after a
  // reconnection.
  m_warningsGiven.clear();
  Follow(NetClientServiceManager::Instance().OnDisconnected, &AuthController::Disconnected);
  Relay<SendSmsAuthCodeRspMsg>(OnSendSmsAuthCode, &SendSmsAuthCodeRspMsg::ValidityTime);
  Handle(&AuthController::HandleRegistRspMsg);
  Handle(&AuthController::HandleLoginRspMsg);
  Handle(&AuthController::HandleBindMobileRspMsg);
  Handle(&AuthController::HandleRebindMobileRspMsg);
  Handle(&AuthController::HandleAuthenticateRealNameRspMsg);
  Handle(&AuthController::HandleModifyPasswordRspMsg);
  Handle(&AuthController::HandleUpdateTokenRspMsg);
  Relay<SetIsThirdGuestRspMsg>(OnSetIsThirdGuest);
  Handle(&AuthController::HandleBindThirdRspMsg);
}

void AuthController::Stop() {
  Manager::Stop();
  // Called directly, so that the timers stop and an unanswered change is undone without waiting
  // for the connection's event.
  Disconnected();
}

void AuthController::Disconnected() {
  m_antiAddictionWarningTimer.Stop();
  m_updateTokenTimer.Stop();
  IsLogined = false;
  // The answer to a change under way can no longer arrive, so the change counts as refused.
  EndChange(false);
}

bool AuthController::IsAnyGuest() const { return IsGuest || PlatformManager::CurrentPlatform().IsThirdGuest(); }

// Counted from the moment Login sent its request, not from the answer. A device clock set back in
// the meantime gives 0 instead of a negative time.
int64_t AuthController::OnlineDuration() const { return std::max<int64_t>(UnixTimestamp::Now() - m_loginTimestamp, 0); }

// The stored account. It is kept with the password, where a damaged settings file cannot take it away, and in the
// settings too, where earlier versions kept it alone and look for it.

void AuthController::SetAccountType(models::AccountType type) {
  AccountType = type;
  StoredSettings::SetInt(KeyAccountType, static_cast<int32_t>(type));
  CredentialStore::Set(KeyAccountType, std::to_string(static_cast<int32_t>(type)));
}

void AuthController::SaveAccount() const {
  StoredSettings::SetInt(KeyAccountType, static_cast<int32_t>(AccountType));
  StoredSettings::SetString(KeyAccount, Account);
  StoredSettings::Save();
  CredentialStore::Set(KeyAccountType, std::to_string(static_cast<int32_t>(AccountType)));
  CredentialStore::Set(KeyAccount, Account);
  // The password goes to the CredentialStore alone, not to the settings.
  CredentialStore::Set(KeyPassword, Password);
}

void AuthController::LoadAccount() {
  std::string account = CredentialStore::Get(KeyAccount);
  // One test decides where both the type and the account come from, so the two belong together. A
  // stored type that does not parse becomes 0.
  const int32_t type = account.empty() ? StoredSettings::GetInt(KeyAccountType)
                                       : ParseInt32(CredentialStore::Get(KeyAccountType)).value_or(0);
  if (account.empty()) account = StoredSettings::GetString(KeyAccount);
  Adopt({models::AccountType(type), std::move(account), CredentialStore::Get(KeyPassword)});
}

// Changes memory only; the credentials outlast the run once SaveAccount has been called.
void AuthController::Adopt(Credentials credentials) {
  AccountType = credentials.Type;
  Account = std::move(credentials.Account);
  Password = std::move(credentials.Password);
}

int32_t AuthController::BeginChange(int32_t sendResult, Credentials changed) {
  if (sendResult != EC::Success) return sendResult;
  // Keeps the oldest state while changes overlap: going from A to B and then to C before any
  // answer, a refusal returns to A. A request that could not be sent changes nothing.
  if (!m_beforeChange) m_beforeChange = {AccountType, Account, Password};
  Adopt(std::move(changed));
  return sendResult;
}

void AuthController::EndChange(bool accepted) {
  // Emptied on every path, so the next change records its own starting point. With no change under
  // way, a refusal leaves the credentials as they are.
  const auto before = std::exchange(m_beforeChange, std::nullopt);
  if (accepted) return SaveAccount();
  if (before) Adopt(*before);
}

// Registering, and signing in and out.

int32_t AuthController::SendSmsAuthCode(const String& nationCode, const String& mobile) {
  return SendRequest(SendSmsAuthCodeReqMsg{nationCode, mobile});
}

int32_t AuthController::Regist(const String& account, const String& password, const String& authCode) {
  const RegistReqMsg request{
      ConfiguredPlatformId(), account, password, authCode, AppUniqueId::Value(), ShareManager::Instance().SharerId()};
  const int32_t code = SendRequest(request);
  // Kept when it is refused, too: a guest whose account exists signs in with them.
  if (code == EC::Success) Adopt({AccountType, account, password});
  return code;
}

void AuthController::HandleRegistRspMsg(const RegistRspMsg& answer) {
  if (answer.ErrorCode == EC::Success) SaveAccount();
  OnRegist(*this, answer.ErrorCode);
  if (answer.ErrorCode != EC::Success) return;
  // Raises OnLogin only when the request could not be sent; once sent, HandleLoginRspMsg raises
  // it. The test relies on EC::Success being zero.
  if (const int32_t code = Login(models::AccountType::Default, Account, Password)) OnLogin(*this, code);
}

int32_t AuthController::Login(models::AccountType type, const String& account, const String& password,
                              bool isThirdGuest, const String& rawRequest) {
  const int32_t code = SendRequest(LoginReqMsg{.PlatformId = ConfiguredPlatformId(),
                                               .AccountType = type,
                                               .Account = account,
                                               .Password = password,
                                               .IsThirdGuest = isThirdGuest,
                                               .ChannelId = PlatformManager::CurrentPlatform().ChannelId(),
                                               .RawRequst = rawRequest,
                                               .Device = AppUniqueId::Value(),
                                               .EnabledAntiAddiction = MinorsAreLimited(),
                                               .SharerId = ShareManager::Instance().SharerId(),
                                               .OperatingSystem = LiveController::Instance().OperatingSystem});
  if (code != EC::Success) return code;
  // Held in memory from the moment the request is sent, and stored when HandleLoginRspMsg sees
  // success. UserId stays 0 until then.
  Adopt({type, account, password});
  UserId = 0;
  m_loginTimestamp = UnixTimestamp::Now();
  return code;
}

void AuthController::HandleLoginRspMsg(const LoginRspMsg& answer) {
  if (answer.ErrorCode == EC::Success) {
    // The whole round trip counts, so the client's idea of the time is never behind the server's.
    InternalServerTimestamp::Instance().Setup(answer.ServerTimestamp + OnlineDuration(), answer.ServerBaseUtcOffset);
    Token = answer.Token;
    LoginRawResult = answer.RawResult;
    IsGuest = answer.IsGuest;
    IsThirdRegist = answer.IsThirdRegist;
    UserId = answer.UserId;
    Age = answer.Age;
    IsRealName = answer.IsRealName;
    // Must follow the Setup above, because ServerTimeIn counts from the server clock that it sets.
    m_antiAddictionExpiredTime = ServerTimeIn(answer.AntiAddictionRemainingTime);
    if (IsRealName) WatchPlayTime();
    m_updateTokenTimer.Every(UpdateTokenTimerInterval, this, &AuthController::UpdateToken);
    // Set before the events below, so their listeners already find the session signed in.
    IsLogined = true;
    OnHandleLoginRawResult(*this, LoginRawResult);
    SaveAccount();
  }
  OnLogin(*this, answer.ErrorCode);
}

void AuthController::Logout() {
  OnBeforeLogout(*this);
  // Dropped before the connection closes: Disconnected would otherwise end the change as refused
  // and bring back the password that is cleared here.
  m_beforeChange.reset();
  // The account name stays for the next sign-in, while the password goes and the type returns to
  // Default.
  Adopt({models::AccountType::Default, Account, {}});
  SaveAccount();
  NetClientServiceManager::Instance().Disconnect();
  IsLogined = false;
  OnAfterLogout(*this);
}

int32_t AuthController::UpdateToken() { return SendRequest(UpdateTokenReqMsg{}); }

void AuthController::HandleUpdateTokenRspMsg(const UpdateTokenRspMsg& answer) {
  // A refused update keeps the token already held.
  if (answer.ErrorCode == EC::Success) Token = answer.Token;
  OnUpdateToken(*this, answer.ErrorCode);
}

// Changing the account.

int32_t AuthController::BindMobile(const String& nationCode, const String& mobile, const String& password,
                                   const String& authCode) {
  return SendRequest(BindMobileReqMsg{nationCode, mobile, password, authCode});
}

void AuthController::HandleBindMobileRspMsg(const BindMobileRspMsg& answer) {
  if (answer.ErrorCode == EC::Success) {
    // Takes the account and password from the answer, not from the request, so nothing has to be
    // undone when the binding is refused.
    Adopt({AccountType, answer.Account, answer.Password});
    IsGuest = answer.IsGuest;
    SaveAccount();
  }
  OnBindMobile(*this, answer.ErrorCode);
}

int32_t AuthController::RebindMobile(const String& nationCode, const String& mobile, const String& password,
                                     const String& authCode) {
  return SendRequest(RebindMobileReqMsg{nationCode, mobile, password, authCode});
}

void AuthController::HandleRebindMobileRspMsg(const RebindMobileRspMsg& answer) {
  if (answer.ErrorCode == EC::Success) {
    // Only the account name changes; the type and password in memory are stored again as they
    // were.
    Account = answer.Account;
    SaveAccount();
  }
  OnRebindMobile(*this, answer.ErrorCode);
}

int32_t AuthController::ModifyPassword(const String& account, const String& oldPassword, const String& newPassword,
                                       const String& authCode) {
  const ModifyPasswordReqMsg request{ConfiguredPlatformId(), account, oldPassword, newPassword, authCode};
  // The new password is in use as soon as the request has left, and HandleModifyPasswordRspMsg
  // then stores it or puts the old one back.
  return BeginChange(SendRequest(request), {AccountType, account, newPassword});
}

void AuthController::HandleModifyPasswordRspMsg(const ModifyPasswordRspMsg& answer) {
  EndChange(answer.ErrorCode == EC::Success);
  OnModifyPassword(*this, answer.ErrorCode);
}

int32_t AuthController::SetIsThirdGuest(bool isThirdGuest) { return SendRequest(SetIsThirdGuestReqMsg{isThirdGuest}); }

int32_t AuthController::BindThird(models::AccountType type, const String& account, const String& rawRequest) {
  const IPlatform& platform = PlatformManager::CurrentPlatform();
  const BindThirdReqMsg request{platform.Id(), type, account, platform.ChannelId(), rawRequest};
  // The password is empty until the answer brings one.
  return BeginChange(SendRequest(request), {type, account, {}});
}

void AuthController::HandleBindThirdRspMsg(const BindThirdRspMsg& answer) {
  if (answer.ErrorCode == EC::Success) {
    IsGuest = false;
    // Must come before EndChange, which stores whatever password is in memory at that point.
    Password = answer.Password;
    BindThirdRawResult = answer.RawResult;
    OnHandleBindThirdRawResult(*this, BindThirdRawResult);
  }
  EndChange(answer.ErrorCode == EC::Success);
  OnBindThird(*this, answer.ErrorCode);
}

// The rules for minors.

int32_t AuthController::AuthenticateRealName(const String& name, const String& idCard, const String& rawRequest) {
  return SendRequest(AuthenticateRealNameReqMsg{name, idCard, rawRequest});
}

void AuthController::HandleAuthenticateRealNameRspMsg(const AuthenticateRealNameRspMsg& answer) {
  if (answer.ErrorCode == EC::Success) {
    Age = answer.Age;
    IsRealName = answer.IsRealName;
    m_antiAddictionExpiredTime = ServerTimeIn(answer.AntiAddictionRemainingTime);
    // Starts the watch for a player who was not yet verified at login, where HandleLoginRspMsg
    // skips it.
    WatchPlayTime();
  }
  OnAuthenticateRealName(*this, answer.ErrorCode, answer.Message);
}

bool AuthController::IsAdult() const { return AgeHelper::IsAdult(Age); }

int64_t AuthController::AntiAddictionRemainingTime() const {
  return std::max<int64_t>(m_antiAddictionExpiredTime - ServerTimestamp::Instance().Now(), 0);
}

// Judged by the server's clock to the second; being inside any one of the ranges is enough.
bool AuthController::InUnderageCannotLoginTimeRanges() const {
  const DateTime now = ServerTimestamp::Instance().NowDateTime();
  return std::ranges::any_of(Misc::Get()->UnderageCannotLoginTimeRanges, [&](const RangeTimeSpan& range) {
    return range.In(now.Hour(), now.Minute(), now.Second());
  });
}

void AuthController::WatchPlayTime() {
  if (!MinorsAreLimited() || IsAdult()) return;
  m_antiAddictionWarningTimer.Every(AntiAddictionWarningTimerInterval, this, &AuthController::AntiAddictionWarningTick);
}

void AuthController::AntiAddictionWarningTick() {
  if (InUnderageCannotLoginTimeRanges()) WarnOnce(AntiAddictionWarningReason::InUnderageCannotLoginTimeRanges);
  // A tick that finds the time already used up gives this warning as well as the last one, unless
  // it was given before, as long as the configured lead is not negative.
  if (AntiAddictionRemainingTime() <= Misc::Get()->AntiAddictionWarningAheadTime)
    WarnOnce(AntiAddictionWarningReason::AheadTime);
  if (AntiAddictionRemainingTime() > 0) return;
  // Once the time has run out no further warning can follow, so the ticking ends.
  m_antiAddictionWarningTimer.Stop();
  WarnOnce(AntiAddictionWarningReason::Expired);
}

void AuthController::WarnOnce(AntiAddictionWarningReason reason) {
  // The insertion succeeds only the first time for each reason, so ticks that find the same state
  // again stay silent.
  if (m_warningsGiven.insert(reason).second) OnAntiAddictionWarning(*this, reason);
}

}  // namespace appcore
