#pragma once

#include <map>
#include <optional>

#include "appcore/fight/board/TerrainContrller.h"

namespace models {
struct LineGridFileDefine;
}

namespace appcore {

// Brings one union's board to life: while this exists, the board counts its pieces, has its terrain and takes the
// server's updates. A predicted board also has a front buffer, a copy with the same ids on which the player's own links
// are played early, and which follows every change of the original.
class FightBoard : public Object {
 public:
  // Both throw for what a board cannot be made of.
  static void Validate(const LineGrid& lineGrid);
  static Shared<LineGridConfig> LoadLayout(const LineGridFileDefine& define, int32_t layoutIndex);

  FightBoard(Shared<LineGrid> lineGrid, const LineGridConfig& layout, bool predicted);
  ~FightBoard() override;

  const Shared<LineGrid>& Grid() const { return m_grid; }
  const Shared<LineGrid>& FrontBuff() const { return m_frontBuff; }
  const Shared<LineGrid>& Shown() const { return m_frontBuff ? m_frontBuff : m_grid; }

  // Takes back whatever was predicted of that cell.
  void RollBack(int64_t cellId);

 private:
  void MirrorChange(ObservableRecord& cell, std::string_view member);

  Shared<LineGrid> m_grid, m_frontBuff;
  TerrainContrller m_terrain;
  std::optional<TerrainContrller> m_frontBuffTerrain;
};

// By union.
using FightBoards = std::map<int32_t, Shared<FightBoard>>;

}  // namespace appcore
