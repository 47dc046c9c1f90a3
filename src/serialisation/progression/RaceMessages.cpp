/*
 * Numbers three race queries: one race, a ranking by type, and a ranking for one DefineName.
 */
#include "serialisation/progression/RaceMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

// The list keeps the header's spelling, `DefinName`; the pair at 1391 and 1392 has `DefineName`.
MESSAGE(1247, GetLineGridRaceReqMsg, Type, DefinName);
MESSAGE(1248, GetLineGridRaceRspMsg, ErrorCode, Type, Race);
MESSAGE(1343, GetLineGridRaceRanksReqMsg, Type, ChangeTag);
MESSAGE(1344, GetLineGridRaceRanksRspMsg, ErrorCode, Type, Ranks, ChangeTag);
MESSAGE(1391, GetSingleLineGridRaceRanksReqMsg, Type, DefineName);
MESSAGE(1392, GetSingleLineGridRaceRanksRspMsg, ErrorCode, Type, DefineName, Ranks, MyRank);

}  // namespace serialisation
