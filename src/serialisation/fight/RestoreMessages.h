/*
 * Each message wraps a shared snapshot for one kind of fight; they are separate structs because
 * the type of Data differs.
 */
#pragma once

#include "models/fight/context/RestoreFightSyncData.h"

namespace serialisation {

struct PVPRestoreSyncDataMsg {
  Shared<PVPRestoreFightSyncData> Data;
};
struct PVERestoreSyncDataMsg {
  Shared<PVERestoreFightSyncData> Data;
};
struct LastStandModeRestoreSyncDataMsg {
  Shared<LastStandModeRestoreFightSyncData> Data;
};

}  // namespace serialisation
