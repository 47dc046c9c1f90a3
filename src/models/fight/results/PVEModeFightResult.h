/*
 * Holds the outcome of a PVE level: win, score, stars, extra coins, drops and time left.
 */
#pragma once

#include "common/records/Record.h"
#include "models/general/DropResult.h"

namespace models {

struct PVEModeFightResult {
  bool IsWin{};
  int32_t Score{};
  int32_t Stars{};
  int32_t ExtraCoin{};
  List<Shared<DropResult>> AwardDrops;
  int64_t RemainTime{};  // in milliseconds
};

}  // namespace models
