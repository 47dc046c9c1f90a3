/*
 * Numbers the requests and responses for disguises, role fashions, head frames and head icons, and
 * lists the members of each in declared order.
 */
#include "serialisation/economy/CosmeticMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1325, UseDisguiseReqMsg, DefineName);
MESSAGE(1326, UseDisguiseRspMsg, ErrorCode, DefineName);
MESSAGE(1372, ModifyRoleFashionReqMsg, RoleDefineName, FashionDefineName);
MESSAGE(1373, ModifyRoleFashionRspMsg, ErrorCode, RoleDefineName, FashionDefineName);
// The struct is empty, so no member is listed and the number says everything.
MESSAGE(1367, TakeDefaultRoleReqMsg);
MESSAGE(1368, TakeDefaultRoleRspMsg, ErrorCode);
// The one pair here whose numbers are not adjacent: 1233 asks and 1238 answers.
MESSAGE(1233, UseHeadFrameReqMsg, DefineName);
MESSAGE(1238, UseHeadFrameRspMsg, ErrorCode, DefineName);
MESSAGE(1398, UseHeadDisguiseReqMsg, DefineName);
MESSAGE(1399, UseHeadDisguiseRspMsg, ErrorCode, DefineName);
MESSAGE(1406, ConfirmUnlockHeadFrameReqMsg, DefineName);
MESSAGE(1407, ConfirmUnlockHeadFrameRspMsg, ErrorCode, DefineName);
MESSAGE(1408, ConfirmUnlockHeadDisguiseReqMsg, DefineName);
MESSAGE(1409, ConfirmUnlockHeadDisguiseRspMsg, ErrorCode, DefineName);
MESSAGE(1051, UseBuiltinHeadIconReqMsg, DefineName);
// Only the code comes back, although the request carries a DefineName.
MESSAGE(1052, UseBuiltinHeadIconRspMsg, ErrorCode);

}  // namespace serialisation
