/*
 * Defines how a guide fight is started by map name, skipped, and reported once it is settled. The
 * settle notice holds the result together with two race records, so these come without a separate
 * query.
 */
#pragma once

#include "common/records/Record.h"
#include "models/progression/LineGridRace.h"

namespace serialisation {

struct StartGuideFightReqMsg {
  String MapName;
};
struct StartGuideFightRspMsg {
  int32_t ErrorCode{};
  String MapName;
};

struct SkipGuideFightReqMsg {};
struct SkipGuideFightRspMsg {
  int32_t ErrorCode{};
};

struct NotifyGuideFightSettleMsg {
  int32_t WinnerUnion{};
  TimeSpan SpentTime;
  int64_t FightId{};
  Shared<LineGridRace> TopRaceRecord;
  bool Quitted{};
  int32_t TargetUserId{};
  String MapName;
  bool BattleEnded{};
  Shared<LineGridRace> WeeklyRaceRecord;
};

}  // namespace serialisation
