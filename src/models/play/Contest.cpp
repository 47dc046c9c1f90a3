/*
 * Derives a contest's free places from its define, and a ranking row's VIP standing from its
 * expiry and growth.
 */
#include "models/play/Contest.h"

#include "common/config/DefineManager.h"
#include "common/core/Numbers.h"
#include "common/records/Describe.h"
#include "models/account/PlayerInfo.h"
#include "models/economy/VipLevelManager.h"
#include "models/general/Expiry.h"

namespace models {

ENUM_NAMES(ContestState, Registering, Ready, Started);
RECORD(Contest, SyncId, Id, DefineName, State, PlayerCount, TotalPlayerCount, Computed(RemainingPlayerCount));
RECORD(ContestRank, Place, UserId, NickName, HeadIcon, HeadFrame, Sex, Fashion, Score, Award, VipExpiredTimestamp,
       VipGrowth);
// It has an id of its own, though it only ever travels inside a settlement.
MESSAGE(1292, ContestSettleInfo, UserId, Union, Ranking, Score, ContestScore, PersonalErasedCellsCount, MaxComboCount,
        SpentTime, DroppedBoxDefineName, PlayerInfo, PVPHonors);

void Contest::Describe(Rules<Contest>& rules) {
  // Both names hang on the define that DefineName selects, so a new name makes both of them stale.
  rules.For(&Contest::DefineName).Announces({"Define", "RemainingPlayerCount"});
  rules.For(&Contest::PlayerCount).Announces({"RemainingPlayerCount"});
}

Shared<ContestDefine> Contest::Define() const {
  return DefineManager::Instance().GetDefine<ContestDefine>(DefineName());
}

int32_t Contest::RemainingPlayerCount() const {
  const auto define = Define();
  // The subtraction runs in double, so extreme counts cannot overflow int32 before the truncation.
  // A limit of 100 with 64 registered gives 36.
  return define ? TruncateToInt(static_cast<double>(define->MaxRegisterCount) - PlayerCount()) : 0;
}

bool ContestRank::IsValidVip() const { return Expiry::IsAhead(VipExpiredTimestamp); }

Shared<VipLevelItem> ContestRank::GetVipLevelItem() const { return VipLevelManager::Instance().GetItem(VipGrowth); }

// Depends on growth alone, so a row whose VIP has run out still has a level; IsValidVip answers
// that other question.
int32_t ContestRank::VipLevel() const { return GetVipLevelItem()->Level; }

}  // namespace models
