#pragma once

#include <cstdint>
#include <string>

// Where a click on a player leads: another player's card, or the signed-in player's own space.
namespace client::PlayerCards {

// The card of the player, or the own space for the signed-in player.
void ShowPlayer(int32_t userId);
// The space of the player, on the tab of that name ("togHome", "togPhoto", "togHonour", …).
void ShowSpace(int32_t userId, const std::string& tab = "togHome");

}  // namespace client::PlayerCards
