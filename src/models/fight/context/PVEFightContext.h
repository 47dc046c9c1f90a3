#pragma once

#include "models/data/pve/PveTargetCompletion.h"
#include "models/fight/context/IFightContext.h"

namespace models {

class PVEFightContext : public IFightContext {
 public:
  OBSERVED(int32_t, MaxHP);
  OBSERVED(int32_t, HP);
  OBSERVED(int32_t, TotalInjure);
  OBSERVED(bool, CanUseBomb);
  // The bomb's gauge fills while the score climbs from the first of these to the second.
  OBSERVED(int32_t, LastBombScoreThreshold);
  OBSERVED(int32_t, NextBombScoreThreshold);
  OBSERVED(bool, UseZhaDanJiaSu);  // the bomb is boosted
  OBSERVED(int32_t, UnionDestroyedPieceCount);
  OBSERVED(int32_t, ExtraDestroyablePieceCount);
  OBSERVED(DateTime, LastConnectSuccessTime);
  StrKeySyncDictionary<PveTargetCompletion> TargetCellsCompleteCount;

  // The hit points may fall below 0, and a negative damage heals.
  void Injure(int32_t damage) override;

  static void Describe(Rules<PVEFightContext>& rules);
};

struct PVEEnterFightCarriedProps {
  List<int64_t> PassivePropsInBag;
  List<String> ExtraPassiveSkillProps;
};

}  // namespace models
