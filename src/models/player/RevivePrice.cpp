/*
 * Prices a revive from the BuyReborn goods and takes a discount off when the caller asks for it
 * and the player's VIP level has a valid privilege.
 */
#include "models/player/RevivePrice.h"

#include "common/config/DefineManager.h"
#include "common/core/Numbers.h"
#include "models/account/PlayerStanding.h"
#include "models/economy/VipLevelManager.h"

namespace models {

Shared<GoodsDefine> ReviveGoods() { return DefineManager::Instance().GetDefine<GoodsDefine>("BuyReborn"); }

RevivePrice RevivePriceOf(const PlayerStanding& player, bool asVip) {
  const int32_t full = ReviveGoods()->Price;
  const auto privilege =
      asVip ? player.GetVipLevelItem()->GetBasePrivilegeByType(VipPrivilegeType::BuyRebornSave) : nullptr;
  if (!privilege || !privilege->IsValid) return {full};
  // Amount is in tenths of the price: a price of 50 with an Amount of 8 gives 50 * 8 / 10.0 = 40.
  // Dividing by 10.0 keeps the fraction for the rounding.
  return {RoundToInt(full * privilege->Amount / 10.0), privilege->Amount};
}

}  // namespace models
