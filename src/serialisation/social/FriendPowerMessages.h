/*
 * Holds two request and answer pairs, in which the answer names the friend again beside an error
 * code and an amount.
 */
#pragma once

#include "models/social/friends/Friend.h"

namespace serialisation {

struct GivePowerToFriendReqMsg {
  int32_t FriendId{};
};
struct GivePowerToFriendRspMsg {
  int32_t ErrorCode{};
  int32_t FriendId{};
  int32_t GivenPower{};
};

struct AcceptPowerFromFriendReqMsg {
  int32_t FriendId{};
};
struct AcceptPowerFromFriendRspMsg {
  int32_t ErrorCode{};
  int32_t FriendId{};
  int32_t AcceptedPower{};
};

}  // namespace serialisation
