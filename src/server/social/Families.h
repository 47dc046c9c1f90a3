#pragma once

#include "common/core/Shared.h"
#include "models/social/family/Family.h"

namespace models {
class Player;
}  // namespace models

namespace server {

// The family that the player belongs to, whole, as their client keeps it; empty for none.
Shared<Family> FamilyOf(const Player& player);

}  // namespace server
