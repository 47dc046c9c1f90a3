#pragma once

#include "models/economy/Goods.h"

namespace models {

class PlayerStanding;

// More time for a level; its amount is seconds.
Shared<GoodsDefine> ReviveGoods();

struct RevivePrice {
  int32_t Price{};
  int32_t Tenths{};  // of the full price, with a VIP's discount; 0 without one
};

// A VIP level without the privilege pays in full.
RevivePrice RevivePriceOf(const PlayerStanding& player, bool asVip);

}  // namespace models
