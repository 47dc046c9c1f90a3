#include "client/startup/Main.h"
#include "client/fight/settlement/views/ResultRoads.h"
#include "client/startup/StartupTexts.h"

#include "appcore/live/AgentManager.h"
#include "appcore/live/LiveController.h"
#include "appcore/managers/progression/GuideManager.h"
#include "appcore/managers/social/PlayerController.h"
#include "appcore/platform/PlatformManager.h"
#include "client/chat/ChatController.h"
#include "client/platform/login/Login.h"
#include "client/platform/login/PrivacyHelper.h"
#include "client/platform/portal/IPCVexmoorPlatform.h"
#include "client/platform/portal/WebForm.h"
#include "client/screens/guide/GuideEvents.h"
#include "client/screens/lobby/SubSystemUnlockController.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/ConfirmDialogView.h"
#include "client/ui/dialogs/Reactions.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/dialogs/Waiting.h"
#include "client/ui/settings/CustomConfig.h"
#include "client/ui/settings/PlayerSettings.h"
#include "client/ui/sound/GameMusic.h"
#include "client/ui/views/LobbyScene.h"
#include "common/core/log/Logger.h"
#include "engine/app/Application.h"
#include "engine/services/StoredSettings.h"
#include "views/Portal.h"

namespace client {

COMPONENT(Main);

// All is drawn alike at every level; the lowest halves the frame rate.
static void OnQualityLevelChanged(int32_t level) { Application::SetTargetFrameRate(level == 0 ? 30 : 60); }

void Main::OnStarted() {
  WebForm::SetCloseCallback([] { Waiting::HideLoading(); });
  Login::Init();
  Language::Init();
  UIViewManager::Init();
  GameMusic::Play(GameMusic::Lobby);
  PlayerSettings::Init();
  SubSystemUnlockController::Instance().Init();
  ChatController::Instance().Init();
  // While a step of the tutorial shows, the opening of a view must not freeze the screen beneath it.
  UIViewManager::SetGuideQuery(*this, [] { return !GuideManager::Instance().CurrentGuideName().empty(); });
  GuideEvents::OnLobbyPopUpsDue.Add(this, &Main::ShowLobbyPopUps);

  OnQualityLevelChanged(CustomConfig::QualityLevel());
  CustomConfig::OnQualityLevelChangedEvent.Add(this, OnQualityLevelChanged);
  Application::SetQuitQuery(*this, [this] { return OnWantToQuit(); });
  Application::OnFocusChanged().Add(this, [](bool focused) {
    using enum LiveOperationReason;
    LiveController::Instance().ReportOperation(focused ? AppEnterFocus : AppLeaveFocus);
  });

  FollowConnection();
  FollowSignIn();
  FollowFights();
  TraditionalPVPFightResultShow::Instance().Init();
  AllReactions::StartAll();

  if (StoredSettings::WasSetAside()) HintUtility::ShowHint(Language::SettingsSetAside());
  ConnectTo();
  LobbyScene::IsInited = true;
}

void Main::OnDestroyed() {
  LiveController::Instance().ReportOperation(LiveOperationReason::AppQuit);
  AllReactions::StopAll();
  ChatController::Instance().UnInit();
  SubSystemUnlockController::Instance().UnInit();
  TraditionalPVPFightResultShow::Instance().UnInit();
  PlayerSettings::UnInit();
  Login::Uninit();
  LobbyScene::IsInited = false;
}

void Main::FollowConnection() {
  NetClientServiceManager& connection = NetClientServiceManager::Instance();
  connection.OnConnected.Add(this, [this] {
    m_failedRounds = 0;
    LiveController::Instance().Request();
    if (auto* portal = PlatformManager::CurrentAs<IPCVexmoorPlatform>())
      portal->OnHeartBeat.Set(this, &Main::PCVexmoorPlatformOnHeartBeat);
  });
  connection.OnConnectFail.Add(this, [] {
    LiveController::Instance().ReportOperation(LiveOperationReason::ConnectAgentFail,
                                               {AgentManager::Instance().CurrentUrl()});
  });
  connection.OnDisconnected.Add(this, &Main::OnDisconnected);
  AuthController::Instance().OnBeforeLogout.Add(this, [this] { m_signingOut = true; });
  // The server takes a player out of the game unasked when the account signs in again elsewhere.
  PlayerController::Instance().OnLeaveGame.Add(this, [this](PlayerController&, int32_t code) {
    if (code == EC::Success) m_signedInElsewhere = true;
  });
}

void Main::ConnectTo() {
  AgentManager& agents = AgentManager::Instance();
  const std::string url = agents.CurrentUrl();
  Waiting::ShowWhileLoading();
  agents.Ensure();
  // With no address, or a malformed one, the attempt ends like any other that fails.
  if (url.empty() || !TryAndLog([&] { NetClientServiceManager::Instance().Connect(url); }))
    MessageLooper::Instance().Post(this, &Main::OnDisconnected);
}

void Main::OnDisconnected() {
  if (auto* portal = PlatformManager::CurrentAs<IPCVexmoorPlatform>()) portal->OnHeartBeat.Remove(this);
  GuideManager::Instance().UnInit();
  // What waited for an answer went with the connection. Let go of it here, or its indicator, going later, would take
  // the one of the connection that follows with it.
  StopWaitingForAnswers();
  UIViewManager::HidAllView();
  Waiting::HideLoading();
  m_silence.Forget();
  if (std::exchange(m_connectingAgain, false)) return ConnectTo();
  if (std::exchange(m_signingOut, false)) {
    PrivacyHelper::SetAgreePrivacy(false);
    return ConnectTo();
  }
  // Signing in again would put the other out in turn, and so on for ever: this window can only close.
  if (m_signedInElsewhere) {
    return ConfirmDialogView::Confirm(Language::SignedInElsewhere(), Bind(this, [](bool) { QuitQuietly(); }), false,
                                      Language::NetworkQuit());
  }

  AgentManager& agents = AgentManager::Instance();
  const bool allTried = agents.AllEnsured();
  agents.Next();
  if (!allTried) return ConnectTo();
  // A server that has started again where other programs had taken its ports says where it is now; its configuration
  // names its gateways, and its answer connects.
  if (LiveController::Instance().Relocate()) {
    m_relocating = true;
    Waiting::ShowWhileLoading();
    return LiveController::Instance().Request();
  }
  if (++m_failedRounds < SilentServerRounds)
    return ConfirmDialogView::Confirm(Language::NetworkDisconnected(), Bind(this, [this](bool) { ConnectTo(); }),
                                      false);
  const auto answer = [this](bool retry) { retry ? ConnectTo() : QuitQuietly(); };
  ConfirmDialogView::Confirm(Language::NetworkServerSilent(), Bind(this, answer), true, Language::NetworkRetry(),
                             Language::NetworkQuit());
}

void Main::PCVexmoorPlatformOnHeartBeat(const PCVexmoorPopWindow& window) { ShowPopWindow(window); }

void Main::ConnectAgain() {
  m_connectingAgain = true;
  NetClientServiceManager::Instance().Disconnect();
}

// The player has said so already.
void Main::QuitQuietly() {
  CustomConfig::QuietQuit = true;
  Application::Quit();
}

bool Main::OnWantToQuit() {
  // Signed out for good, the window has nothing left to lose.
  if (std::exchange(CustomConfig::QuietQuit, false) || m_signedInElsewhere) return true;
  Waiting::HideLoading();  // it would cover the question for as long as a server keeps silent
  const auto answer = [this](bool confirmed) {
    CustomConfig::QuietQuit = confirmed;
    if (confirmed) return Application::Quit();
    // This question may have taken the place of the one that reconnects.
    if (!NetClientServiceManager::Instance().Service()) ConnectTo();
  };
  ConfirmDialogView::Confirm(Language::ExitAppHint(), Bind(this, answer));
  return false;
}

}  // namespace client
