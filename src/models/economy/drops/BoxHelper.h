#pragma once

#include "models/economy/drops/Box.h"

namespace models {

class Player;

namespace BoxHelper {

// The kind of box that a fight yields, if any. With `forceDrop` there is always one, while the player has room for it
// and may still receive some kind.
Shared<BoxDefine> Drop(const Player& player, bool forceDrop);

}  // namespace BoxHelper

}  // namespace models
