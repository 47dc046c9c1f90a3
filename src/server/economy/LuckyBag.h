#pragma once

#include "models/economy/Goods.h"

// The lucky bag: a player holds the offer while its buff lasts, and one bag bought then is drawn at once for the
// diamonds that it brings.
namespace models {
class Player;
}  // namespace models

namespace server::LuckyBag {

inline constexpr const char* GoodsType = "KoiGoods";

// Whether the goods is the bag, and the player may buy it now.
bool Sells(const Player& player, const GoodsDefine& goods);
// The bag has been paid for: draws it, pays the prize and tells it.
void Deliver(Player& player);

}  // namespace server::LuckyBag
