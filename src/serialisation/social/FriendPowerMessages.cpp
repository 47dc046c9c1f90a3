/*
 * Gives the friend power requests and answers their numbers, and lists their members in the order
 * the structs declare them.
 */
#include "serialisation/social/FriendPowerMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1345, GivePowerToFriendReqMsg, FriendId);
MESSAGE(1346, GivePowerToFriendRspMsg, ErrorCode, FriendId, GivenPower);

MESSAGE(1347, AcceptPowerFromFriendReqMsg, FriendId);
MESSAGE(1348, AcceptPowerFromFriendRspMsg, ErrorCode, FriendId, AcceptedPower);

}  // namespace serialisation
