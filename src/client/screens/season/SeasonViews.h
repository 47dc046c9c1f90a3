#pragma once

#include <cstdint>

namespace common {
class Object;
}

// What the season screens offer each other and the lobby.
namespace client {

// Where the player stands on the track of the season on show. Each is 0 without a player or a season.
namespace SeasonTrack {

// The node that the player makes for: the first beyond their points, or the last once every node is reached.
int32_t GetNextIndex();
// The level shown to the player: the next node's number, counting from 1.
int32_t GetNextLevel();
// The last node reached, but 0 while none is; the last node once every one is.
int32_t GetCurrentIndex();
// Whether the points reach the last node.
bool IsComplete();

}  // namespace SeasonTrack

// Asks for the award of a node of the track, and shows what it gave once the answer takes it, while the owner lives.
void TakeTrackNode(const common::Object& owner, int32_t index);
// Closes every season screen, as their close buttons do.
void ClearAllSeasonViews();
// Whether the season pass may still be bought: not once its mission is finished or taken.
bool CanBuySeasonVip();
// Offers the season pass at most once a day while the live switch allows it: in the queue of pop-ups when `forcePop`.
void ShowSeasonVip(bool forcePop);
// Celebrates passing from one level of the track to another.
void ShowSeasonLevelUp(int32_t currentLevel, int32_t nextLevel);

}  // namespace client
