/*
 * Numbers the exchange that removes a hint by its type.
 */
#include "serialisation/progression/HintMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1385, RemoveHintReqMsg, Type);
MESSAGE(1386, RemoveHintRspMsg, ErrorCode);

}  // namespace serialisation
