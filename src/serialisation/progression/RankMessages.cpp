/*
 * Numbers four ranking queries of one shape. The field lists are written out separately for each
 * ranking, so a field added to one leaves the other three unchanged.
 */
#include "serialisation/progression/RankMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1108, GetScoreRanksReqMsg, Type, ChangeTag);
MESSAGE(1109, GetScoreRanksRspMsg, ErrorCode, Type, Ranks, MyRank, ChangeTag);
MESSAGE(1178, GetDivisionRanksReqMsg, Type, ChangeTag);
MESSAGE(1179, GetDivisionRanksRspMsg, ErrorCode, Type, Ranks, MyRank, ChangeTag);
MESSAGE(1251, GetPassRanksReqMsg, Type, ChangeTag);
MESSAGE(1252, GetPassRanksRspMsg, ErrorCode, Type, Ranks, MyRank, ChangeTag);
MESSAGE(1253, GetStarRanksReqMsg, Type, ChangeTag);
MESSAGE(1254, GetStarRanksRspMsg, ErrorCode, Type, Ranks, MyRank, ChangeTag);

}  // namespace serialisation
