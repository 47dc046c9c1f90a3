#pragma once

#include "appcore/fight/modes/LastStandFightController.h"

namespace client {

inline bool Names(const List<int32_t>& unions, int32_t side) { return std::ranges::count(unions, side) > 0; }

// How many of the players who are still in aim at that union.
inline int32_t AimedAtCount(const LastStandFightController& fight, int32_t side) {
  int32_t count = 0;
  for (const auto& [userId, context] : fight.Contexts()) {
    const auto player = context.As<LastStandModeFightContext>();
    if (!player->Out() && Names(player->AttackTargetsUnion, side)) ++count;
  }
  return count;
}

// Whether the board is nearly full.
inline bool IsInDanger(const LineGrid& grid) {
  return grid.GridSize() - grid.DestroyableCellsCount() < 30 &&
         grid.CellsWhere([](const LineCell& cell) { return cell.IsEmpty(); }).size() < 21;
}

}  // namespace client
