/*
 * Registers the last-stand additions to a PVP player's state, with the names of the attack modes.
 */
#include "models/fight/context/LastStandModeFightContext.h"

#include "common/records/Describe.h"

namespace models {

ENUM_NAMES(LastStandAttackMode, Undefined, Random, Hunt, Bully, Counter);
// Gap holds a place without a member; removing it would shift the entries after it.
RECORD(LastStandModeFightContext, Inherits(PVPFightContext), Gap, Unsynced(HuntEnabled), Unsynced(Out),
       Unsynced(AttackMode), Unsynced(AttackTargetsUnion), Unsynced(DefeatedUnionsId), ATKAddition, RandomTargetUnion,
       HuntTargetUnion, BullyTargetUnion);

}  // namespace models
