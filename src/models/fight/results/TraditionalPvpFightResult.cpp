/*
 * Describes the settlement of a fight and one player's line in it, then walks the lines for the
 * result screens. The field lists mix a type's own fields with those inherited from its views.
 */
#include "models/fight/results/TraditionalPvpFightResult.h"

#include "common/records/Describe.h"
#include "models/account/PlayerInfo.h"
#include "models/progression/LineGridRace.h"

namespace models {

RECORD(TraditionalPvpPlayerFightResult, PlayerInfo, Union, ValidCellsMaxCount, PersonalErasedCellsCount,
       UnionErasedCellsCount, MaxComboCount, Score, Ranking, CompletedBattle, Quitted, Escaped, SpentTime,
       UnerasedAllCells, DroppedBoxDefineName, PersonalRaceRecord, DroppedPoint, UseDoubleScoreProps, IsAFK, IsWin,
       EraseCount, DefeatCount, PVPHonors, UseVipScoreAddition, UseDounblePoint);
RECORD(TraditionalPvpFightResult, FightId, MapName, LineGridName, WinnerUnion, TopRaceRecord, WeeklyRaceRecord, Results,
       BattleEnded, TargetUserId, SpentTime, Quitted, Score, IsWin, AppliedDivisionProtection, DivisionFallDown,
       PlayerInfo, Ranking, ModifyScoreReason);

// One override answers for both bases, as each of them declares GetUserId.
int32_t TraditionalPvpPlayerFightResult::GetUserId() const { return PlayerInfo ? PlayerInfo->UserId : 0; }

void TraditionalPvpFightResult::Foreach(Visitor visit) const {
  for (const auto& line : Results) {
    // A line without a profile is still visited, with an empty profile; the line itself must
    // exist.
    if (!visit(line, line->PlayerInfo)) return;
  }
}

}  // namespace models
