/*
 * Drives the moving terrain of one board from the time passed to `Advance`: rivers carry the cells
 * along their paths, and the tide turns in and out. `MarkCells` ties both to the cells, and runs
 * at the start, whenever the grid announces an exchange, and at each turn of the tide.
 */
#include "server/fight/board/BoardTerrain.h"

namespace server {

BoardTerrain::BoardTerrain(Shared<LineGrid> grid, Shared<LineGridConfig> layout)
    : m_grid(std::move(grid)), m_layout(std::move(layout)) {
  m_grid->OnCellsExchangePos.Add(this, &BoardTerrain::MarkCells);
  MarkCells();
}

void BoardTerrain::Advance(int64_t milliseconds) {
  const int64_t before = std::exchange(m_age, m_age + milliseconds);
  // Due when the step crosses a multiple of the interval: at 1000, going from 990 to 1015 gives 1
  // > 0. A step across several multiples counts once.
  const auto isDue = [&](int32_t interval) { return interval > 0 && m_age / interval > before / interval; };
  for (const RiverPath& river : m_layout->Rivers) {
    if (isDue(river.FLowInterval)) Flow(river);
  }
  if (m_layout->Tide && isDue(m_layout->Tide->FLowInterval)) TurnTide();
}

LineGrid::Points BoardTerrain::FloodedPoints() const {
  return m_tideIsIn ? LineGrid::Points(m_layout->Tide->Points) : LineGrid::Points();
}

// Every cell moves one place downstream, and the last comes round to the source.
void BoardTerrain::Flow(const RiverPath& river) {
  LineGrid::Exchanges exchanges;
  // Pieces a, b, c become a, c, b and then c, a, b, so the swaps must run from the far end.
  for (int32_t place = river.Path.Count() - 1; place > 0; --place)
    exchanges.push_back({river.Path[place], river.Path[place - 1]});
  m_grid->BatchExchangePosition(exchanges, true, false);
}

void BoardTerrain::TurnTide() {
  m_tideIsIn = !m_tideIsIn;
  MarkCells();
  if (m_tideIsIn) {
    m_grid->BatchOverlayTerrain(m_layout->Tide->Points, Terrain::Tide);
  } else {
    m_grid->BatchBackoutTerrain(m_layout->Tide->Points, Terrain::Tide);
  }
}

void BoardTerrain::MarkCells() {
  for (const auto& [id, cell] : m_grid->Cells) {
    const auto flowsHere = [point = cell->LinePoint()](const RiverPath& river) { return river.Path.Contains(point); };
    cell->CanPenetrate.Set(std::ranges::any_of(m_layout->Rivers, flowsHere));
    cell->ForbidChosen.Set(m_tideIsIn && m_layout->Tide->Points.Contains(cell->LinePoint()));
  }
}

}  // namespace server
