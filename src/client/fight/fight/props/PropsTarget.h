#pragma once

#include <map>

#include "models/fight/context/FightTeam.h"

namespace client {

// The teams by the share that they have cleared, the leader first. Equal teams stay in the order of their unions.
std::vector<Shared<FightTeam>> TeamsByProgress(const std::map<int32_t, Shared<FightTeam>>& teams);

// Whom an attack goes to when the player leaves the choice to the game: the first and the last attack their neighbour,
// and any other team the one nearest to it in pieces, the one behind rather than the one ahead.
std::optional<int32_t> ChooseTargetUnion(const std::map<int32_t, Shared<FightTeam>>& teams, int32_t myUnion);

}  // namespace client
