#pragma once

#include "models/economy/Goods.h"
#include "models/player/Player.h"

// The lucky bag: a player holds the offer while its buff lasts, a bag bought then is drawn as the offer ends, and the
// diamonds that it brings are told before the buff goes.
namespace server::LuckyBag {

inline constexpr const char* GoodsType = "KoiGoods";

// Whether the goods is the bag, and the player may buy it now.
bool Sells(const Player& player, const GoodsDefine& goods);
// The bag has been paid for.
void Deliver(Player& player);

}  // namespace server::LuckyBag
