#pragma once

#include "common/pools/ObjectPool.h"
#include "models/fight/results/ResultViews.h"
#include "models/general/DropResult.h"

namespace models {

// The members of a `FightResult`, apart so that one assignment resets them all.
struct FightResultValues {
  int32_t UserId{};
  int32_t Union{};
  int32_t UnerasedCellsCount{};
  int32_t PersonalErasedCellsCount{};
  int32_t UnionErasedCellsCount{};
  int32_t PersonalMaxComboCount{};
  int32_t Score{};
  int32_t Ranking{};
  int32_t UnionRanking{};
  bool Quitted{};
  bool IsWin{};
  int16_t StarsEvaluation{};
  int32_t UsingPropsTimes{};
  Dictionary<int64_t, int32_t> PropsUseCount;
  Dictionary<std::string, int32_t> PropsCardUseCount;
  bool CompletedBattle{};
  TimeSpan SpentTime;
  String DroppedBoxDefineName;
  int32_t PassiveCount{};
  int32_t ExtraPassCoin{};
  List<Shared<DropResult>> PveDropResults;
  int32_t KillCount{};
  int32_t DroppedPoint{};
  ModifyFightResultScoreReason ModifyScoreReason{};
  bool DivisionFallDown{};
  int32_t ErasedTimes{};
  int32_t FastEraseSpeed{};
  int32_t TotalUseAttackPropsCount{};
  int32_t UnionMaxComboCount{};
  bool DroppedBox{};
  bool UseDoubleScoreProps{};
  bool UseVipScoreAddition{};
};

// All that is counted of one player in a fight of any mode.
struct FightResult : Object, Poolable, FightResultValues {
  bool Escaped() const { return Quitted && !CompletedBattle; }
  bool UnerasedAllCells() const { return UnerasedCellsCount == 0; }

  // A rented result has nothing of its last use, and its collections are present.
  void DoInit();
};

}  // namespace models
