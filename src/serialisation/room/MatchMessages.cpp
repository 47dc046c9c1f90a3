/*
 * Numbers the start, quick start and stop exchanges of matchmaking, then its notices. These are
 * not in numeric order: stop is 1060 but stands after 1061, and failure is far off at 1356.
 */
#include "serialisation/room/MatchMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1053, StartFightMatchReqMsg);
MESSAGE(1054, StartFightMatchRspMsg, ErrorCode);

MESSAGE(1055, StartFightQuickMatchReqMsg, MapName);
MESSAGE(1056, StartFightQuickMatchRspMsg, ErrorCode);

MESSAGE(1057, StopFightMatchReqMsg);
MESSAGE(1058, StopFightMatchRspMsg, ErrorCode);

MESSAGE(1059, NotifyStartFightMatchMsg, Round);
MESSAGE(1061, NotifyFightMatchRoundChangedMsg, Round);
MESSAGE(1060, NotifyStopFightMatchMsg);
MESSAGE(1062, NotifyFightMatchSuccessMsg);
MESSAGE(1356, NotifyFightMatchFailMsg);

}  // namespace serialisation
