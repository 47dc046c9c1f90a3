/*
 * Registers the snapshots for the three kinds of fight, which share their leading keys and differ
 * in the context type and in what follows.
 */
#include "models/fight/context/RestoreFightSyncData.h"

#include "common/records/Describe.h"
#include "models/board/LineGrid.h"

namespace models {

// The keys that every snapshot starts with.
#define SNAPSHOT_KEYS                                                                                             \
  StateId, RemainingTime, LineGridName, LineGrids, Contexts, SeriousBattleStateDuration, LayoutIndex, FightTeams, \
      FightStartTimestamp

// A mode's own keys come after the shared ones, so a key added to the shared list moves all of
// these.
RECORD(PVPRestoreFightSyncData, SNAPSHOT_KEYS, EnableAFKTimeOut, AFKTimeOut, GridChooserId, ChooserIsVip,
       ChooserVipGrowth, PieceCount);
RECORD(PVERestoreFightSyncData, SNAPSHOT_KEYS, BattleDurationLimit);
RECORD(LastStandModeRestoreFightSyncData, SNAPSHOT_KEYS);

#undef SNAPSHOT_KEYS

}  // namespace models
