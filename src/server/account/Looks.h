#pragma once

#include "models/economy/Goods.h"

// Roles, fashions and cell faces as the shop sells them.
namespace models {
class Player;
}  // namespace models

namespace server::Wardrobe {

// Whether the goods is one of these; the shop hands those on to `Sell`.
bool Sells(const GoodsDefine& goods);
// Gives the look for good, or for the goods' time on top of what is left of it; a role comes with its own fashion.
// Refused, changing nothing, for a look owned for good, below the goods' VIP level, or when the player cannot pay.
void Sell(Player& player, const GoodsDefine& goods);

}  // namespace server::Wardrobe
