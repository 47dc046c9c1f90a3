#include "models/cosmetics/OwnedCosmetic.h"

#include "common/records/Describe.h"
#include "models/general/TimestampTwin.h"

namespace models {

// The keys that all kinds begin with; each gives `ExpiredTimestamp` its own place.
JSON_RECORD(OwnedCosmetic, SyncId, UserId, DefineName, Computed(IsTimeliness), Computed(IsExpired),
            Computed(RemainingTime), Local, ExpiredTime);

void OwnedCosmetic::Describe(Rules<OwnedCosmetic>& rules) {
  rules.For(&OwnedCosmetic::UserId).Announces({"DbHashCode"});
  rules.For(&OwnedCosmetic::DefineName).Announces({"Define"});
  TimestampTwin<&OwnedCosmetic::ExpiredTime, &OwnedCosmetic::ExpiredTimestamp>(rules);
  rules.For(&OwnedCosmetic::ExpiredTimestamp).Announces({"IsTimeliness", "IsExpired", "RemainingTime"});
}

}  // namespace models
