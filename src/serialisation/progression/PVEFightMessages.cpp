/*
 * Numbers the purchases, the revive choice and the bomb use of a PVE fight. Pairs are consecutive,
 * as in 1203 and 1204, while the bomb notice 1387 stands alone.
 */
#include "serialisation/progression/PVEFightMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1388, PVEBuyPropsReqMsg, GoodsName);
MESSAGE(1389, PVEBuyPropsRspMsg, ErrorCode);

MESSAGE(1203, PVEBuyRebornReqMsg, Buy, ByWatchAd);
MESSAGE(1204, PVEBuyRebornRspMsg, ErrorCode);

MESSAGE(1387, NotifyGetScoreBombMsg, GetAtPosition);
MESSAGE(1335, PVEUseBombReqMsg, TargetCellId);
MESSAGE(1336, PVEUseBombRspMsg, ErrorCode, DestroyedCellsId, TargetCellId);

}  // namespace serialisation
