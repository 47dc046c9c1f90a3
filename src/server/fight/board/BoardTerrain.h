#pragma once

#include "models/board/LineGrid.h"
#include "models/board/LineGridConfig.h"

namespace server {

// Runs the rivers and the tide of one board. What they do shows in the board's own events.
class BoardTerrain : public Object {
 public:
  BoardTerrain(Shared<LineGrid> grid, Shared<LineGridConfig> layout);

  void Advance(int64_t milliseconds);
  // Empty while the tide is out.
  LineGrid::Points FloodedPoints() const;
  // Terrain belongs to positions, so it is marked anew whenever cells have moved.
  void MarkCells();

 private:
  void Flow(const RiverPath& river);
  void TurnTide();

  Shared<LineGrid> m_grid;
  Shared<LineGridConfig> m_layout;
  int64_t m_age = 0;
  bool m_tideIsIn = false;
};

}  // namespace server
