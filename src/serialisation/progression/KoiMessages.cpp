/*
 * Numbers the exchange that fetches koi draw records and the separate award notice.
 */
#include "serialisation/progression/KoiMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1411, GetKoiDrawRecordReqMsg);
MESSAGE(1412, GetKoiDrawRecordRspMsg, ErrorCode, Records);
MESSAGE(1410, NotifyKoiDrawAwardMsg, Id, Amount);

}  // namespace serialisation
