#pragma once

#include <string>

#include "common/core/Shared.h"

namespace models {
class Player;
}  // namespace models

namespace server {

// A player with the starting gifts, and every record that the screens expect.
Shared<Player> MakeNewcomer(int32_t userId, const std::string& nickName);

// Gives the role and its everyday look, and wears it.
void WearRole(Player& player, const std::string& roleName);
// A newcomer's first role, as `WearRole` gives it; their head then shows its animal, where a head has its picture.
void TakeFirstRole(Player& player, const std::string& roleName);
// The head that a newcomer of that role is given: the role's where one pictures it, else a built-in one.
std::string HeadOfNewcomer(int32_t userId, const std::string& roleName);
// The built-in head that pictures the role, or an empty name where none does.
std::string HeadOfRole(const std::string& roleName);

}  // namespace server
