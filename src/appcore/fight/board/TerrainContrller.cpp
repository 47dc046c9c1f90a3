/*
 * Keeps the terrain state of cells in step with fixed sets of river and tide points. The
 * constructor collects both sets from the layout, marks the river cells and subscribes to the
 * grid's events. An exchange, single or in a batch, judges the cells at both of its points anew,
 * while a tide overlay or backout switches the risen state that InTide depends on.
 */
#include "appcore/fight/board/TerrainContrller.h"

#include "models/board/LineGridConfig.h"

namespace appcore {

namespace {

void SetTerrain(LineCell& cell, Terrain terrain, bool present) {
  // Only the given bit changes, so a cell can carry River and Tide at once and lose one without
  // the other.
  cell.Terrain.Set(present ? cell.Terrain() | terrain : cell.Terrain() & ~terrain);
}

}  // namespace

TerrainContrller::TerrainContrller(LineGrid& lineGrid, const LineGridConfig& layout) {
  for (const RiverPath& river : layout.Rivers) m_river.insert(river.Path.begin(), river.Path.end());
  if (layout.Tide) m_tide.insert(layout.Tide->Points.begin(), layout.Tide->Points.end());
  for (const LinePoint point : m_river) UpdateCell(lineGrid, point);

  lineGrid.OnCellExchangePos.Add(this, &TerrainContrller::OnCellExchangePos);
  lineGrid.OnCellsExchangePos.Add(this, [this](LineGrid& grid, const LineGrid::Exchanges& exchanges) {
    for (const auto& exchange : exchanges) OnCellExchangePos(grid, exchange);
  });
  lineGrid.OnTerrainOverlay.Add(this, [this](LineGrid& grid, const LineGrid::Points& points, Terrain terrain) {
    if (HasFlag(terrain, Terrain::Tide)) SetTide(grid, points, true);
  });
  lineGrid.OnTerrainBackout.Add(this, [this](LineGrid& grid, const LineGrid::Points& points, Terrain terrain) {
    if (HasFlag(terrain, Terrain::Tide)) SetTide(grid, points, false);
  });
}

void TerrainContrller::OnCellExchangePos(LineGrid& lineGrid, const LineCellPositionExchangeInfo& exchange) {
  UpdateCell(lineGrid, exchange.Point1);
  UpdateCell(lineGrid, exchange.Point2);
}

void TerrainContrller::UpdateCell(LineGrid& lineGrid, LinePoint point) {
  const Shared<LineCell> cell = lineGrid.GetCell(point);
  if (!cell) return;
  if (!m_river.empty()) {
    // Written for true and false alike, so a cell that has moved out of the river loses what it
    // gained there.
    SetTerrain(*cell, Terrain::River, InRiver(point));
    cell->CanPenetrate.Set(InRiver(point));
  }
  if (!m_tide.empty()) {
    SetTerrain(*cell, Terrain::Tide, InTide(point));
    cell->ForbidChosen.Set(InTide(point));
  }
}

void TerrainContrller::SetTide(LineGrid& lineGrid, const LineGrid::Points& points, bool risen) {
  // Kept for later exchanges: UpdateCell asks InTide, which is false for every point until this is
  // set.
  m_tideRisen = risen;
  for (const LinePoint point : points) {
    if (const Shared<LineCell> cell = lineGrid.GetCell(point)) cell->ForbidChosen.Set(risen);
  }
}

}  // namespace appcore
