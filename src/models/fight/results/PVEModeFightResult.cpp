/*
 * Registers the settlement of a PVE level and its key order.
 */
#include "models/fight/results/PVEModeFightResult.h"

#include "common/records/Describe.h"

namespace models {

RECORD(PVEModeFightResult, IsWin, Score, Stars, ExtraCoin, AwardDrops, RemainTime);

}  // namespace models
