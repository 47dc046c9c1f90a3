#pragma once

#include "common/records/Record.h"

namespace models {

// Each row holds while the share of players still fighting lies between its two bounds.

struct LastStandModeSpawner {
  float FightingPlayersMinPercent{};
  float FightingPlayersMaxPercent{};
  int64_t ReadyDuration{};
  int32_t SpawnSpeed{};
  int32_t SpawnTimes{};
};

struct SurvivalATKAddition {
  float FightingPlayersMinPercent{};
  float FightingPlayersMaxPercent{};
  float ATKAddition{};
};

}  // namespace models
