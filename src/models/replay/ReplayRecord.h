/*
 * Describes a recorded fight as a list of events, where one wide struct has room for the payload
 * of every kind of event. A reader looks at `RecordType` first and then at the members that belong
 * to it. The fight contexts are only forward-declared, so code that looks inside them must include
 * their own headers.
 */
#pragma once

#include "models/board/LineGrid.h"
#include "models/fight/props/SkillRecords.h"
#include "models/general/GameMode.h"

namespace models {

class LastStandModeFightContext;
class PVEFightContext;
class PVPFightContext;

// The values are implicit, so a new kind in the middle would shift the number of each later one;
// `BattleOver` is 9 now.
enum class ReplayRecordType : int32_t {
  PlayerEnterGame,
  InitChessboard,
  FightStart,
  CellDestroyed,
  CellReborn,
  ConnectLineCell,
  FireSkill,
  FireSkillZhaDan,
  GridCellPosChanged,
  BattleOver
};

enum class ReplayPlayerStatus : int32_t { Stoped, Playing, Paused };

struct ConnectCellRecord {
  int32_t OperatorId{};
  int32_t Union{};
  List<LinePoint> Path;
  int64_t StartCellId{};
  int64_t EndCellId{};
  int32_t Combo{};
  int32_t MaxCombo{};
};

// The batch when it holds anything, and otherwise the single exchange.
struct GridCellPosChangedRecord {
  int32_t Union{};
  LineCellPositionExchangeInfo ExchangeInfo;
  List<LineCellPositionExchangeInfo> ExchangesInfo;
};

struct GridCellDestroyedRecord {
  int64_t LineGridId{};
  int64_t DestroyedCellId{};
};

struct GridCellReBornRecord {
  int64_t LineGridId{};
  // The type is qualified because the member has the same name.
  Shared<models::LineCell> LineCell;
};

// One event of a recorded fight. Its type says which of the other members matter.
struct ReplayRecord {
  int64_t Sequence{};  // ticks since the recording began
  ReplayRecordType RecordType{};

  // PlayerEnterGame
  GameMode Mode{};
  models::GameType GameType{};
  String LineGridFileDefineName;
  List<Shared<PVPFightContext>> PVPFightContexts;
  List<Shared<PVEFightContext>> PVEFightContexts;
  List<Shared<LastStandModeFightContext>> LastStandModeFightContexts;

  // InitChessboard
  int32_t Union{};
  Shared<models::LineGrid> LineGrid;

  // Held by value, so each event has these payloads, filled or not.
  ConnectCellRecord ConnectLineCellRecord;
  models::FireSkillRecord FireSkillRecord;
  ZhaDanSkillRecord FireSkillZhaDanRecord;
  GridCellPosChangedRecord GridCellPosChangedInfo;
  GridCellDestroyedRecord GridCellDestroyedInfo;
  GridCellReBornRecord GridCellReBornInfo;
};

struct FightRecord {
  List<ReplayRecord> Data;
};

}  // namespace models
