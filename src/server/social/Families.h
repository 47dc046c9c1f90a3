#pragma once

#include "models/player/Player.h"
#include "models/social/family/Family.h"

namespace server {

// The family that the player belongs to, whole, as their client keeps it; empty for none.
Shared<Family> FamilyOf(const Player& player);

}  // namespace server
