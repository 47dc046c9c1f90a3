#pragma once

#include "common/records/Record.h"
#include "models/general/Expiry.h"

namespace models {

// Something that a player owns to wear, perhaps for a limited time.
class OwnedCosmetic : public SyncRecord {
 public:
  OBSERVED(String, DefineName);
  OBSERVED(int64_t, ExpiredTimestamp);  // below 1 it lasts for ever

  // These do not travel.
  OBSERVED(DateTime, ExpiredTime);

  bool IsTimeliness() const { return ExpiredTimestamp() > 0; }
  bool IsExpired() const { return Expiry::HasExpired(ExpiredTimestamp()); }
  int64_t RemainingTime() const { return Expiry::SecondsUntil(ExpiredTimestamp()); }

  static void Describe(Rules<OwnedCosmetic>& rules);
};

}  // namespace models
