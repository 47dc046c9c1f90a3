#pragma once

#include <cstdint>

namespace models {
class Player;
}

namespace server {

// Gives back the day's card draws, the free ones among them, when `today` (days since the calendar's first day) is past
// the player's last renewal. Returns whether it did.
bool RenewCardDraws(models::Player& player, int32_t today);

}  // namespace server
