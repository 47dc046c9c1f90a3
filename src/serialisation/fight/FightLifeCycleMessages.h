#pragma once

#include "common/records/Record.h"

namespace models {
class Player;
}

namespace serialisation {

// Starts a PVE level. PVP fights come from matching and from rooms.
struct StartFightReqMsg {
  String MapName;
  List<int64_t> PassiveSkillProps;      // ids of the stacks in the bag
  List<String> ExtraPassiveSkillProps;  // names of props earned by an advert
};
struct StartFightRspMsg {
  int32_t ErrorCode{};
  String MapName;
};
struct NotifyStartFightMsg {
  String MapName;
};
struct NotifyEnterFightMsg {
  Shared<models::Player> Player;
};
struct NotifyLeaveFightMsg {
  int32_t UserId{};
};

struct QuitFightReqMsg {};
struct QuitFightRspMsg {
  int32_t ErrorCode{};
  String MapName;
};
struct NotifyQuitFightMsg {
  String MapName;
};

struct ReturnFightReqMsg {};
struct ReturnFightRspMsg {
  int32_t ErrorCode{};  // not 0 when there is no fight to return to
  String MapName;
};

// The fight's screen is open.
struct ReportReadyMsg {};
// The fight is built from its snapshot.
struct ReportStandbyMsg {};
// A level's opening has been played.
struct ReportReadyEndMsg {};

struct NotifyStateChangedMsg {
  int32_t StateId{};
  int64_t RemainingTime{};  // in milliseconds
  int64_t Timestamp{};      // Unix seconds
};
struct NotifyStateDurationChangedMsg {
  int64_t RemainingTime{};  // in milliseconds
};

struct ReportStalemateMsg {
  int32_t Union{};
};
struct NotifyStalemateMsg {
  int32_t Union{};
};
// The server reshuffles a board that has no move.
struct NotifyStalemateChongLieMsg {
  int32_t Union{};
  int64_t ChongLieJinShouDurationMs{};  // for so long its players may not act
};

struct NotifyPlayerCompleteFightMsg {
  int32_t UserId{};
  bool IsWin{};
};
struct NotifyPlayerOutMsg {
  int32_t UserId{};
  DateTime CompleteTime;
  List<int32_t> Attackers;  // user ids
};

}  // namespace serialisation
