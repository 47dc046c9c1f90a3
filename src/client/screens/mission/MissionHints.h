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

}  // namespace client
