#pragma once

#include "models/economy/Goods.h"

// The memberships that the shop sells, the player's and the family's, and the goods of the VIP shop, whose stock each
// member keeps. The shop and the pay orders ask here first whether a goods is one of these.
namespace models {
class Player;
}  // namespace models

namespace server::VipSales {

// A membership of the player ("VipGoods") or of the family that the player heads ("FamilyVipGoods").
bool IsMembership(const models::GoodsDefine& goods);
// Props sold from the VIP shop: for members of its level, from a stock renewed by day, by week or never.
bool IsVipShopGoods(const models::GoodsDefine& goods);

// Throws a `Refusal`, and changes nothing, when the player may not buy that membership now.
void CheckMembership(const models::Player& player, const models::GoodsDefine& goods);
// Lengthens the membership, gives its growth and awards and counts the purchase; a player's own membership then
// raises the hint that tells the client about it, anew for every purchase.
void DeliverMembership(models::Player& player, const models::GoodsDefine& goods);

// Charges, takes one from the player's stock and gives the props; throws a `Refusal` first when the player may not.
void SellVipShopGoods(models::Player& player, const models::GoodsDefine& goods);

// Lengthens the player's own membership by that many seconds from its end, or from now when it has ended, and sets the
// growth that each day of it brings. For whatever grants days of VIP.
void AddMembership(models::Player& player, int64_t seconds, int32_t dailyGrowth);

}  // namespace server::VipSales
