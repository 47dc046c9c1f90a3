#pragma once

#include "appcore/account/PlayerManager.h"
#include "appcore/shell/Manager.h"
#include "common/timers/CountDown.h"
#include "serialisation/room/ContestMessages.h"

namespace appcore {

// Tournaments: those that are open, the one that the player has registered for, and the standings of its rounds.
class ContestManager : public Manager<ContestManager> {
 public:
  // Set as soon as the request is sent, and never cleared.
  std::string LastRegisteredContestDefineName;
  List<Shared<Contest>> RegisteringContests;
  CountDown ReadyCountDown;

  int32_t RoundNumber = 0;
  List<Shared<ContestRank>> Ranks;
  Shared<ContestRank> MyRank;
  int32_t ObsoleteScore = 0;  // the round's elimination score
  int32_t PendingFightCount = 0;
  // How the last round ended.
  bool IsObsoleted = false;
  bool IsOver = false;
  bool IsBeforeOver = false;

  Answer<> OnResotreContest, OnGetRegisteringContests, OnRegisterContest, OnUnregisterContest;
  // With the amount.
  Answer<int32_t> OnGetContestPresent;
  Notice<> OnNotifyContestReady, OnNotifyContestStarted, OnRegisteredContestChanged, OnNotifyRoundStarted,
      OnNotifyRoundFinished, OnNotifySettlement, OnNotifyPassiveWarning, OnNotifyAbnormalWarning;

  void Start();
  void Stop();

  // The server keeps it in step.
  const Shared<Contest>& RegisteredContest() const { return m_registeredContest; }
  // The registered contest of that kind, or else the first that is open; empty when there is neither.
  Shared<Contest> GetCurrentContest(const std::string& defineName) const;

  int32_t ResotreRegisteredContest() { return SendRequest(ResotreContestReqMsg{}); }
  int32_t GetRegisteringContests(ContestType type) { return SendRequest(GetRegisteringContestsReqMsg{type}); }
  int32_t RegisterContest(const std::string& defineName);
  int32_t UnregisterContest() { return SendRequest(UnregisterContestReqMsg{}); }
  int32_t GetContestPresent() { return SendRequest(GetContestPresentReqMsg{}); }

 private:
  void HandleResotreContestRspMsg(const ResotreContestRspMsg& answer);
  void HandleGetRegisteringContestsRspMsg(const GetRegisteringContestsRspMsg& answer);
  void HandleRegisterContestRspMsg(const RegisterContestRspMsg& answer);
  void HandleUnregisterContestRspMsg(const UnregisterContestRspMsg& answer);
  void HandleNotifyContestReadyMsg(const NotifyContestReadyMsg& notice);
  void HandleNotifyContestStartedMsg(const NotifyContestStartedMsg& notice);
  void HandleNotifyContestRoundStartedMsg(const NotifyContestRoundStartedMsg& notice);
  void HandleNotifyContestRoundFinishedMsg(const NotifyContestRoundFinishedMsg& notice);
  void HandleNotifyContestSettlementMsg(const NotifyContestSettlementMsg& notice);

  // A registration belongs to the player who made it; another account starts without one.
  void MyPlayerChanged(PlayerManager&, const Shared<Player>& player, const Shared<Player>& old);
  void SetRegisteredContest(const Shared<Contest>& contest);
  void StartReadyCountDown(int32_t seconds);

  Shared<Contest> m_registeredContest;
};

}  // namespace appcore
