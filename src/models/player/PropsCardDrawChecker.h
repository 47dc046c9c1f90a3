#pragma once

#include "models/economy/props/Props.h"
#include "models/general/EC.h"

namespace models {

class Player;

namespace PropsCardDrawChecker {

struct Verdict {
  int32_t ErrorCode{};
  bool IsFreeTimes{};
};

// Whether the player may draw from the pack: for free, with a ticket or for its price.
Verdict Check(PropsPackageType type, const Player& player);

}  // namespace PropsCardDrawChecker

}  // namespace models
