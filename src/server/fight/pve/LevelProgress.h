#pragma once

#include "models/data/pve/PVELevel.h"
#include "models/economy/drops/DropManager.h"

namespace models {
class Player;
}

// What passing a level brings: stars, the next level, drops, and the chapters' keepsakes.
namespace server::LevelProgress {

// A pass is worth at least one.
int32_t StarsFor(const PVELevel& level, int64_t millisecondsLeft);
void RecordPass(Player& player, const PVELevel& level, int32_t stars);

// A keepsake that the player has does not drop again.
DropManager::Results RollDrops(const Player& player, const PVELevel& level);
void GiveDrops(Player& player, const DropManager::Results& drops);

// Gives the player a cover for every chapter, and counts their keepsakes on each.
void UpdateCovers(Player& player);

}  // namespace server::LevelProgress
