#pragma once

#include "models/fight/results/TraditionalPvpFightResult.h"
#include "server/fight/core/Fighter.h"
#include "server/services/RaceRecords.h"

namespace server {

// What the honours of a classic fight are judged by.
struct Feats {
  const server::Fighter& Fighter;
  const TraditionalPvpPlayerFightResult& Line;
  const Side& RunnerUp;
  BrokenRecords Broken;
};

// The highest level reached of each honour of that room scheme, by its define's name.
Dictionary<std::string, int32_t> EarnedHonors(const std::string& roomScheme, const Feats& feats);

}  // namespace server
