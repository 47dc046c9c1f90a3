#pragma once

#include "common/records/Record.h"

namespace models {

// The state of one skill that one player holds in one fight.
class PropsSkillStatus : public SyncRecord {
 public:
  OBSERVED(String, DefineName);
  OBSERVED(int32_t, FiredCount);
  OBSERVED(int32_t, MaxCanFireCount);     // below 1: no limit
  OBSERVED(int32_t, RemainMilliseconds);  // of the cool-down, as of sending
  OBSERVED(bool, IsTimeliness);           // the prop is a time-limited one
  DateTime NextCanFireTime;

  int64_t EntityId() const { return SyncId(); }
};

}  // namespace models
