#pragma once

#include "models/fight/context/PVPFightContext.h"

namespace models {

// How a player's attacks pick their targets.
enum class LastStandAttackMode : int32_t { Undefined, Random, Hunt, Bully, Counter };

class LastStandModeFightContext : public PVPFightContext {
 public:
  OBSERVED(bool, HuntEnabled);
  OBSERVED(bool, Out);
  OBSERVED(LastStandAttackMode, AttackMode);
  OBSERVED(float, ATKAddition);
  // Whom each mode would attack; -1 for nobody.
  OBSERVED(int32_t, RandomTargetUnion, -1);
  OBSERVED(int32_t, HuntTargetUnion, -1);
  OBSERVED(int32_t, BullyTargetUnion, -1);
  List<int32_t> AttackTargetsUnion;
  List<int32_t> DefeatedUnionsId;
};

}  // namespace models
