/*
 * Registers a player's fight counts and resets them when a pooled result is reused.
 */
#include "models/fight/results/FightResult.h"

#include "common/records/Describe.h"

namespace models {

RECORD(FightResult, UserId, Union, UnerasedCellsCount, PersonalErasedCellsCount, UnionErasedCellsCount,
       PersonalMaxComboCount, Score, Ranking, UnionRanking, Quitted, IsWin, StarsEvaluation, UsingPropsTimes,
       PropsUseCount, PropsCardUseCount, CompletedBattle, SpentTime, DroppedBoxDefineName, PassiveCount, ExtraPassCoin,
       PveDropResults, KillCount, DroppedPoint, ModifyScoreReason, DivisionFallDown, ErasedTimes, FastEraseSpeed,
       TotalUseAttackPropsCount);

void FightResult::DoInit() {
  // Assigns only the values base, leaving the pooling bases alone. A new member there is reset
  // too, but a new collection also needs its own clear below.
  static_cast<FightResultValues&>(*this) = {};
  PropsUseCount.clear();
  PropsCardUseCount.clear();
  PveDropResults.clear();
}

}  // namespace models
