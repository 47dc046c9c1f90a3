/*
 * Names the fields of `OperationLog` for its conversion to and from JSON.
 */
#include "appcore/live/OperationLog.h"

#include "common/records/Describe.h"

namespace appcore {

JSON_RECORD(OperationLog, Id, PlatformId, ChannelId, OS, Version, Device, UserId, IpAddress, ClientTime, Time, Reason,
            Remark1, Remark2, Remark3, Remark4);

}  // namespace appcore
