/*
 * Registers a union's shared progress and derives its total of destroyable pieces from the initial
 * count and the extras.
 */
#include "models/fight/context/FightTeam.h"

#include "common/core/Numbers.h"
#include "common/records/Describe.h"

namespace models {

RECORD(FightTeam, SyncId, Unsynced(UserId), Unsynced(Union), LayoutIndex, Unsynced(InitialTotalDestroyablePieceCount),
       TotalDestroyedPieceCount, TotalExtraDestroyablePieceCount, FinishAllLayouts, SpentMillisecond,
       Computed(TotalDestroyablePieceCount));

void FightTeam::Describe(Rules<FightTeam>& rules) {
  // The total is stored nowhere, so both of its inputs must announce it.
  rules.For(&FightTeam::InitialTotalDestroyablePieceCount).Announces({"TotalDestroyablePieceCount"});
  rules.For(&FightTeam::TotalExtraDestroyablePieceCount).Announces({"TotalDestroyablePieceCount"});
}

int32_t FightTeam::TotalDestroyablePieceCount() const {
  // Adding as double keeps the sum itself from overflowing an int32_t; 100 and 20 give 120.
  return TruncateToInt(static_cast<double>(InitialTotalDestroyablePieceCount()) + TotalExtraDestroyablePieceCount());
}

}  // namespace models
