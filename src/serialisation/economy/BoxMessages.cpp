/*
 * Gives each box message its number and lists its members in the order in which the struct
 * declares them. A response's number is its request's plus one, as with 1256 and 1257.
 */
#include "serialisation/economy/BoxMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1256, UnlockBoxReqMsg, BoxId);
MESSAGE(1257, UnlockBoxRspMsg, ErrorCode, BoxId);
MESSAGE(1258, OpenBoxReqMsg, BoxId, ByAd);
MESSAGE(1259, OpenBoxRspMsg, ErrorCode, BoxId, BoxAwardDefineName, FragmentDefineNames);
MESSAGE(1413, RemoveBoxReqMsg, BoxId);
MESSAGE(1414, RemoveBoxRspMsg, ErrorCode, BoxId);
MESSAGE(1415, HalfBoxByAdReqMsg, BoxId);
MESSAGE(1416, HalfBoxByAdRspMsg, ErrorCode, BoxId);

}  // namespace serialisation
