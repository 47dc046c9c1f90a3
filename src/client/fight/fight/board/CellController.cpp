/*
 * Shows a board's cells as views and turns presses into pairs of cells. Init gives each cell a
 * view from a list that grows as needed, and ShowColumns sets the window of columns from which
 * placement, presses and link lines are measured. A press goes through OnPress to OnCellClick,
 * which fills the first and then the second target and raises OnTwoCellsSelected. DoConnectCell or
 * ResetSelectedCells then settles the pair. A second target exists only while there is a first.
 */
#include "client/fight/fight/board/CellController.h"

#include "client/ui/Views.h"
#include "common/core/Numbers.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Frame.h"

namespace client {

COMPONENT(CellController);

void CellController::OnCreated() {
  GetNode().GetPointer().OnDown.Add(this, [this](const PointerEvent& event) { OnPress(event.Position); });
}

void CellController::Init(const Shared<LineGrid>& grid, bool operable, GameType gameType) {
  UnInit();
  m_grid = grid;
  m_takesTaps = m_operable = operable;
  for (const auto& [id, cell] : grid->Cells) {
    // The views in use are the first ones of m_items, as many as m_itemsById holds. After a board
    // of 60 cells, one of 80 takes those 60 again and builds 20.
    if (m_items.size() == m_itemsById.size()) {
      m_items.push_back(Instantiate("Views/Items/LineCell", this)->GetComponent<CellItem>());
      m_items.back()->OnChoosableChanged.Add(this, &CellController::OnChoosableChanged);
    }
    const Ref<CellItem> item = m_items[m_itemsById.size()];
    item->Init(cell, gameType);
    m_itemsById[id] = item;
  }
  m_whileBound.Add(grid->OnCellExchangePos, this, &CellController::MarkCellsMoved);
  m_whileBound.Add(grid->OnCellsExchangePos, this, &CellController::MarkCellsMoved);
  ShowColumns(0, grid->ColCount() - 1);
}

void CellController::UnInit() {
  m_whileBound.Clear();
  m_secondTarget.Reset();
  SetFirstTarget({});
  for (const auto& [id, item] : std::exchange(m_itemsById, {})) {
    item->UnInit();
    item->SetActive(false);
  }
  m_grid.Reset();
  m_takesTaps = m_haveCellsMoved = false;
  Frame::OnEnd().Remove(this);
}

void CellController::ShowColumns(int32_t startColIndex, int32_t endColIndex) {
  m_startColIndex = startColIndex;
  m_endColIndex = endColIndex;
  GetNode().Set("rows", m_grid->RowCount());
  GetNode().Set("columns", endColIndex - startColIndex + 1);
  PlaceItems(false);
}

// A reshuffle is many swaps: each view glides once, at the end of the frame, to where its cell has ended up.
void CellController::MarkCellsMoved() {
  if (!std::exchange(m_haveCellsMoved, true)) Frame::OnEnd().Add(this, &CellController::PlaceMovedItems);
}

void CellController::PlaceMovedItems() {
  Frame::OnEnd().Remove(this);
  if (std::exchange(m_haveCellsMoved, false) && m_grid) PlaceItems(true);
}

// Views outside the window are placed too, then hidden. With columns 4 to 7 shown, column 5 is
// placed at 1 and column 2 at -2.
void CellController::PlaceItems(bool glide) {
  for (const auto& [id, item] : m_itemsById) {
    const LinePoint point = item->CellData()->LinePoint();
    item->Place(point.Row, point.Col - m_startColIndex, IsInWindow(point), glide);
  }
}

Ref<CellItem> CellController::ItemOf(const Shared<LineCell>& cell) const {
  const auto found = cell ? m_itemsById.find(cell->Id()) : m_itemsById.end();
  return found == m_itemsById.end() ? nullptr : found->second;
}

Ref<CellItem> CellController::GetCellItemUI(LinePoint point) const {
  return m_grid && IsInWindow(point) ? ItemOf(m_grid->GetCell(point)) : nullptr;
}

std::vector<Ref<CellItem>> CellController::ShownItems() const {
  std::vector<Ref<CellItem>> shown;
  for (const auto& [id, item] : m_itemsById) {
    if (item->ActiveSelf()) shown.push_back(item);
  }
  return shown;
}

Vec2 CellController::CellSize() const {
  const Vec2 area = GetNode().Size();
  return {area.x / static_cast<float>(m_endColIndex - m_startColIndex + 1),
          area.y / static_cast<float>(m_grid->RowCount())};
}

float CellController::UIScale() const { return m_items.empty() ? 1 : m_items.front()->UIScale(); }

// The node's origin is its centre and y grows upwards, so cells are counted from the top left
// corner. With a size of 400 by 300 and cells of 100, the first shown cell of row 0 is at (-150,
// 100) before ToWorld.
Vec2 CellController::PositionOf(LinePoint point) const {
  const Vec2 cells{static_cast<float>(point.Col - m_startColIndex) + 0.5f, -static_cast<float>(point.Row) - 0.5f};
  return GetNode().ToWorld(GetNode().Size() * Vec2{-0.5f, 0.5f} + cells * CellSize());
}

std::optional<Vec2> CellController::GetCellPosition(LinePoint point) const {
  return GetCellItemUI(point) ? std::optional(PositionOf(point)) : std::nullopt;
}

void CellController::BlinkCell(LinePoint point) const {
  if (const auto item = GetCellItemUI(point)) item->Blink();
}

CellController::Polylines CellController::GetLinkCornersPosition(const LineGrid::Points& corners) const {
  if (corners.empty() || !m_grid) return {};
  Polylines lines{LineWithinWindow(corners)};
  if (!std::ranges::all_of(corners, [this](LinePoint corner) { return IsInWindow(corner); }))
    lines.push_back(LineWithinWindow({corners.rbegin(), corners.rend()}));
  // A path that starts outside yields only its point on the edge. With columns 0 to 3 shown and
  // corners in columns 1 and 6, the forward line runs from 1 to the right edge, and the backward
  // one is a single point and is dropped.
  std::erase_if(lines, [](const auto& line) { return line.size() < 2; });
  return lines;
}

std::vector<Vec2> CellController::LineWithinWindow(const LineGrid::Points& corners) const {
  std::vector<Vec2> line;
  for (const LinePoint corner : corners) {
    if (IsInWindow(corner)) {
      line.push_back(PositionOf(corner));
      continue;
    }
    const int32_t edge = std::clamp(corner.Col, m_startColIndex, m_endColIndex);
    const int32_t beyond = corner.Col < edge ? edge - 1 : edge + 1;
    // Halfway between the last shown column and the one beyond it lies the window's border: for a
    // corner in column 6 with 0 to 3 shown, that is between 3 and 4.
    line.push_back(Lerp(PositionOf({corner.Row, edge}), PositionOf({corner.Row, beyond}), 0.5f));
    break;
  }
  return line;
}

void CellController::OnPress(Vec2 world) {
  if (!m_takesTaps || !m_grid) return;
  const Vec2 fromCorner = GetNode().ToLocal(world) - GetNode().Size() * Vec2{-0.5f, 0.5f};
  // Rounding down, not towards zero, keeps a press just left of the window out of it: 0.3 of a
  // cell before the edge gives -1, not 0.
  const LinePoint point{FloorToInt(-fromCorner.y / CellSize().y),
                        m_startColIndex + FloorToInt(fromCorner.x / CellSize().x)};
  const auto item = GetCellItemUI(point);
  if (item && !item->CellData()->IsEmpty()) OnCellClick(*item);
}

void CellController::OnCellClick(CellItem& item) {
  const Shared<LineCell> cell = item.CellData().Lock();
  UISound::PlayOneShot(cell->Choosable() ? "Art/Sound/Select" : "Art/Sound/Wrong");
  OnClickCell(cell);
  if (!cell->Choosable()) return item.ShakeIcon();
  item.SetSelected();
  if (!m_firstTarget) return SetFirstTarget(&item);
  if (m_firstTarget == &item) return;
  // A third tap replaces the second target and leaves the first as it is.
  if (m_secondTarget && m_secondTarget != &item) m_secondTarget->CancelSelected();
  // Stored before the event, so that a handler that answers at once finds the whole pair.
  m_secondTarget = &item;
  OnTwoCellsSelected(m_firstTarget->CellData().Lock(), cell);
}

// Without a second cell there is no attempt to end: the answer to an earlier link must not undo a new selection.
void CellController::ResetSelectedCells() {
  if (!m_secondTarget) return;
  // Both shakes come before Deselect, which empties the second target.
  m_secondTarget->ShakeIcon();
  m_firstTarget->ShakeIcon();
  Deselect(*m_firstTarget);
}

void CellController::OnChoosableChanged(CellItem& item) {
  if (!item.CellData()->Choosable()) Deselect(item);
}

void CellController::DoConnectCell(const LineCell& startCell, const LineCell& endCell) {
  for (const LineCell* cell : {&startCell, &endCell}) {
    if (const auto found = m_itemsById.find(cell->Id()); found != m_itemsById.end()) Deselect(*found->second);
  }
}

// Dropping the first target moves the second up, still marked as selected; dropping the second
// leaves the first. When a link uses both, DoConnectCell's first call can promote the other cell,
// and its second call then drops that too.
void CellController::Deselect(CellItem& item) {
  if (m_firstTarget != &item && m_secondTarget != &item) return;
  item.CancelSelected();
  const Ref<CellItem> second = std::exchange(m_secondTarget, {});
  if (m_firstTarget == &item) SetFirstTarget(second);
}

void CellController::SetFirstTarget(Ref<CellItem> item) {
  if (std::exchange(m_firstTarget, item) != item) OnFirstTargetChanged();
}

}  // namespace client
