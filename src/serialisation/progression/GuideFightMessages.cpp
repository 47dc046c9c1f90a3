/*
 * Numbers the start and skip exchanges of a guide fight and the notice that settles it. Skipping
 * takes no arguments, so its request is just a number.
 */
#include "serialisation/progression/GuideFightMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1375, StartGuideFightReqMsg, MapName);
MESSAGE(1376, StartGuideFightRspMsg, ErrorCode, MapName);

MESSAGE(1379, SkipGuideFightReqMsg);
MESSAGE(1380, SkipGuideFightRspMsg, ErrorCode);

// The nine fields stand in the order in which the struct declares them.
MESSAGE(1374, NotifyGuideFightSettleMsg, WinnerUnion, SpentTime, FightId, TopRaceRecord, Quitted, TargetUserId, MapName,
        BattleEnded, WeeklyRaceRecord);

}  // namespace serialisation
