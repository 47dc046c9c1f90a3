/*
 * Derives the player's place on the track from one search, FirstAhead, whose three outcomes
 * (nothing, -1 or an index) each function below maps to its own answer.
 */
#include "appcore/account/PlayerManager.h"
#include "client/screens/season/SeasonRules.h"
#include "client/screens/season/SeasonViews.h"
#include "models/account/PlayerStanding.h"

namespace client::SeasonTrack {

namespace {

// The first node beyond the points, or -1 once every node is reached; nothing without a player or a season.
std::optional<int32_t> FirstAhead() {
  const auto me = PlayerManager::MyStanding();
  const auto season = ShownSeason();
  if (!me || !season || season->PointAwards.empty()) return std::nullopt;
  const auto& nodes = season->PointAwards;
  // Points equal to a node's count as reached. With nodes at 10, 20 and 30 and 20 points the
  // result is 2, so GetNextIndex() gives 2, GetNextLevel() 3 and GetCurrentIndex() 1.
  for (int32_t index = 0; index < nodes.Count(); ++index)
    if (nodes[index]->Point > me->DivisionSeasonPoint()) return index;
  return -1;
}

// Called only after FirstAhead has found a season with nodes.
int32_t LastIndex() { return ShownSeason()->PointAwards.Count() - 1; }

}  // namespace

int32_t GetNextIndex() {
  const auto ahead = FirstAhead();
  if (!ahead) return 0;
  return *ahead < 0 ? LastIndex() : *ahead;
}

int32_t GetNextLevel() {
  const auto ahead = FirstAhead();
  if (!ahead) return 0;
  return *ahead < 0 ? LastIndex() + 1 : *ahead + 1;
}

int32_t GetCurrentIndex() {
  const auto ahead = FirstAhead();
  if (!ahead) return 0;
  return *ahead < 0 ? LastIndex() : std::max(*ahead - 1, 0);
}

bool IsComplete() { return FirstAhead() == -1; }

}  // namespace client::SeasonTrack
