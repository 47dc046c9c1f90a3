/*
 * Carries the game's requests to the hall as JSON texts through PlatformManager::CallFunction and
 * receives the answers in OnCallFunction, which tells them apart by function number. Init reads
 * the launch parameters that sign-in, payment and requests take their open id and key from, so it
 * has to run before them. Profile questions are collected for a while and sent together, while a
 * text to filter waits under a number that its answer repeats. A successful sign-in starts the
 * repeated login check and the first reports; a disconnect stops both timers.
 */
#include "client/platform/portal/TavixGameHallPlatform.h"

#include <nlohmann/json.hpp>

#include "appcore/App.h"
#include "appcore/account/AuthController.h"
#include "appcore/account/PlayerManager.h"
#include "appcore/live/LiveController.h"
#include "appcore/live/ShortVersion.h"
#include "appcore/managers/economy/PayController.h"
#include "appcore/managers/social/PlayerController.h"
#include "common/core/Format.h"
#include "common/core/log/Logger.h"
#include "common/core/time/Clock.h"
#include "common/records/Describe.h"
#include "engine/services/Desktop.h"
#include "models/account/PlayerStanding.h"
#include "models/progression/ScoreManager.h"
#include "network/service/NetClientServiceManager.h"
#include "network/web/WebParams.h"

namespace client {
namespace {

struct TavixGameHallEntry {
  std::string AppId, PayUrl, SkyshardVipHomeUrl;
};

JSON_RECORD(TavixGameHallEntry, AppId, PayUrl, SkyshardVipHomeUrl);

// The hall's functions, by their numbers at the game server.
enum HallFunction : int32_t { GetUserInfos = 2, FilterText = 3, ReportLifeCycle = 4, CheckLogin = 5 };

// What happened to the player, for the hall's reports.
enum HallAction : int32_t { SignedIn = 1, Registered = 2, SignedOut = 9, Entered = 11, CreatedPlayer = 12, Exits = 13 };

constexpr std::string_view SkyshardCaption = "Join-Skyshard";

// The monotonic clock keeps a change of the system time out of the online time. The division drops
// the rest: 1999 ms gives 1.
int64_t NowSeconds() { return Clock::MonotonicMilliseconds() / 1000; }

Json Credentials(const TavixGameHallOpenParams& params) {
  return {{"openid", std::string(params.Id)}, {"openkey", std::string(params.Key)}};
}

// The hall splits the launcher's text at spaces into its parameters. A valid address has no space or control
// character, but one built from an order's text might: percent-encoded, it stays one parameter.
std::string OneParameter(std::string_view url) {
  // As an example, "a b" becomes "a%20b". Bytes above 0x7f, such as those of UTF-8 text, pass
  // unchanged.
  std::string kept;
  for (const char c : url) {
    // Plain char may be signed; without the cast a UTF-8 byte such as 0xE5 could be negative, pass
    // the <= 0x20 test and be escaped.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f)
      kept += Format("%{0:X2}", static_cast<int>(byte));
    else
      kept += c;
  }
  return kept;
}

// The hall opens the page in a dialog of its own. The caption has no space, for the same reason.
void OpenEmbedWebDialog(std::string_view caption, int width, int height, std::string_view url) {
  Desktop::OpenUrl(Format("tavixgameprotocol:///openembedwebdialog Caption={0} Width={1} Height={2} New=1 Url={3}",
                          caption, width, height, OneParameter(url)));
}

}  // namespace

TavixGameHallPlatform::TavixGameHallPlatform(int32_t id, const Json& entry) : Platform(id, entry) {
  const auto own = FromJson<TavixGameHallEntry>(entry);
  _appId = own.AppId;
  _payUrl = own.PayUrl;
  _skyshardVipHomeUrl = own.SkyshardVipHomeUrl;
}

std::string TavixGameHallPlatform::AccountName() const {
  const int32_t userId = AuthController::Instance().UserId;
  // Asking for the profile also queues a question to the hall when it is not known yet, so an
  // early call gives the base's name and a later one the nickname.
  if (userId > 0)
    if (const auto info = GetTavixUserInfo(userId); info->IsValid) return info->NickName;
  return Platform::AccountName();
}

void TavixGameHallPlatform::Init() {
  Platform::Init();
  m_params = TavixGameHallOpenParams::FromCommandLine();
  AuthController& auth = AuthController::Instance();
  m_hooks.Add(LiveController::Instance().OnRequestSuccess, this, &TavixGameHallPlatform::ReportMissingParams);
  m_hooks.Add(PlatformManager::Instance().OnCallFunction, this, &TavixGameHallPlatform::OnCallFunction);
  m_hooks.Add(auth.OnRegist, this, [this](int32_t code) {
    if (code == EC::Success) Report(Registered);
  });
  m_hooks.Add(auth.OnLogin, this, &TavixGameHallPlatform::OnSignedIn);
  // Before the sign-out closes the connection, which the report takes.
  m_hooks.Add(auth.OnBeforeLogout, this, [this] { Report(SignedOut); });
  m_hooks.Add(PlayerController::Instance().OnCreatePlayer, this, [this](int32_t code) {
    if (code == EC::Success) Report(CreatedPlayer);
  });
  m_hooks.Add(App::Instance().OnBeforeExit, this, [this] { Report(Exits); });
  // Both timers send through the game server. OnSignedIn starts the login check again, and ids
  // still queued go out once GetTavixUserInfo next starts its timer.
  m_hooks.Add(NetClientServiceManager::Instance().OnDisconnected, this, [this] {
    _tavixUserInfosTimer.Stop();
    _isLoginTimer.Stop();
  });
}

void TavixGameHallPlatform::Uninit() {
  // The timers and hooks call back into this object, so they end before the base is taken down.
  _tavixUserInfosTimer.Stop();
  _isLoginTimer.Stop();
  m_hooks.Clear();
  Platform::Uninit();
}

// The hall's user signs in by their open id; the server checks the key with the hall.
int32_t TavixGameHallPlatform::Login(models::AccountType, const std::string&, const std::string&) {
  // Taken at the request, before its outcome is known; the online time in the reports counts from
  // here.
  m_signInAt = NowSeconds();
  const int32_t code = AuthController::Instance().Login(models::AccountType::Default, m_params.Id, "",
                                                        EnabledThirdGuest(), m_params.Key);
  // Tells the listeners of a request that failed at once. A success here only means that the
  // request went out; OnSignedIn runs on the outcome.
  if (code != EC::Success) OnLogin(*this, code);
  return code;
}

int32_t TavixGameHallPlatform::AuthenticateRealName(const std::string& name, const std::string& idCard) {
  return AuthController::Instance().AuthenticateRealName(name, idCard, Credentials(m_params).dump());
}

// Only requests the order, with the pfkey beside the credentials; the payment page opens in
// DoAddPayOrder, once the order's result is there.
int32_t TavixGameHallPlatform::AddPayOrder(const std::string& defineName) {
  Json request = Credentials(m_params);
  request["pfkey"] = std::string(m_params.PfKey);
  return PayController::Instance().AddPayOrder(defineName, request.dump(), PayChannel::Undefined);
}

void TavixGameHallPlatform::DoAddPayOrder(int32_t errorCode, const std::string& defineName,
                                          const std::string& rawResult, PayChannel payChannel) {
  Platform::DoAddPayOrder(errorCode, defineName, rawResult, payChannel);
  // _payUrl is a format text, and the order's raw result fills its place.
  if (errorCode == EC::Success) OpenEmbedWebDialog("充值", 690, 450, Format(_payUrl, rawResult));
}

void TavixGameHallPlatform::OpenSkyshardVip() {
  // Uses the payment address too, but fills it with an action instead of an order. The JSON holds
  // quotes and braces, hence the URL encoding.
  Json action = {{"action", "openVip"}, {"appid", _appId}};
  action.update(Credentials(m_params));
  OpenEmbedWebDialog(SkyshardCaption, 690, 597,
                     Format(_payUrl, UrlHelper::UrlEncode(action.dump(), CaseOption::Upper)));
}

void TavixGameHallPlatform::OpenSkyshardVipHome() { Desktop::OpenUrl(_skyshardVipHomeUrl); }

// Reports

void TavixGameHallPlatform::ReportMissingParams() {
  // Each empty parameter makes a report of its own: with Id and Key given and the other two empty,
  // PfKey and PROCPARA are reported.
  const std::pair<const char*, const String*> params[] = {
      {"ID", &m_params.Id}, {"Key", &m_params.Key}, {"PfKey", &m_params.PfKey}, {"PROCPARA", &m_params.ProcPara}};
  for (const auto& [name, value] : params)
    if (value->empty())
      LiveController::Instance().ReportOperation(LiveOperationReason::TavixGameHallMissingParam, {name});
}

void TavixGameHallPlatform::OnSignedIn(int32_t errorCode) {
  if (errorCode != EC::Success) return;
  // The answer to this check is only logged, in OnCallFunction.
  _isLoginTimer.Every(IsLoginTimerInternal, this,
                      [this] { PlatformManager::Instance().CallFunction(CheckLogin, Credentials(m_params).dump()); });
  // Called for its effect: it queues the player's own profile, which AccountName needs.
  GetTavixUserInfo(AuthController::Instance().UserId);
  // A sign-in that also made the account thus reports 2, 1 and 11, in that order.
  if (AuthController::Instance().IsThirdRegist) Report(Registered);
  Report(SignedIn);
  Report(Entered);
}

// The player is both the one who acts and the one acted on, so both pairs of ids are the same.
// Before there is a player, the level is 1.
void TavixGameHallPlatform::Report(int32_t action) {
  const int32_t userId = AuthController::Instance().UserId;
  const auto& player = PlayerManager::MyStanding();
  Json report = {{"iversion", ApplicationVersion()},
                 {"actionid", action},
                 {"opuid", userId},
                 {"opopenid", std::string(m_params.Id)},
                 {"touid", userId},
                 {"toopenid", std::string(m_params.Id)},
                 {"level", player ? ScoreManager::Instance().GetItem(player->MaxScore())->ScoreLevel : 1}};
  // Only the two leaving actions carry a duration: a request at second 100 and an exit at second
  // 460 give 360.
  if (action == SignedOut || action == Exits) report["onlinetime"] = NowSeconds() - m_signInAt;
  PlatformManager::Instance().CallFunction(ReportLifeCycle, report.dump());
}

// The hall's answers

Shared<TavixUserInfo> TavixGameHallPlatform::GetTavixUserInfo(int32_t userId) const {
  // The map shares the object with the callers: one returned while still invalid is the same one
  // that OnCallFunction fills in later.
  Shared<TavixUserInfo>& info = _tavixUserInfos[userId];
  if (!info) info = New<TavixUserInfo>(TavixUserInfo{.UserId = userId});
  if (info->IsValid) return info;
  // An id waits in the list once, however often it is asked for. After the list is sent, an id
  // still without an answer may be queued again.
  if (std::ranges::find(_tavixUserIds, userId) == _tavixUserIds.end()) _tavixUserIds.push_back(userId);
  // A running timer is left alone, so the wait counts from the first id and later ones cannot put
  // the question off.
  if (!_tavixUserInfosTimer.Active())
    _tavixUserInfosTimer.After(TavixUserInfosTimerInterval, this, [this] { AskForUserInfos(); });
  return info;
}

void TavixGameHallPlatform::AskForUserInfos() const {
  if (_tavixUserIds.empty()) return;
  Json request = Credentials(m_params);
  // Takes the list and leaves it empty, so ids asked for from now on begin the next batch.
  request["userids"] = std::exchange(_tavixUserIds, {});
  PlatformManager::Instance().CallFunction(GetUserInfos, request.dump());
}

void TavixGameHallPlatform::FilterText(const std::string& text, FilterCompletion completed) {
  const int32_t contextId = _filters.NextId();
  Json request = Credentials(m_params);
  request["contextId"] = contextId;
  request["text"] = text;
  // The enum's name is needed, as plain FilterText means the method here. A text that could not be
  // sent is completed at once as not passed, and is never held.
  if (PlatformManager::Instance().CallFunction(HallFunction::FilterText, request.dump()) != EC::Success)
    return completed(false, text);
  _filters.Hold(contextId, text, std::move(completed));
}

// Hears the answers to all functions, and drops those whose number is not the hall's.
void TavixGameHallPlatform::OnCallFunction(int32_t errorCode, int32_t functionId, const std::string& rawResult) {
  if (functionId == ReportLifeCycle || functionId == CheckLogin) return Logger::LogInfo(rawResult);
  if (functionId != GetUserInfos && functionId != HallFunction::FilterText) return;
  // With exceptions off, unreadable text gives a discarded value, which is not an object and ends
  // the method below.
  const auto answer = Json::parse(rawResult, nullptr, false);
  if (!answer.is_object()) return;
  if (functionId == GetUserInfos) {
    // An answer without "ret" counts as failed, since the default is -1.
    if (errorCode != EC::Success || answer.value("ret", -1) != 0) return;
    const Json infos = answer.value("infos", Json::array());
    if (!infos.is_array()) return;
    for (const Json& item : infos) {
      if (!item.is_object()) continue;
      // Only profiles that GetTavixUserInfo has made an entry for are filled in; others in the
      // answer are skipped.
      const auto found = _tavixUserInfos.find(item.value("userid", 0));
      if (found == _tavixUserInfos.end()) continue;
      TavixUserInfo& info = *found->second;
      info.OpenId = item.value("id", "");
      info.NickName = item.value("nickname", "");
      info.IsVip = item.value("is_skyshard_vip", 0) == 1;
      info.IsSuperVip = item.value("is_super_skyshard_vip", 0) == 1;
      info.VipLevel = item.value("skyshard_vip_level", 0);
      info.IsYearVip = item.value("is_skyshard_year_vip", 0) == 1;
      // Set after the other fields and before the event, so a listener that tests it finds a
      // complete profile.
      info.IsValid = true;
      OnGetTavixUserInfo(*this, info);
    }
    return;
  }
  // Taken out before the outcome is looked at, so a refusal ends the wait too and a repeated
  // answer finds nothing. A missing number reads as 0, while the numbers handed out begin at 1.
  const auto pending = _filters.Take(answer.value("contextId", 0));
  if (!pending) return;
  const Json results = answer.value("text_result_list_", Json::array());
  // The empty test has to stand before results[0], which needs an element to exist.
  if (errorCode != EC::Success || answer.value("ret", -1) != 0 || answer.value("text_result_cnt_", 0) < 1 ||
      results.empty() || !results[0].is_object())
    return pending->Completed(false, pending->Text);
  // An item with check_ret_ 1 and no result_text_ completes with true and the text as it was sent.
  pending->Completed(results[0].value("check_ret_", 0) == 1, results[0].value("result_text_", pending->Text));
}

PLATFORM(TavixGameHallPlatform);

}  // namespace client
