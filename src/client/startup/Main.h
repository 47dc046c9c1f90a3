#pragma once

#include "appcore/account/AuthController.h"
#include "client/platform/ReportAddMissionProgressController.h"
#include "client/startup/ServerSilence.h"
#include "engine/scene/Component.h"

namespace client {

struct PCVexmoorPopWindow;

// The controller of the scene "Lobby", which lasts from the end of loading to the exit. It keeps the client connected
// (Main.cpp), takes each connection from the configuration to the lobby (MainEnterGame.cpp), and turns the managers'
// events into what the player sees (MainFights.cpp, and each folder's reactions).
class Main : public Component {
 public:
  // Rounds of failed connections after which the question offers to quit as well: the first round is a lost
  // connection, the next one a try of the player's that failed.
  static constexpr int SilentServerRounds = 2;
  // Requests for the client configuration in a row that fail, each retried by itself, after which the player is asked
  // whether to try again or quit.
  static constexpr int SilentServiceRequests = 3;

  // The lobby's entry pop-ups, in their order; each queues its view only when it is due.
  static void ShowLobbyPopUps();

 private:
  void OnStarted() override;
  void OnDestroyed() override;

  void FollowConnection();
  void ConnectTo();
  void OnDisconnected();
  static void PCVexmoorPlatformOnHeartBeat(const PCVexmoorPopWindow& window);
  void ConnectAgain();
  static void QuitQuietly();
  bool OnWantToQuit();

  // Whether the entry follows a creation refused for the account's own player, which the entry must then find.
  enum class Entry { First, ForTheMadePlayer };

  void FollowSignIn();
  void OnRequestSuccess();
  void OnRequestFail();
  static bool SignInOnItsWay();
  static void SignIn();
  static void BuildLobbyMeanwhile();
  static void OnLogin(int32_t errorCode);
  static void OnRegist(int32_t errorCode);
  static void EnterGame(Entry entry = Entry::First);
  static void OnEnterGame(Entry entry);
  static void CreatePlayer(const std::string& name, bool nameIsOurs);
  static void OnCreatePlayerRefused(int32_t errorCode, bool nameIsOurs);
  static void OnCreatePlayer();
  static void OnReturnFight(int32_t errorCode);
  static void DoEnterGame(bool onlyShowLobbyView);
  static void DoBeforeStartGuideFight();
  static void StartGuideFight();
  static void TakeDefaultRole();
  static void AfterDefaultRole();

  void FollowFights();
  static void ShowFightView();

  ReportAddMissionProgressController m_missionReporters;
  ServerSilence m_silence{[this] { ConnectAgain(); }, QuitQuietly};
  bool m_signingOut = false;         // the next disconnection is the sign-out's own
  bool m_connectingAgain = false;    // the next disconnection is the player's, to connect again at once
  bool m_signedInElsewhere = false;  // the server has signed this window out for another sign-in of the account
  int m_failedRounds = 0;            // in a row, each of every gateway, since the last connection
  int m_failedRequests = 0;          // of the configuration, in a row
  bool m_relocating = false;         // the configuration is asked for where the server has moved, for its gateways
};

}  // namespace client
