/*
 * Ties a board's cells to the grid's counting and to the server's sync for as long as the object
 * lives. For a predicted board, changes of an original cell are copied member by member to the
 * cell with the same id in the front buffer, while RollBack copies a whole cell at once.
 */
#include "appcore/fight/board/FightBoard.h"

#include "appcore/sync/ClientSyncManager.h"
#include "common/config/ConfigManager.h"
#include "common/core/Format.h"
#include "common/records/PropertyHelper.h"
#include "models/board/LineGridConfig.h"
#include "models/data/boards/LineGridFileDefine.h"

namespace appcore {

void FightBoard::Validate(const LineGrid& lineGrid) {
  const auto isInPlace = [&](const auto& entry) {
    const auto& [id, cell] = entry;
    return cell && cell->Id() == id && lineGrid.GetCell(cell->LinePoint()) == cell;
  };
  // Equal numbers alone are not enough: if two cells claim one point, the lookup there can give
  // only one of them, and the other fails.
  if (lineGrid.RowCount() < 0 || lineGrid.ColCount() < 0 || std::ssize(lineGrid.Cells) != lineGrid.GridSize() ||
      !std::all_of(lineGrid.Cells.begin(), lineGrid.Cells.end(), isInPlace))
    throw FormatError(Format("The board {0} does not hold one cell at each position.", lineGrid.Id()));
}

Shared<LineGridConfig> FightBoard::LoadLayout(const LineGridFileDefine& define, int32_t layoutIndex) {
  return ConfigManager::Instance().Get<LineGridConfig>(define.FileNames[layoutIndex]);
}

FightBoard::FightBoard(Shared<LineGrid> lineGrid, const LineGridConfig& layout, bool predicted)
    : m_grid(std::move(lineGrid)), m_terrain(*m_grid, layout) {
  if (predicted) {
    m_frontBuff = m_grid->Clone();
    m_frontBuffTerrain.emplace(*m_frontBuff, layout);
  }
  for (const auto& [id, cell] : m_grid->Cells) {
    cell->OnStateChanged.Add(m_grid.Get(), &LineGrid::OnCellStateChanged);
    if (predicted) cell->PropertyChanged.Add(this, &FightBoard::MirrorChange);
    // Only the original cells are registered for sync; the front buffer follows them through
    // MirrorChange.
    ClientSyncManager::Instance().AddSyncObject(cell);
  }
}

FightBoard::~FightBoard() {
  EndLife();
  for (const auto& [id, cell] : m_grid->Cells) {
    // The grid and its cells are shared and may outlive this object, so the ties are undone by
    // hand.
    cell->OnStateChanged.Remove(m_grid.Get(), &LineGrid::OnCellStateChanged);
    ClientSyncManager::Instance().RemoveSyncObject(cell);
  }
  if (m_frontBuff) m_frontBuff->Destroy();
}

void FightBoard::RollBack(int64_t cellId) {
  const Shared<LineCell> twin = m_frontBuff ? m_frontBuff->GetCell(cellId) : nullptr;
  if (twin) m_grid->GetCell(cellId)->CopyAllPropertiesTo(*twin);
}

void FightBoard::MirrorChange(ObservableRecord& cell, std::string_view member) {
  const Shared<LineCell> twin = m_frontBuff->GetCell(static_cast<LineCell&>(cell).Id());
  // Members that are not synced are left as the front buffer has them.
  if (twin && PropertyHelper::IsSynced(cell, member))
    PropertyHelper::SetValue(*twin, member, PropertyHelper::GetValue(cell, member));
}

}  // namespace appcore
