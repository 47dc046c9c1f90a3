/*
 * The requests are empty and the responses hold just an ErrorCode, so only the message's type
 * tells daily from weekly.
 */
#pragma once

#include "common/records/Record.h"

namespace serialisation {

struct TakeVipDailyAwardReqMsg {};
struct TakeVipDailyAwardRspMsg {
  int32_t ErrorCode{};
};

struct TakeVipWeeklyAwardReqMsg {};
struct TakeVipWeeklyAwardRspMsg {
  int32_t ErrorCode{};
};

}  // namespace serialisation
