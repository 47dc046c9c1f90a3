/*
 * Numbers the daily and the weekly award exchange; the requests list no members because their
 * structs are empty.
 */
#include "serialisation/economy/VipMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1295, TakeVipDailyAwardReqMsg);
MESSAGE(1296, TakeVipDailyAwardRspMsg, ErrorCode);
MESSAGE(1297, TakeVipWeeklyAwardReqMsg);
MESSAGE(1298, TakeVipWeeklyAwardRspMsg, ErrorCode);

}  // namespace serialisation
