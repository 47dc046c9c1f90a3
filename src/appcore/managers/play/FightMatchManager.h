#pragma once

#include "appcore/shell/Manager.h"
#include "serialisation/room/MatchMessages.h"

namespace appcore {

// Matchmaking. The answers change nothing; only the server's notices begin and end it.
class FightMatchManager : public Manager<FightMatchManager> {
 public:
  // As last reported; empty while no matching runs.
  Shared<FightMatchRound> Round;

  Answer<> OnStartMatch, OnStartQuickMatch, OnStopMatch;
  Notice<> OnNotifyStartMatch, OnNotifyStopMatch, OnNotifyRoundChanged, OnNotifyMatchSuccess, OnNotifyMatchFail;

  void Start();

  // For the player's room.
  int32_t StartMatch() { return SendRequest(StartFightMatchReqMsg{}); }
  // For the player alone.
  int32_t StartQuickMatch(const std::string& mapName) { return SendRequest(StartFightQuickMatchReqMsg{mapName}); }
  int32_t StopMatch() { return SendRequest(StopFightMatchReqMsg{}); }

 private:
  template <class Message>
  void TrackRound(Notice<>& event);
};

}  // namespace appcore
