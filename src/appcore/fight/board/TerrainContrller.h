#pragma once

#include <set>

#include "models/board/LineGrid.h"

namespace appcore {

// The rivers and the tide of one board. The server moves the cells and floods them; this keeps each cell's terrain true
// to its position, because paths pass through a river and nothing under the tide can be chosen.
class TerrainContrller : public Object {
 public:
  TerrainContrller(LineGrid& lineGrid, const LineGridConfig& layout);

  bool InRiver(LinePoint point) const { return m_river.contains(point); }
  bool InTide(LinePoint point) const { return m_tideRisen && m_tide.contains(point); }

 private:
  void OnCellExchangePos(LineGrid& lineGrid, const LineCellPositionExchangeInfo& exchange);
  void UpdateCell(LineGrid& lineGrid, LinePoint point);
  void SetTide(LineGrid& lineGrid, const LineGrid::Points& points, bool risen);

  std::set<LinePoint> m_river, m_tide;
  bool m_tideRisen = false;
};

}  // namespace appcore
