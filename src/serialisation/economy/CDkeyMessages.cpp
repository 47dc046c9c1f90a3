/*
 * Numbers the request that sends a code and its response, with their members in declared order.
 */
#include "serialisation/economy/CDkeyMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1421, UseCDkeyReqMsg, Code);
MESSAGE(1422, UseCDkeyRspMsg, ErrorCode, DefineNames);

}  // namespace serialisation
