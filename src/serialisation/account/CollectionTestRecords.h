#pragma once

#include "common/records/SyncDictionary.h"
#include "common/records/SyncList.h"
#include "models/progression/Achievement.h"

namespace serialisation {

// One record for each form of change-reporting collection. They belong to the schema, but have no message id.
struct IntKeySyncDictionaryTestMsg {
  IntKeySyncDictionary<AchievementRecord> Materials;
};

struct StrKeySyncDictionaryTestMsg {
  StrKeySyncDictionary<AchievementRecord> Materials;
};

struct SyncListTestMsg {
  SyncList<AchievementRecord> Materials;
};

}  // namespace serialisation
