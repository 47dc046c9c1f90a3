/*
 * Numbers the three restore messages, each with Data as its single member.
 */
#include "serialisation/fight/RestoreMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1016, PVPRestoreSyncDataMsg, Data);
MESSAGE(1201, PVERestoreSyncDataMsg, Data);
MESSAGE(1351, LastStandModeRestoreSyncDataMsg, Data);

}  // namespace serialisation
