/*
 * Connects the game to its portal: sign-in, text filter, pay page and play-time heartbeat. A
 * successful sign-in sends the first heartbeat, whose answer brings the token and the pace for
 * those that follow. Answers may raise pop-ups and start a countdown, which shows its own pop-ups
 * at set moments and finally quits the game. Pop-ups leave through the `OnHeartBeat` event, with
 * the actions of their buttons already built. The three timers hold this state between calls, and
 * both a lost connection and `Uninit` stop them.
 */
#include "client/platform/portal/PCVexmoorPlatform.h"

#include <nlohmann/json.hpp>
#include <regex>

#include "appcore/account/AuthController.h"
#include "appcore/account/PlayerManager.h"
#include "appcore/live/LiveController.h"
#include "appcore/managers/economy/PayController.h"
#include "client/platform/portal/WebForm.h"
#include "client/ui/settings/CustomConfig.h"
#include "common/config/DefineManager.h"
#include "common/core/Format.h"
#include "common/core/time/Clock.h"
#include "common/random/SafeRandom.h"
#include "common/records/Describe.h"
#include "engine/services/Desktop.h"
#include "models/account/PlayerCard.h"
#include "network/service/NetClientServiceManager.h"
#include "network/web/WebParams.h"

namespace client {
namespace {

struct PCVexmoorEntry {
  std::string PayUrl, HeartBeatUrl, RealnameUrl;
};

JSON_RECORD(PCVexmoorEntry, PayUrl, HeartBeatUrl, RealnameUrl);

std::string Escaped(std::string_view value) { return UrlHelper::UrlEncode(value, CaseOption::Upper); }

// The portal ends a tip with a link that asks to be clicked. Here it becomes a "go to" and the bare address.
std::string TipLine(const std::string& tip) {
  const size_t link = tip.find("<a");
  const size_t end = link == std::string::npos ? link : tip.find("</a>", link);
  // A tip without a complete link, or one that begins with its link, is returned unchanged.
  if (link == std::string::npos || link == 0 || end == std::string::npos) return tip;
  std::string line = tip.substr(0, link);
  // The search resumes behind the inserted word. For example, "请点击<a href='u'>x</a>" becomes
  // "请前往u". Text behind the closing tag is dropped.
  for (size_t at = 0; (at = line.find("点击", at)) != std::string::npos; at += std::string_view("前往").size())
    line.replace(at, std::string_view("点击").size(), "前往");
  static const std::regex anchor(R"(<a[^>]*href=[']([^']*?)['][^>]*>([\w\W]*?)</a>)");
  const std::string piece = tip.substr(link, end + 4 - link);
  // The pattern accepts only an address in single quotes. Without a match the line ends before the
  // link.
  if (std::smatch found; std::regex_search(piece, found, anchor)) line += found[1].str();
  return line;
}

bool IsPopUpCode(PCVexmoorHeartBeatStatus code) {
  using enum PCVexmoorHeartBeatStatus;
  return code == NeedAntiAddiction || code == NeedAntiAddictionAndExcessTime || code == ExcessTimeLessThanTenMinutes;
}

}  // namespace

PLATFORM(PCVexmoorPlatform);

PCVexmoorPlatform::PCVexmoorPlatform(int32_t id, const Json& entry) : Platform(id, entry) {
  const auto own = FromJson<PCVexmoorEntry>(entry);
  _payUrl = own.PayUrl;
  _heartBeatUrl = own.HeartBeatUrl;
  _reannameUrl = own.RealnameUrl;
}

void PCVexmoorPlatform::Init() {
  Platform::Init();
  m_loginParams = PCVexmoorLoginParams::FromCommandLine();
  m_hooks.Add(PlatformManager::Instance().OnCallFunction, this, &PCVexmoorPlatform::OnCallFunction);
  m_hooks.Add(AuthController::Instance().OnLogin, this, &PCVexmoorPlatform::OnSignedIn);
  m_hooks.Add(NetClientServiceManager::Instance().OnDisconnected, this, &PCVexmoorPlatform::OnDisconnected);
}

void PCVexmoorPlatform::Uninit() {
  // The timers and hooks call back into this object, so they end before the base class is taken
  // down.
  for (Timer* timer : {&_heartBeatTimer, &_countdownTimer, &_offlineTimer}) timer->Stop();
  m_hooks.Clear();
  Platform::Uninit();
}

// The portal's user signs in; the server checks the launch parameters, which the portal has signed.
int32_t PCVexmoorPlatform::Login(models::AccountType, const std::string&, const std::string&) {
  const PCVexmoorLoginParams params = m_loginParams.value_or(PCVexmoorLoginParams{});
  const int32_t code = AuthController::Instance().Login(models::AccountType::Default, params.UserName, "",
                                                        EnabledThirdGuest(), params.ToJson());
  // A failure returned by the call itself is raised here, so that listeners to `OnLogin`, such as
  // the sign-in views, hear of it as well as the caller.
  if (code != EC::Success) OnLogin(*this, code);
  return code;
}

int32_t PCVexmoorPlatform::AddPayOrder(const std::string& defineName) {
  return PayController::Instance().AddPayOrder(defineName, "", PayChannel::Undefined);
}

// The text filter

void PCVexmoorPlatform::FilterText(const std::string& text, FilterCompletion completed) {
  // The id travels with the request and comes back in the answer, which is how several open
  // requests are told apart.
  const int32_t contextId = _filters.NextId();
  const std::string request = Json{{"contextId", contextId}, {"text", text}}.dump();
  // If the request cannot be sent, the caller gets its text back unchanged and not marked as
  // illegal, and nothing is held.
  if (PlatformManager::Instance().CallFunction(FilterTextFunction, request) != EC::Success)
    return completed(false, text);
  _filters.Hold(contextId, text, std::move(completed));
}

void PCVexmoorPlatform::OnCallFunction(int32_t errorCode, int32_t functionId, const std::string& rawResult) {
  if (functionId != FilterTextFunction) return;
  // Parsing with exceptions turned off gives a value that is not an object when the text is
  // malformed. An answer without a whole-number id is dropped too, since it cannot be matched to a
  // request.
  const auto answer = Json::parse(rawResult, nullptr, false);
  if (!answer.is_object() || !answer.value("contextId", Json()).is_number_integer()) return;
  const auto pending = _filters.Take(answer["contextId"].get<int32_t>());
  if (!pending) return;
  if (errorCode != EC::Success) return pending->Completed(false, pending->Text);
  pending->Completed(answer.value("isIllegal", false), answer.value("text", std::string()));
}

// The pay page

void PCVexmoorPlatform::DoAddPayOrder(int32_t errorCode, const std::string& defineName, const std::string& rawResult,
                                      PayChannel payChannel) {
  Platform::DoAddPayOrder(errorCode, defineName, rawResult, payChannel);
  if (errorCode != EC::Success) return;
  const PCVexmoorLoginParams params = m_loginParams.value_or(PCVexmoorLoginParams{});
  const auto& player = PlayerManager::MyCard();
  // The price is stored in hundredths: 648 becomes 6.48. The cast comes before the division, which
  // would otherwise lose the fraction.
  const float yuan = static_cast<float>(DefineManager::Instance().GetDefine<GoodsDefine>(defineName)->Price) / 100;
  WebForm::Open(PayPageWidth, PayPageHeight,
                Format(_payUrl, Escaped(params.Account), 1, Escaped(player ? player->NickName() : ""), yuan,
                       SafeRandom::Instance().Next(), rawResult),
                false);
}

// The heartbeat

void PCVexmoorPlatform::OnSignedIn(int32_t errorCode) {
  const ClientConfig& config = LiveController::Instance().ClientConfig;
  // Either switch is enough to start the heartbeat. With both off, none is sent.
  if (errorCode != EC::Success || !(config.EnabledThirdAntiAddiction || config.EnabledThirdAuthenticateRealName))
    return;
  FirstHeartBeat();
}

// Puts the heartbeat and the countdown back to their starting state, so that the next sign-in
// begins with no token and at the default pace. `_isOffline` keeps its value.
void PCVexmoorPlatform::OnDisconnected() {
  _heartBeatTimer.Stop();
  m_heartBeatInterval = HeartBeatDefaultInterval;
  _heartBeatTimerToken.clear();
  _countdownTimer.Stop();
  _countdownRsp = nullptr;
  _offlineTimer.Stop();
}

std::string PCVexmoorPlatform::HeartBeatUrl(const std::string& token) const {
  return Format(_heartBeatUrl, Escaped(AccountName()), Escaped(token));
}

void PCVexmoorPlatform::FirstHeartBeat() {
  // The first request carries an empty token. Each answer with a result brings the token for the
  // next request.
  PCVexmoorManager::GetHeartBeatRsp(HeartBeatUrl(""), *this, _heartBeatTimer,
                                    [this](const PCVexmoorHeartBeatRsp& answer) { OnFirstHeartBeat(answer); });
}

void PCVexmoorPlatform::HeartBeat() {
  PCVexmoorManager::GetHeartBeatRsp(HeartBeatUrl(_heartBeatTimerToken), *this, _heartBeatTimer,
                                    [this](const PCVexmoorHeartBeatRsp& answer) { OnHeartBeatAnswer(answer); });
}

void PCVexmoorPlatform::OnFirstHeartBeat(const PCVexmoorHeartBeatRsp& answer) {
  using enum PCVexmoorHeartBeatStatus;
  // The test for a result belongs here, because everything below dereferences it.
  if (answer.Code == ParametersException || answer.Code == TokenException || answer.Code == ServerException ||
      answer.Code == NotNeedAntiAddiction || !answer.Result) {
    _heartBeatTimer.Stop();
    return;
  }
  // The portal gives seconds and the timer takes milliseconds: 60 becomes 60,000. Widening first
  // keeps the product in 64 bits.
  SetHeartBeatInterval(int64_t{answer.Result->Interval} * 1000);
  _heartBeatTimerToken = answer.Result->Token;
  // Needed even though the interval has just been set, because `SetHeartBeatInterval` restarts
  // only a timer that is already running.
  StartHeartBeat();
  if (IsPopUpCode(answer.Code)) ShowPopUps(answer);
}

void PCVexmoorPlatform::OnHeartBeatAnswer(const PCVexmoorHeartBeatRsp& answer) {
  using enum PCVexmoorHeartBeatStatus;
  // Wrong parameters stop only the heartbeat, and a running countdown goes on. When the portal
  // says that no limit applies, the countdown ends as well.
  if (answer.Code == ParametersException || answer.Code == NotNeedAntiAddiction) {
    _heartBeatTimer.Stop();
    if (answer.Code == NotNeedAntiAddiction) StopCountdown();
  }
  // A refused token starts the exchange again with an empty one.
  if (answer.Code == TokenException) FirstHeartBeat();
  if (answer.Code == ServerException) return SetHeartBeatInterval(HeartBeatDefaultInterval);
  if (answer.Result) {
    SetHeartBeatInterval(int64_t{answer.Result->Interval} * 1000);
    _heartBeatTimerToken = answer.Result->Token;
  }
  if (IsPopUpCode(answer.Code)) ShowPopUps(answer);
}

// A running heartbeat goes on at the new pace. A pace of nothing would ask in every frame: the default stands for it.
void PCVexmoorPlatform::SetHeartBeatInterval(int64_t interval) {
  m_heartBeatInterval = interval > 0 ? interval : HeartBeatDefaultInterval;
  // A stopped timer stays stopped. `OnHeartBeatAnswer` relies on this when it stops the heartbeat
  // and then still reads a pace from the same answer.
  if (_heartBeatTimer.Active()) StartHeartBeat();
}

void PCVexmoorPlatform::ShowPopUps(const PCVexmoorHeartBeatRsp& answer) {
  if (!answer.Result) return;
  const PCVexmoorHeartBeatResult& result = *answer.Result;
  // A countdown that is already running is not restarted by later answers, or its end would keep
  // moving away. The answer is copied because the ticks read it long after this call.
  if (!result.Countdown.IsAbsent() && !_countdownTimer.Active()) {
    _countdownRsp = New<PCVexmoorHeartBeatRsp>(answer);
    m_countdownStart = Clock::MonotonicMilliseconds();
    m_countdownReached = 0;
    _countdownTimer.Every(CountdownInterval, this, &PCVexmoorPlatform::CountdownTick);
  }
  if (answer.Code == PCVexmoorHeartBeatStatus::BanGame) {
    _isOffline = true;
    GoOfflineAfter(OfflineAfterBan);
  }
  for (const PCVexmoorHeartBeatPopWindow& window : result.Pop_Config)
    OnHeartBeat(*this, MakePopWindow(window, result.Other_Popups));
}

// The countdown

// A late frame may pass over several seconds at once: each moment that it has reached or passed shows, once.
void PCVexmoorPlatform::CountdownTick() {
  // The local pointer keeps the answer alive through the tick: a handler of the pop-ups raised
  // below may lead to the countdown being stopped, which clears the member.
  const Shared<PCVexmoorHeartBeatRsp> answer = _countdownRsp;
  const PCVexmoorHeartBeatResult& result = *answer->Result;
  const int64_t remaining = result.Time_Remaining;
  if (m_countdownReached >= remaining) return;  // play has ended already
  // Measured from the start rather than by counting ticks, so late ticks add no drift. It is
  // capped at the total, so the end is reached exactly.
  const int64_t elapsed = std::min((Clock::MonotonicMilliseconds() - m_countdownStart) / 1000, remaining);
  const int64_t before = std::exchange(m_countdownReached, elapsed);
  // `Moment` counts the seconds left. With 600 in all and a moment of 300, the pop-up is due at
  // 300: a tick that jumps from 298 to 301 shows it, and the next one starts from 301 and does
  // not.
  for (const PCVexmoorHeartBeatPopWindow& window : result.Countdown)
    if (const int64_t at = remaining - window.Moment; at > before && at <= elapsed)
      OnHeartBeat(*this, MakePopWindow(window, result.Other_Popups));
  if (elapsed < remaining) return;
  // Set before the pop-up is made, because `ButtonAction` reads it to give each button of that
  // pop-up a step that quits.
  _isOffline = true;
  if (!result.Offline) return GoOfflineAfter(OfflineDefaultDelay);
  OnHeartBeat(*this, MakePopWindow(*result.Offline, result.Other_Popups));
  // The pop-up may set its own delay in seconds. Without one, the default of one second applies.
  GoOfflineAfter(result.Offline->Final ? int64_t{result.Offline->Final->Time} * 1000 : OfflineDefaultDelay);
}

void PCVexmoorPlatform::StopCountdown() {
  if (_countdownTimer.Active()) {
    _countdownTimer.Stop();
    _countdownRsp = nullptr;
  }
  _offlineTimer.Stop();
}

void PCVexmoorPlatform::GoOfflineAfter(int64_t delay) {
  // The first deadline stands: a later call neither shortens nor extends a wait that is running.
  if (!_offlineTimer.Active()) _offlineTimer.After(delay, this, &PCVexmoorPlatform::QuitQuietly);
}

void PCVexmoorPlatform::QuitQuietly() {
  // Set before `Quit`, so that it already holds while the game is quitting.
  CustomConfig::QuietQuit = true;
  Quit();
}

// The pop-ups

PCVexmoorPopWindow PCVexmoorPlatform::MakePopWindow(
    const PCVexmoorHeartBeatPopWindow& window, const Dictionary<std::string, PCVexmoorHeartBeatPopWindow>& others) {
  PCVexmoorPopWindow made{.Title = window.Title,
                          .Content = window.Content + "\n",
                          .ShowCloseButton = window.Close_Button && window.Close_Button->Show};
  for (const std::string& tip : window.Tips) made.Content += TipLine(tip) + "\n";
  for (const PCVexmoorHeartBeatButton& button : window.Buttons)
    made.Buttons.push_back({button.Name, ButtonAction(button, others)});
  return made;
}

// Collects what a press does as a list of steps, run in order. Once play has ended, quitting comes
// first whatever the button's own function is, even one that is not known here.
Action PCVexmoorPlatform::ButtonAction(const PCVexmoorHeartBeatButton& button,
                                       const Dictionary<std::string, PCVexmoorHeartBeatPopWindow>& others) {
  std::vector<Action> steps;
  if (_isOffline) steps.emplace_back([this] { QuitQuietly(); });
  if (button.Func == "exit_game") {
    steps.emplace_back([this] { QuitQuietly(); });
  } else if (button.Func == "wssfxx") {
    steps.emplace_back([url = _reannameUrl] { Desktop::OpenUrl(url); });
  } else if (button.Func == "switch_account") {
    steps.emplace_back([this] { Logout(); });
  } else if (button.Func == "new_popup") {
    // The next pop-up is built at the press and not now, so pop-ups that lead to each other do not
    // recurse without end, and `_isOffline` is read as it is then. It is captured by value, as the
    // answer may be gone by that time. An unknown id adds no step.
    if (const PCVexmoorHeartBeatPopWindow* next = others.Find(button.Popup_id))
      steps.emplace_back([this, next = *next, others] { OnHeartBeat(*this, MakePopWindow(next, others)); });
  }
  // A button without steps gets an empty action, which `PCVexmoorPopWindowButton` allows.
  if (steps.empty()) return {};
  return Bind(this, [steps = std::move(steps)] {
    for (const Action& step : steps) step();
  });
}

}  // namespace client
