/*
 * Defines how a player finds, enters, leaves and restores a contest, and what they are told while
 * it runs. Registration answers with the contest, and later state arrives in notices, several of
 * which repeat the standings as Ranks with a separate MyRank. The restore answer gathers such
 * values in one message.
 */
#pragma once

#include "models/play/Contest.h"
#include "models/progression/LineGridRace.h"

namespace serialisation {

struct GetRegisteringContestsReqMsg {
  ContestType Type{};
};
struct GetRegisteringContestsRspMsg {
  int32_t ErrorCode{};
  List<Shared<Contest>> Contests;
};

struct RegisterContestReqMsg {
  String DefineName;
};
struct RegisterContestRspMsg {
  int32_t ErrorCode{};
  // Qualified because the member has the type's name: a plain `Contest` would mean the type before
  // this declaration and the member after it, which C++ does not allow within one class.
  Shared<models::Contest> Contest;
};

struct UnregisterContestReqMsg {};
struct UnregisterContestRspMsg {
  int32_t ErrorCode{};
};

struct ResotreContestReqMsg {};
// RemainingReadyTime is also in the ready notice, RoundNumber and ObsoleteScore are in the round
// started notice, and PendingFightCount is in the settlement notice. State added to those notices
// has to be added here as well if a restored client is to have it.
struct ResotreContestRspMsg {
  int32_t ErrorCode{};
  Shared<models::Contest> Contest;
  int32_t RemainingReadyTime{};
  int32_t RoundNumber{};
  List<Shared<ContestRank>> Ranks;
  Shared<ContestRank> MyRank;
  int32_t ObsoleteScore{};
  int32_t PendingFightCount{};
};

struct GetContestPresentReqMsg {};
struct GetContestPresentRspMsg {
  int32_t ErrorCode{};
  int32_t Amount{};
};

struct NotifyContestReadyMsg {
  int32_t RemainingReadyTime{};  // in seconds
};
struct NotifyContestStartedMsg {};
struct NotifyContestRoundStartedMsg {
  int32_t RoundNumber{};
  int32_t ObsoleteScore{};  // the round's elimination score
  Shared<ContestRank> MyRank;
  List<Shared<ContestRank>> Ranks;
};
struct NotifyContestRoundFinishedMsg {
  List<Shared<ContestRank>> Ranks;
  Shared<ContestRank> MyRank;
  bool IsObsoleted{};  // the receiver is eliminated
  bool IsOver{};
  bool IsBeforeOver{};  // the final comes next
};
// The standings after one of the round's fights.
struct NotifyContestSettlementMsg {
  List<Shared<ContestRank>> Ranks;
  Shared<ContestRank> MyRank;
  int32_t PendingFightCount{};
};
struct NotifyContestPassiveWarningMsg {};
struct NotifyContestAbnormalWarningMsg {};

// The settlement of the receiver's own fight.
struct NotifyContestSettleMsg : IPVPFightResult {
  TimeSpan SpentTime;
  Shared<LineGridRace> TopRaceRecord;
  List<ContestSettleInfo> Results;
  bool Quitted{};
  bool BattleEnded{};
  Shared<LineGridRace> WeeklyRaceRecord;
};

}  // namespace serialisation
