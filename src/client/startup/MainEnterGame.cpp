// The road from the client configuration to the lobby. It runs again after every reconnection.
#include "appcore/fight/FightManager.h"
#include "appcore/live/LogReporter.h"
#include "appcore/live/SwitchHelper.h"
#include "appcore/managers/play/ContestManager.h"
#include "appcore/managers/play/RoomManager.h"
#include "appcore/managers/progression/GuideManager.h"
#include "appcore/managers/progression/MissionManager.h"
#include "appcore/managers/social/PlayerController.h"
#include "appcore/platform/PlatformManager.h"
#include "client/platform/IQuickPlatform.h"
#include "client/platform/ITouTiao.h"
#include "client/platform/android/AndroidUtility.h"
#include "client/platform/login/Login.h"
#include "client/platform/login/UIAntiAddictionHintView.h"
#include "client/platform/portal/NewPlayerName.h"
#include "client/screens/active/UIActiveView.h"
#include "client/screens/invite/UIShareView.h"
#include "client/screens/koiactivity/UIOneYuanKoiBagView.h"
#include "client/screens/mission/UIGuideMissionView.h"
#include "client/screens/notice/UINoticeBoardView.h"
#include "client/screens/signedin/UISignedinView.h"
#include "client/screens/vip/VipViews.h"
#include "client/startup/Main.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/settings/CustomConfig.h"
#include "client/ui/settings/PlayerSettings.h"
#include "client/ui/views/UIEffectSceneView.h"
#include "client/ui/views/UIForcePopViewManager.h"
#include "common/core/log/Logger.h"
#include "engine/app/Application.h"
#include "models/account/NameLibrary.h"
#include "models/account/PlayerStanding.h"
#include "models/progression/Mission.h"
#include "views/Active.h"
#include "views/Guide.h"
#include "views/Invite.h"
#include "views/KoiActivity.h"
#include "views/Lobby.h"
#include "views/Login.h"
#include "views/Mission.h"
#include "views/Notice.h"
#include "views/Room.h"
#include "views/Signedin.h"
#include "views/VIP.h"

namespace client {
namespace {

using Reason = LiveOperationReason;
using SwitchHelper::SwitchIsOn;

constexpr const char* ServerName = "Game1";
constexpr const char* GuideMap = "Map_Guide_Props";
constexpr const char* GuideMission = "Guide_M_0";

const ClientConfig& Config() { return LiveController::Instance().ClientConfig; }
void Report(Reason reason) { LiveController::Instance().ReportOperation(reason); }

// A refusal to enter or to create the player starts the whole road again.
auto Refused(Reason failure) {
  return [failure](int32_t) {
    Report(failure);
    NetClientServiceManager::Instance().Disconnect();
  };
}

// The first scene of the next run performs the upgrade.
void RestartForUpgrade(bool) {
  if (AndroidNative::Exists()) return AndroidUtility::RestartProcess();
  Application::Quit();
}

}  // namespace

void Main::FollowSignIn() {
  LiveController::Instance().OnRequestSuccess.Add(this, &Main::OnRequestSuccess);
  LiveController::Instance().OnRequestFail.Add(this, &Main::OnRequestFail);

  PlatformManager::CurrentPlatform().OnLogin.Add(this, OnLogin);
  AuthController::Instance().OnRegist.Add(this, OnRegist);
  AuthController::Instance().OnAuthenticateRealName.Add(this, [](int32_t errorCode, const std::string&) {
    if (errorCode == EC::Success) EnterGame();
  });

  RoomManager::Instance().OnRestoreRoom.Add(this, [](int32_t errorCode) {
    if (errorCode == EC::Success) UIViewManager::ShowView(views::UIRoomView);
  });
}

void Main::OnRequestSuccess() {
  Report(Reason::MainRequestLiveSuccess);
  m_failedRequests = 0;
  if (std::exchange(m_relocating, false) && !NetClientServiceManager::Instance().Connected()) return ConnectTo();
  if (LiveController::Instance().CheckUpgrade()) {
    Waiting::HideLoading();
    CustomConfig::QuietQuit = true;
    return ConfirmDialogView::Confirm(Language::VersionUpgradeHint(), RestartForUpgrade, false);
  }
  // Answers keep coming during maintenance, and one may outlive its connection. Two may come on one connection (a
  // retry after a failure, and the connection's own request): one that finds a sign-in on its way would send a second,
  // and each would enter the game, and make a new account's player, again.
  if (AuthController::Instance().IsLogined || !NetClientServiceManager::Instance().Connected() || SignInOnItsWay())
    return;
  Waiting::HideLoading();
  SignIn();
}

// The requests go on by themselves for a few tries; then the player, under the waiting indicator all that time, is
// asked whether to go on, so that trying again is never a wait without end.
void Main::OnRequestFail() {
  Report(Reason::MainRequestLiveFail);
  if (++m_failedRequests < SilentServiceRequests) return HintUtility::ShowHint(Language::VersionCheckFail());
  m_failedRequests = 0;
  LiveController::Instance().StopRetrying();
  Waiting::HideLoading();  // it would cover the question
  const auto answer = [](bool retry) {
    if (!retry) return QuitQuietly();
    Waiting::ShowWhileLoading();
    LiveController::Instance().Request();
  };
  ConfirmDialogView::Confirm(Language::NetworkServerSilent(), Bind(this, answer), true, Language::NetworkRetry(),
                             Language::NetworkQuit());
}

// A guest's registration signs in as soon as it is answered.
bool Main::SignInOnItsWay() {
  return IsAwaited(PlatformManager::CurrentPlatform().OnLogin) || IsAwaited(AuthController::Instance().OnRegist);
}

void Main::SignIn() {
  if (Login::CanLoginWithLastAccount()) {
    Login::LoginWithLastAccount();
    return BuildLobbyMeanwhile();
  }
  if (Login::GetLoginType() == Login::LoginType::None && Config().EnabledGuestRegist) {
    Login::LoginByGuest();
    return BuildLobbyMeanwhile();
  }

  IPlatform& platform = PlatformManager::CurrentPlatform();
  const bool signedOut = std::exchange(Login::IsInitiativelyLogout, false);
  if (signedOut || !platform.EnabledThirdGuest()) return Login::ShowLoginView();
  Login::SignIn(WhicheverScreen(), platform.AccountType(), "", "");
}

// The server takes a while over a password, and the entry and the restores follow: meanwhile the lobby, the slowest
// view to build, is built closed, so that once they are answered it only has to open.
void Main::BuildLobbyMeanwhile() { UIViewManager::PrepareAsleep(views::UILobbyView); }

void Main::OnRegist(int32_t errorCode) {
  const bool success = errorCode == EC::Success;
  if (errorCode != EC::AccountExists) Report(success ? Reason::RegistSuccess : Reason::RegistFail);
  if (auto* attribution = PlatformManager::CurrentAs<ITouTiao>())
    attribution->ReportEventRegister(ITouTiao::RegisterMethod, success);
}

// Every sign-in, whoever sent it; its sender shows a refusal.
void Main::OnLogin(int32_t errorCode) {
  const bool success = errorCode == EC::Success;
  Report(success ? Reason::LoginSuccess : Reason::LoginFail);
  if (auto* attribution = PlatformManager::CurrentAs<ITouTiao>())
    attribution->ReportEventLogin(ITouTiao::RegisterMethod, success);

  if (!success) return;
  if (!Config().EnabledAuthenticateRealName || AuthController::Instance().IsRealName) {
    EnterGame();
  } else if (Config().EnabledQuietAuthenticateRealName) {
    ToastUnlessSuccess(PlatformManager::CurrentPlatform().AuthenticateRealName("", ""));
  } else {
    Login::HideLoginView();
    UIViewManager::ShowView(views::UIAuthenticateRealNameView);
  }
}

void Main::EnterGame(Entry entry) {
  PlayerController& players = PlayerController::Instance();
  Request(
      WhicheverScreen(), players.OnEnterGame, players.EnterGame(ServerName), [entry] { OnEnterGame(entry); },
      Refused(Reason::EnterGameFail));
}

void Main::OnEnterGame(Entry entry) {
  Report(Reason::EnterGameSuccess);
  if (!PlayerManager::MyStanding()) {
    // The server has just said that the player exists: it contradicts itself, and making one again would go round.
    if (entry == Entry::ForTheMadePlayer) {
      Logger::LogWarning("The server refused to make the account's player, and then had none to enter");
      return Refused(Reason::CreatePlayerFail)(EC::PlayerExists);
    }
    return NewPlayerName::Choose([](const std::string& name) { CreatePlayer(name, false); });
  }
  GuideManager::Instance().Init();
  // The answer to the last of these opens the lobby.
  ToastUnlessSuccess(RoomManager::Instance().RestoreRoom());
  ToastUnlessSuccess(ContestManager::Instance().ResotreRegisteredContest());
  ToastUnlessSuccess(FightManager::Instance().ReturnFight());
}

void Main::CreatePlayer(const std::string& name, bool nameIsOurs) {
  PlayerController& players = PlayerController::Instance();
  RequestShowingRefusal(WhicheverScreen(), players.OnCreatePlayer, players.CreatePlayer(name), OnCreatePlayer,
                        [nameIsOurs](int32_t errorCode) { OnCreatePlayerRefused(errorCode, nameIsOurs); });
}

// The signed-in account's player that exists already is one that an earlier creation of ours made, whose answer did not
// come to this one: entering brings its record, as that answer would have, and the road goes on without a word of
// refusal. A name from outside (a hall's) that the server refuses gives way to one of ours, once: retrying the same
// name would go round for ever.
void Main::OnCreatePlayerRefused(int32_t errorCode, bool nameIsOurs) {
  if (errorCode == EC::PlayerExists) return EnterGame(Entry::ForTheMadePlayer);
  ToastUnlessSuccess(errorCode);
  const bool nameRefused = errorCode == EC::NickNameTooLong || errorCode == EC::ContainsIllegalWord ||
                           errorCode == EC::NickNameContainsInvalidChar;
  if (nameRefused && !nameIsOurs) return CreatePlayer(NameLibrary::Instance().RandName(), true);
  Refused(Reason::CreatePlayerFail)(errorCode);
}

void Main::OnCreatePlayer() {
  Report(Reason::CreatePlayerSuccess);
  if (auto* roles = PlatformManager::CurrentAs<IQuickPlatform>()) roles->ReportCreateRole();
  GuideManager::Instance().Init();
  DoEnterGame(true);
  DoBeforeStartGuideFight();
}

void Main::OnReturnFight(int32_t errorCode) {
  if (errorCode == EC::Success) {
    DoEnterGame(true);
    return ShowFightView();
  }

  const PlayerStanding& player = *PlayerManager::MyStanding();
  const PlayerSettings::Setting settings = PlayerSettings::Settings();
  const auto guide = player.MissionRecords.Find(GuideMission);
  const bool guideIsOpen = player.Fashion().empty() && guide && guide->State() == MissionState::Unlocked;
  if (!settings.HasSetOldHandOrFresh || (!settings.IsOldHand && guideIsOpen)) {
    DoEnterGame(true);
    return DoBeforeStartGuideFight();
  }
  DoEnterGame(false);
  if (settings.IsOldHand || guide) TakeDefaultRole();
}

void Main::DoEnterGame(bool onlyShowLobbyView) {
  if (auto* roles = PlatformManager::CurrentAs<IQuickPlatform>()) roles->ReportEnterGame();
  Login::HideLoginView();
  UIViewManager::ShowView(views::UILobbyView);
  if (onlyShowLobbyView) return;

  ShowLobbyPopUps();
  if (Config().EnabledAntiAddiction && !AuthController::Instance().IsAdult())
    UIAntiAddictionHintView::Confirm(Language::AntiAddictionTime(), true);
}

// Each decides whether its view is due. An entry whose pop-ups are still coming (the connection was lost meanwhile, and
// the road ran again) queues none again: the player would meet each of them twice.
void Main::ShowLobbyPopUps() {
  const std::array<std::string_view, 8> popUps{
      views::UINoticeBoardView, views::UIShareView,    views::UIActiveView,        views::UISignedinView,
      views::UIVIPFirstPayView, views::UIVIPRenewView, views::UIOneYuanKoiBagView, views::UIGuideMissionView};
  if (std::ranges::any_of(popUps,
                          [](std::string_view name) { return UIForcePopViewManager::ExistPopView(std::string(name)); }))
    return;
  UINoticeBoardView::ShowGameNoticeView();
  UIShareView::ShowShareView();
  UIActiveView::ShowActivityView();
  UISignedinView::ShowSignedinView();
  UIFirstPayView::ShowVIPFirstPay(true);
  UIVIPRenewView::ShowVIPRenew(true);
  UIOneYuanKoiBagView::ShowKoiView();
  UIGuideMissionView::ShowDay7GuideView();
}

void Main::DoBeforeStartGuideFight() {
  PlayerSettings::Setting& settings = PlayerSettings::Settings();
  if (!settings.HasSetOldHandOrFresh) {
    if (SwitchIsOn(SwitchNames::ShowChooseOldHandOrFresh))
      return UIEffectSceneView::Show([] { UIViewManager::ShowView(views::UISetOldHandGuideView); });
    settings.HasSetOldHandOrFresh = true;
    settings.IsOldHand = false;
    PlayerSettings::Save();
    ToastUnlessSuccess(PlayerController::Instance().ReportOperation(OperationLogReason::ChooseNeedGuide));
    LogReporter::ReportBehavior("ChooseNeedGuide");
  }
  if (!settings.IsOldHand) StartGuideFight();
}

void Main::StartGuideFight() {
  if (SwitchIsOn(SwitchNames::GuideFight)) {
    FightManager& fights = FightManager::Instance();
    Request(WhicheverScreen(), fights.OnStartGuideFight, fights.StartGuideFight(GuideMap), [] {});
    return;
  }
  MissionManager::Instance().ReportAddProgress(GuideMission);
  TakeDefaultRole();
}

void Main::TakeDefaultRole() {
  const Shared<PlayerStanding>& player = PlayerManager::MyStanding();
  if (!player || !player->Fashion().empty()) return;
  if (SwitchIsOn(SwitchNames::GuideFight)) {
    UIViewManager::ShowView(views::UITakeDefaultRoleView);
    return;
  }
  Logger::LogInfo("Taking the default role");
  PlayerController& players = PlayerController::Instance();
  // What follows the default role follows its refusal too.
  Request(WhicheverScreen(), players.OnTakeDefaultRole, players.TakeDefaultRole(), AfterDefaultRole,
          [](int32_t) { AfterDefaultRole(); });
}

void Main::AfterDefaultRole() {
  PlatformManager::CurrentPlatform().ReportOperation(PlatformReportOperationReason::EnterGame);
  ToastUnlessSuccess(PlayerController::Instance().ReportOperation(OperationLogReason::EnterGame));
}

}  // namespace client
