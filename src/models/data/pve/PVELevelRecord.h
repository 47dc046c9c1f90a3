#pragma once

#include "common/records/Record.h"

namespace models {

struct PVELevel;

// A level that the player has passed.
class PVELevelRecord : public SyncRecord {
 public:
  OBSERVED(String, LevelName);
  OBSERVED(int32_t, Star);  // the best so far: a lower value is ignored

  Shared<PVELevel> Level() const;

  static void Describe(Rules<PVELevelRecord>& rules);
};

}  // namespace models
