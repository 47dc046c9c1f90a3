/*
 * Describes hints as records; a change of UserId also announces DbHashCode, which is not among the
 * listed fields.
 */
#include "models/player/Hint.h"

#include "common/records/Describe.h"

namespace models {

ENUM_NAMES(HintType, Undefined, PlayerVipRenew, FamilyVipRenew, PlayerVipExpired, FamilyVipExpired, FamilyVipInvalided,
           VipUpLevel, NewChapterElement, LastDivisionSeasonAward, VipDownLevel, VipGoodsRefreshed);
RECORD(Hint, SyncId, UserId, Type, Param1, Param2, Param3);

void Hint::Describe(Rules<Hint>& rules) { rules.For(&Hint::UserId).Announces({"DbHashCode"}); }

}  // namespace models
