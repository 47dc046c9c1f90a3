#pragma once

#include "models/fight/results/ResultViews.h"

namespace models {

struct LineGridRace;
class PersonalLineGridRace;

// One player's line in the settlement of a casual, ranked or room fight.
struct TraditionalPvpPlayerFightResult : IPVPPlayerFightResult, IPlayerFightResult {
  Shared<models::PlayerInfo> PlayerInfo;
  int32_t Union{};
  int32_t PersonalErasedCellsCount{};
  int32_t UnionErasedCellsCount{};
  bool CompletedBattle{};
  bool Quitted{};
  bool Escaped{};  // left before finishing
  TimeSpan SpentTime;
  bool UnerasedAllCells{};  // no cell is left
  Shared<PersonalLineGridRace> PersonalRaceRecord;
  int32_t DroppedPoint{};  // before any doubling
  bool UseDoubleScoreProps{};
  bool IsAFK{};
  bool UseVipScoreAddition{};
  bool UseDounblePoint{};

  // 0 without a profile.
  int32_t GetUserId() const override;
};

// The settlement as one player receives it. All but the lines and the records is about the target player.
struct TraditionalPvpFightResult : IPVPFightResult, IRankModeFightResult, IForechPlayerFightResult {
  Shared<LineGridRace> TopRaceRecord;
  Shared<LineGridRace> WeeklyRaceRecord;
  List<Shared<TraditionalPvpPlayerFightResult>> Results;
  bool BattleEnded{};  // for everyone
  TimeSpan SpentTime;
  bool Quitted{};

  void Foreach(Visitor visit) const override;
};

}  // namespace models
