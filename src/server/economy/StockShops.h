#pragma once

#include "models/economy/Goods.h"

// The pass-coin shop's stock, drawn for each player: renewed each day with its free refreshes, and again on request.
namespace models {
class Player;
}  // namespace models

namespace server::StockShops {

// Sells one of the stock; refused, changing nothing, when the player's stock has none of it or they cannot pay.
void Sell(Player& player, const GoodsDefine& goods);

}  // namespace server::StockShops
