/*
 * Registers a held skill's state, with EntityId computed from the sync id.
 */
#include "models/fight/props/PropsSkillStatus.h"

#include "common/records/Describe.h"

namespace models {

RECORD(PropsSkillStatus, SyncId, UserId, Unsynced(DefineName), FiredCount, MaxCanFireCount, RemainMilliseconds,
       IsTimeliness, Computed(EntityId));

}  // namespace models
