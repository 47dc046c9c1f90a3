#pragma once

#include "common/records/Record.h"

namespace models {

// The progress that the players of one union share. In solo modes a union is one player.
class FightTeam : public SyncRecord {
 public:
  OBSERVED(int32_t, Union);
  OBSERVED(int32_t, LayoutIndex);  // into the layout files of the fight's board
  OBSERVED(int32_t, InitialTotalDestroyablePieceCount);
  OBSERVED(int32_t, TotalDestroyedPieceCount);
  OBSERVED(int32_t, TotalExtraDestroyablePieceCount);  // added during the fight
  OBSERVED(bool, FinishAllLayouts);
  OBSERVED(int64_t, SpentMillisecond);

  int32_t TotalDestroyablePieceCount() const;

  static void Describe(Rules<FightTeam>& rules);
};

}  // namespace models
