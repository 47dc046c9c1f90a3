#pragma once

#include "models/economy/drops/Box.h"

namespace models {

class Player;

namespace BoxHelper {

// The kind of box that a fight yields, if any. With `forceDrop` there is always one, while the player has room for it
// and may still receive some kind.
Shared<BoxDefine> Drop(const Player& player, bool forceDrop);

// What opening a box at once costs the player, as the detail view quotes it and the server charges it.
struct OpenNowQuote {
  int32_t Price{};  // in the box's open currency
  bool IsFree{};    // one of the VIP's free openings pays
};
OpenNowQuote QuoteOpenNow(const Player& player, const Box& box);

// The price with a VIP saving of `amount` tenths, in single precision and rounded half to even.
int32_t SavedPrice(int32_t amount, int32_t price);

}  // namespace BoxHelper

}  // namespace models
