#pragma once

#include "models/fight/results/LastStandModeFightResult.h"
#include "server/fight/core/Fighter.h"

namespace server {

// How one fighter has fared in a last stand.
struct LastStandRun {
  Ref<server::Fighter> Fighter;
  int32_t Place = 0;     // 0 while still in
  int64_t Duration = 0;  // milliseconds
  int32_t LastAttacker = 0;
  std::map<int32_t, int32_t> CellsFrom;  // by the attacker's user id
};

// The fighter's grades, honours and place among the standings, which are in order. The spoils are left to fill in.
Shared<LastStandModeFightResult> LastStandResultFor(const Fighter& fighter, const std::vector<LastStandRun>& standings);

}  // namespace server
