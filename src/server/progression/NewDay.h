#pragma once

#include <cstdint>

namespace models {
class Player;
}

namespace server {

// Renews what a player may do once a day, and once a week, when `today` (days since the calendar's first day, a
// Monday) is past their last renewal; tells them when they are in the game. Returns whether anything was renewed.
bool RenewDay(models::Player& player, int32_t today);

}  // namespace server
