/*
 * Numbers the messages of the last stand mode, with members in declared order. Only the change of
 * attack mode has a request and a response; the rest are notices.
 */
#include "serialisation/fight/LastStandMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1353, LastStandChangeAttackModeReqMsg, AttackMode);
MESSAGE(1354, LastStandChangeAttackModeRspMsg, ErrorCode, AttackMode);
MESSAGE(1361, NotifyLastStandAttackModeChangedMsg, UserId, AttackMode);
MESSAGE(1355, NotifyEnableHuntMsg, Enable);

// Has the same members as 1369, so the number alone tells changed targets from a launched attack.
MESSAGE(1362, NotifyLastStandAttackTargetsChangedMsg, UserId, AttackTargetUnions);
MESSAGE(1369, NotifyLastStandLaunchAttackMsg, UserId, AttackTargetUnions);
MESSAGE(1384, NotifyLastStandSpawnerIntervalChangedMsg, OldInterval, NewInterval, SpawnTime);

}  // namespace serialisation
