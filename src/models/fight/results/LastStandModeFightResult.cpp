/*
 * Registers the last-stand settlement and walks its short lines, pairing each with the profile of
 * its player.
 */
#include "models/fight/results/LastStandModeFightResult.h"

#include "common/records/Describe.h"
#include "models/account/PlayerInfo.h"

namespace models {

RECORD(LastStandSimpleFightResult, UserId, DefeatCount, MaxComboCount, Ranking, Union, Score, IsWin, EraseCount,
       ValidCellsMaxCount);
RECORD(LastStandModeFightResult, FightId, UserId, RankScore, EraseScore, FightScore, MaxCombo, EraseCellCount, Ranking,
       IsWin, Gap, DefeatedUnionsId, DroppedBoxDefineName, PlayerInfo, SurviveScore, ScoreOverall, LastStandScoreLevels,
       LastStandHonorLevels, SimpleFightResults, SpentTime, DroppedPoint, PlayerInfos, AttackerCellsCount,
       AppliedDivisionProtection, DivisionFallDown, Score, ModifyScoreReason);

void LastStandModeFightResult::Foreach(Visitor visit) const {
  for (const auto& line : SimpleFightResults) {
    const auto profile = PlayerInfos.GetOrDefault(line->UserId);
    // A missing profile skips the line without ending the walk; only the visitor's false does
    // that. With lines for 1, 2 and 3 but no profile for 2, it sees 1 and 3.
    if (profile && !visit(line, profile)) return;
  }
}

}  // namespace models
