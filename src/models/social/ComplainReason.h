#pragma once

#include "common/core/Enum.h"

namespace models {

// From `Advice` to `Other`, these concern the game and no player.
enum class ComplainReason : int32_t {
  Cheat,
  UseBug,
  AbusePlayers,
  AdMessageHarass,
  Advice,
  ReportBug,
  NetworkReconnect,
  FightMatch,
  Map,
  Settle,
  Other,
  Image
};

}  // namespace models
