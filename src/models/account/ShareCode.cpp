/*
 * Registers the names of the share types and the fields of a share code.
 */
#include "models/account/ShareCode.h"

#include "common/records/Describe.h"

namespace models {

ENUM_NAMES(ShareType, Normal, JoinRoom);
RECORD(ShareCode, Sign, Timestamp, Type, SharerId, RoomId);

}  // namespace models
