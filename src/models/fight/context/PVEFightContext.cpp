/*
 * Registers a player's state in a PVE fight, turns combo changes into an event and applies damage
 * to the hit points.
 */
#include "models/fight/context/PVEFightContext.h"

#include "common/records/Describe.h"

namespace models {

RECORD(PVEFightContext, SyncId, UserId, Unsynced(Union), MaxComboCount, ComboCount, PropsSkillsStatus,
       SilenceDurationMs, Score, Unsynced(MaxHP), HP, CompletedBattle, BattleEnded, TargetCellsCompleteCount,
       CanUseBomb, LastBombScoreThreshold, NextBombScoreThreshold, UseZhaDanJiaSu, UnionDestroyedPieceCount,
       ExtraDestroyablePieceCount, Unsynced(SubfieldIndex), UsingPropsTimes, IsAFK, Unsynced(PassiveNamesInUsing));
RECORD(PVEEnterFightCarriedProps, PassivePropsInBag, ExtraPassiveSkillProps);

void PVEFightContext::Describe(Rules<PVEFightContext>& rules) {
  rules.For(&PVEFightContext::ComboCount).After([](PVEFightContext& context) { context.RaiseComboCountChanged(); });
}

void PVEFightContext::Injure(int32_t damage) {
  // Neither value is clamped: 30 damage at 20 HP leaves -10 and adds 30 to the total, while -5
  // raises HP by 5 and lowers the total by 5.
  TotalInjure.Add(damage);
  HP.Add(-damage);
}

}  // namespace models
