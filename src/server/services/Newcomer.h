#pragma once

#include "models/player/Player.h"

namespace server {

// A player with the starting gifts, and every record that the screens expect.
Shared<Player> MakeNewcomer(int32_t userId, const std::string& nickName);

// Gives the role and its everyday look, and wears it.
void WearRole(Player& player, const std::string& roleName);

}  // namespace server
