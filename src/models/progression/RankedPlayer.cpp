/*
 * Derives a ranked player's VIP state from two stored numbers: the timestamp tells whether the
 * membership still runs, and the growth picks the level.
 */
#include "models/progression/RankedPlayer.h"

#include "models/economy/VipLevelManager.h"
#include "models/general/Expiry.h"

namespace models {

void RankedPlayer::SetVipExpiredTime(DateTime time) { VipExpiredTimestamp = Expiry::TimestampOf(time); }

bool RankedPlayer::IsValidVip() const { return Expiry::IsAhead(VipExpiredTimestamp); }

Shared<VipLevelItem> RankedPlayer::GetVipLevelItem() const { return VipLevelManager::Instance().GetItem(VipGrowth); }

// Depends on VipGrowth alone, so an expired membership still reports its level; IsValidVip has to
// be asked separately.
int32_t RankedPlayer::VipLevel() const { return GetVipLevelItem()->Level; }

}  // namespace models
