#pragma once

#include "client/fight/fight/board/CellItem.h"
#include "models/board/LineGrid.h"

namespace client {

// The cell views of one board. It shows a window of the board's columns, and turns two taps into a pair.
// The layout sizes and places the views, so they follow the window's size.
class CellController : public Component {
 public:
  using Polylines = std::vector<std::vector<Vec2>>;

  Event<const Shared<LineCell>&> OnClickCell;
  Event<const Shared<LineCell>&, const Shared<LineCell>&> OnTwoCellsSelected;
  Event<> OnFirstTargetChanged;

  // A board that is not operable never takes taps.
  void Init(const Shared<LineGrid>& grid, bool operable, GameType gameType);
  void UnInit();
  // Both ends belong to the window.
  void ShowColumns(int32_t startColIndex, int32_t endColIndex);
  void SetOperable(bool operable) { m_takesTaps = m_operable && operable; }

  // Empty outside the window.
  Ref<CellItem> GetCellItemUI(LinePoint point) const;
  std::vector<Ref<CellItem>> ShownItems() const;
  std::optional<Vec2> GetCellPosition(LinePoint point) const;
  // In the world; also for a position outside the window.
  Vec2 PositionOf(LinePoint point) const;
  float UIScale() const;
  void BlinkCell(LinePoint point) const;
  // One line for a path inside the window; otherwise one from each end that is shown to the window's edge.
  Polylines GetLinkCornersPosition(const LineGrid::Points& corners) const;

  // The view of the cell that was tapped first, even outside the window; empty without a selection.
  const Ref<CellItem>& FirstTarget() const { return m_firstTarget; }
  bool IsInWindow(LinePoint point) const { return point.Col >= m_startColIndex && point.Col <= m_endColIndex; }
  // Drops a selection that a link has used up.
  void DoConnectCell(const LineCell& startCell, const LineCell& endCell);
  // Ends the attempt at a pair: the second cell, if it is still there, becomes the first of the next.
  void ResetSelectedCells();

 private:
  void OnCreated() override;
  void MarkCellsMoved();
  void PlaceMovedItems();
  void OnPress(Vec2 world);
  void OnCellClick(CellItem& item);
  void OnChoosableChanged(CellItem& item);
  void Deselect(CellItem& item);
  void SetFirstTarget(Ref<CellItem> item);
  void PlaceItems(bool glide);
  Ref<CellItem> ItemOf(const Shared<LineCell>& cell) const;
  Vec2 CellSize() const;
  std::vector<Vec2> LineWithinWindow(const LineGrid::Points& corners) const;

  std::vector<Ref<CellItem>> m_items;  // made as needed, and kept for the next board
  std::map<int64_t, Ref<CellItem>> m_itemsById;
  Ref<LineGrid> m_grid;
  Subscriptions m_whileBound;
  Ref<CellItem> m_firstTarget;
  Ref<CellItem> m_secondTarget;
  int32_t m_startColIndex = 0;
  int32_t m_endColIndex = 0;
  bool m_operable = false;
  bool m_takesTaps = false;
  bool m_haveCellsMoved = false;
};

}  // namespace client
