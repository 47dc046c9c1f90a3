#pragma once

#include <string>

#include "common/core/Namespaces.h"
#include "models/fight/props/PropsModeOption.h"
#include "models/general/GameMode.h"

namespace client {

// The ways from the lobby into a game, which several screens offer.
namespace GameModes {

// Empty for a mode without a name.
std::string GetRoomName(GameMode mode);
// Asks for a room on a map that fits; the shell opens it. A custom room takes the scheme of its map.
void CreateRoom(const std::string& mapScheme, const std::string& roomScheme, GameMode mode, PropsModeOption props);
void ShowAdventure();

}  // namespace GameModes

}  // namespace client
