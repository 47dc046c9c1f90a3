#pragma once

#include "common/records/Record.h"

namespace models {

enum class HintType : int32_t {
  Undefined,
  PlayerVipRenew,
  FamilyVipRenew,
  PlayerVipExpired,
  FamilyVipExpired,
  FamilyVipInvalided,
  VipUpLevel,
  NewChapterElement,
  LastDivisionSeasonAward,
  VipDownLevel,
  VipGoodsRefreshed
};

// A mark, set by the server, that something wants the player's attention.
class Hint : public SyncRecord {
 public:
  OBSERVED(HintType, Type);
  OBSERVED(String, Param1);
  OBSERVED(String, Param2);
  OBSERVED(String, Param3);

  static void Describe(Rules<Hint>& rules);
};

}  // namespace models
