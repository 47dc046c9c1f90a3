#pragma once

#include "models/progression/Mission.h"

namespace models {
class Player;
}

namespace client {

// What a mission dot counts.
enum class MissionHintType : int32_t {
  mhtAll,
  mhtDay,
  mhtWeek,
  mhtPVE,
  mhtAch,
  mhtActive,
  mhtGuide,
  mhtDay7Guide,
  mhtTavixGame,
  mhtTavixGameVIP,
  mhtSeason,
  mhtDaySeason,
  mhtWeekSeason,
  mhtDivisionSeasonally
};

// How many missions and chests of that kind wait to be claimed; 0 for a kind that this client does not count.
int32_t CountClaimable(const Player& player, MissionHintType kind);

// The chests of the daily or weekly points' track that the points have reached and that are still closed.
int32_t CountPointAwards(const Player& player, MissionType type);

// Whether some mission of a feature is still to be done, so that a bubble may point the player at it.
namespace MissionsToDo {
bool Daily(const Player& player);
bool Weekly(const Player& player);
bool Chapter(const Player& player);
bool Achievements(const Player& player);
bool Activities(const Player& player);
bool Guides(const Player& player);
bool Day7Guide(const Player& player);
bool Season(const Player& player);
}  // namespace MissionsToDo

}  // namespace client
