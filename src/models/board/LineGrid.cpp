/*
 * Builds a board from a layout or another board, answers lookups, and turns changes of its cells
 * into counters and events. Both forms of `Init` go through `Fill`, which subscribes the board to
 * each cell; from then on, setting a cell's state is what moves the counters. A lookup by position
 * takes two steps, from `GridLayout` to an id and from `Cells` to the cell, so the two must be
 * changed together. `HurtLineCells` deals a batch of damage before it lets a cell die, and
 * `DoDestroy` undoes the subscriptions before the cells go back.
 */
#include "models/board/LineGrid.h"

#include "common/core/Numbers.h"
#include "common/core/log/Logger.h"
#include "common/records/Describe.h"
#include "models/board/ClearAll.h"
#include "models/board/EntityIdPair.h"
#include "models/board/LineGridConfig.h"

namespace models {

RECORD(LineGrid, SyncId, UserId, RowCount, ColCount, GridLayout, Cells, DestroyableCellsMaxCount, DestroyedCellsCount);
RECORD(EntityIdPair, StartCellId, EndCellId);

namespace {

[[noreturn]] void ThrowNoCell(LinePoint point) {
  throw std::out_of_range(Format("The board has no cell at row {0}, column {1}.", point.Row, point.Col));
}

// The counters may come from the wire, so their sums saturate.
void CountOne(Observed<int32_t>& counter) { counter.Set(TruncateToInt(counter() + 1.0)); }

}  // namespace

Shared<LineGrid> LineGrid::Create() { return ObjectPool::Instance().Rent<LineGrid>(); }

void LineGrid::Destroy() { ObjectPool::Instance().Return(this); }

void LineGrid::Init(const LineGridConfig& layout, UniqueIdGenerator generator) {
  // Probes the far corner before `Fill` allocates by the claimed size: a layout of 8 by 10 is
  // asked for row 7, column 9. The clamp to 0 keeps the subtraction from overflowing on the
  // smallest integer.
  const LinePoint last{std::max(layout.RowCount, 0) - 1, std::max(layout.ColCount, 0) - 1};
  if (!layout.GetCellData(last.Row, last.Col)) ThrowNoCell(last);

  // The board takes its id first, so a generator that counts upwards gives the cells the ids after
  // it.
  SyncId.Set(generator(0));
  Fill(
      layout.RowCount, layout.ColCount, [&](LinePoint) { return generator(0); },
      [&](LineCell& cell, LinePoint point) {
        const LineCellConfig* data = layout.GetCellData(point.Row, point.Col);
        if (!data) ThrowNoCell(point);
        cell.DefineName.Set(data->DefineName);
      });
}

void LineGrid::Init(const LineGrid& source, UniqueIdGenerator generator) {
  // The size is only a claim: see that it holds before anything is allocated by it.
  if (source.RowCount() > 0 && source.ColCount() > 0) source.CellAt({source.RowCount() - 1, source.ColCount() - 1});

  // Neither the board's own id nor its counters are copied here; `Clone` sets them afterwards.
  Fill(
      source.RowCount(), source.ColCount(), [&](LinePoint point) { return generator(source.CellAt(point).Id()); },
      [&](LineCell& cell, LinePoint point) { source.CellAt(point).CopyAllPropertiesTo(cell); });
}

void LineGrid::Fill(int32_t rows, int32_t columns, FunctionRef<int64_t(LinePoint)> idAt,
                    FunctionRef<void(LineCell&, LinePoint)> setUp) {
  RowCount.Set(rows);
  ColCount.Set(columns);
  GridLayout = Grid<int64_t>(rows, columns);
  // The test on `columns` spares a walk over a huge number of rows that have nothing in them.
  for (int32_t row = 0; row < rows && columns > 0; ++row) {
    for (int32_t col = 0; col < columns; ++col) {
      const int64_t id = GridLayout(row, col) = idAt({row, col});
      Shared<LineCell>& cell = Cells.Add(id, nullptr);  // a duplicate id fails before a cell is rented for it
      cell = LineCell::Create(row, col, id);
      setUp(*cell, {row, col});
      // Subscribing comes after `setUp`, so a state copied from another board is not counted as a
      // birth.
      cell->OnStateChanged.Add(this, &LineGrid::OnCellStateChanged);
      cell->OnStateAfterChanged.Add(this, &LineGrid::OnStateAfterChanged);
    }
  }
}

Shared<LineGrid> LineGrid::Clone(UniqueIdGenerator generator) const {
  Shared<LineGrid> copy = Create();
  try {
    // A failure midway leaves a board with part of its cells. It goes back to the pool with them
    // before the error travels on.
    copy->Init(*this, generator);
  } catch (...) {
    copy->Destroy();
    throw;
  }
  copy->SyncId.Set(SyncId());
  copy->DestroyableCellsMaxCount.Set(DestroyableCellsMaxCount());
  copy->DestroyedCellsCount.Set(DestroyedCellsCount());
  return copy;
}

// The counters keep their values. A cell that turns `Destroyable` after this counts as born once
// more.
void LineGrid::ResetState() {
  for (const auto& cell : Cells.Values()) cell->State.Set(LineCellState::UnInitiated);
}

void LineGrid::DoDestroy() {
  for (const auto& cell : Cells.Values()) {
    // Guarded cell by cell, so that one failure does not keep the others from being given back.
    // The board unsubscribes first, or the cell's own reset could still reach its counters.
    TryAndLog([&] {
      cell->OnStateChanged.Remove(this);
      cell->OnStateAfterChanged.Remove(this);
      cell->Destroy();
    });
  }
  // Listeners go before the fields are reset, so none of them sees the board being emptied.
  ClearAll(PropertyChanged, OnCellBorn, OnCellDestroyed, OnAfterCellDestroyed, OnDestroyableCellCountChanged,
           OnBeforeCellExchangePos, OnCellExchangePos, OnBeforeCellsExchangePos, OnCellsExchangePos, OnConnectCells,
           OnTerrainOverlay, OnTerrainBackout, OnAfterCellsInjured, OnBeforeCellsDied, OnCellsDied, OnAfterCellsDied,
           OnAfterCellsInjuredOrDied);
  Name.clear();
  Cells.clear();
  GridLayout = {};
  SyncId.Set(0);
  for (auto* number : {&UserId, &RowCount, &ColCount, &DestroyableCellsMaxCount, &DestroyedCellsCount}) number->Set(0);
}

int32_t LineGrid::DestroyableCellsCount() const {
  // Subtracts in double because counters from the wire may lie too far apart for 32 bits. With 40
  // born and 12 destroyed it gives 28.
  return TruncateToInt(static_cast<double>(DestroyableCellsMaxCount()) - DestroyedCellsCount());
}

// 50000 rows by 50000 columns would already overflow a 32-bit product.
int32_t LineGrid::GridSize() const { return TruncateToInt(static_cast<double>(RowCount()) * ColCount()); }

const Shared<LineCell>* LineGrid::FindCell(LinePoint point) const {
  // Checks the claimed size as well as the real extent of the layout, since the two can disagree
  // on a board from the wire. The pointer returned leads into `Cells`, so it must not be kept
  // across a change there, and the entry behind it may be null.
  if (!Contains(point) || !GridLayout.Contains(point.Row, point.Col)) return nullptr;
  return Cells.Find(GridLayout(point.Row, point.Col));
}

Shared<LineCell> LineGrid::GetCell(LinePoint point) const {
  const auto* cell = FindCell(point);
  return cell ? *cell : nullptr;
}

LineCell& LineGrid::CellAt(LinePoint point) const {
  const auto* cell = FindCell(point);
  if (!cell || !*cell) ThrowNoCell(point);
  return **cell;
}

LineGrid::CellList LineGrid::CellsWhere(FunctionRef<bool(const LineCell&)> test) const {
  CellList found;
  for (const auto& [id, cell] : Cells) {
    if (cell && test(*cell)) found.push_back(cell);
  }
  return found;
}

LineGrid::Points LineGrid::PointsWhere(FunctionRef<bool(const LineCell&)> test) const {
  Points found;
  for (int32_t row = 0; row < RowCount() && ColCount() > 0; ++row) {
    for (int32_t col = 0; col < ColCount(); ++col) {
      if (test(CellAt({row, col}))) found.push_back({row, col});
    }
  }
  return found;
}

void LineGrid::OnCellStateChanged(LineCell& cell, LineCellState oldState, LineCellState newState) {
  using enum LineCellState;
  // A live piece has `Destroyable` without `UnInitiated` or `Destroyed`; only the end of such a
  // piece is counted. The counter moves before the events, so handlers see the new number: with 10
  // born and 3 destroyed, the next loss reports 6.
  const bool wasLivePiece = (oldState & (UnInitiated | Destroyed | Destroyable)) == Destroyable;
  if (wasLivePiece && HasFlag(newState, Destroyed)) {
    CountOne(DestroyedCellsCount);
    OnDestroyableCellCountChanged(*this, DestroyableCellsCount());
    OnCellDestroyed(*this, cell);
  } else if (!HasFlag(oldState, Destroyable) && HasFlag(newState, Destroyable)) {
    CountOne(DestroyableCellsMaxCount);
    OnDestroyableCellCountChanged(*this, DestroyableCellsCount());
    OnCellBorn(*this, cell);
  }
}

void LineGrid::OnStateAfterChanged(LineCell& cell, LineCellState oldState, LineCellState newState) {
  // Keeps only the flags that were just gained, so a cell that was already empty raises nothing.
  // Unlike `OnCellDestroyed`, this does not ask whether the cell was a live piece.
  if (HasFlag(newState & ~oldState, LineCellState::Destroyed)) OnAfterCellDestroyed(*this, cell);
}

void LineGrid::NotifyCellDestroyed(LineCell& cell) {
  OnCellDestroyed(*this, cell);
  OnAfterCellDestroyed(*this, cell);
}

bool LineGrid::ConnectLineCells(int32_t operatorId, LineCell& startCell, LineCell& endCell) {
  const auto pins = std::pair(Share(&startCell), Share(&endCell));  // a handler may replace the board
  startCell.OnBeforeConnect(startCell, operatorId);
  endCell.OnBeforeConnect(endCell, operatorId);
  startCell.OnConnect(startCell, endCell, operatorId);
  endCell.OnConnect(endCell, startCell, operatorId);
  OnConnectCells(*this, operatorId, startCell, endCell);
  startCell.OnAfterConnect(startCell, operatorId);
  endCell.OnAfterConnect(endCell, operatorId);
  // The damage was dealt before the events, but a handler may also have emptied a cell, so the
  // answer is read last.
  return startCell.IsEmpty() || endCell.IsEmpty();
}

void LineGrid::HurtLineCells(int32_t userId, LineCellDamageType damageType, const std::vector<DamageParam>& hurtParams,
                             std::vector<DamageResult>* diedResults) {
  CellList injured, died;
  std::vector<LineCellDieInfo> dieInfos;
  // First pass: deal all the damage and sort the cells, without killing any. Unknown ids and cells
  // that refuse the damage are passed over.
  for (const DamageParam& hurt : hurtParams) {
    const Shared<LineCell> cell = GetCell(hurt.LineCellId);
    if (!cell || !cell->TakesDamage(hurt.Force, hurt.AnyState)) continue;
    // A cell that has died in this batch takes no further hits and is listed as dead once. One
    // that survives several hits is listed in `injured` for each, and may still end up in `died`
    // too.
    if (std::find(died.begin(), died.end(), cell) != died.end()) continue;
    if (!cell->ApplyDamage(userId, damageType, hurt.Value)) continue;
    if (!cell->IsDeath()) {
      injured.push_back(cell);
      continue;
    }
    died.push_back(cell);
    // Recorded before `Die` runs, as the cell may no longer show its kind, face or position
    // afterwards.
    dieInfos.push_back({cell->Id(), cell->LinePoint(), cell->Define(), cell->CardDefineName()});
    if (diedResults) {
      diedResults->push_back(
          {cell->DefineName(), cell->CardDefineName(), cell->Id(), cell->LinePoint(), cell->PveScoreValue});
    }
  }

  if (!injured.empty()) OnAfterCellsInjured(*this, userId, damageType, injured);
  if (!died.empty()) OnBeforeCellsDied(*this, userId, damageType, died);
  // Handlers of `OnBeforeCellsDied` get this list by reference, so what they take out or add
  // decides who dies. The reports below rest on `dieInfos`, which that event does not touch.
  for (const auto& cell : died) cell->Die(userId, damageType);
  if (!dieInfos.empty()) OnCellsDied(*this, userId, damageType, dieInfos);
  if (!dieInfos.empty()) OnAfterCellsDied(*this, userId, damageType, dieInfos);
  if (!injured.empty() || !died.empty()) OnAfterCellsInjuredOrDied(*this, userId, damageType);
}

void LineGrid::BatchOverlayTerrain(const Points& posList, Terrain terrain) {
  for (const LinePoint point : posList) {
    // Adds to the terrain already there. Positions without a cell are skipped, yet the event
    // carries the whole list.
    if (const auto cell = GetCell(point)) cell->Terrain.Set(cell->Terrain() | terrain);
  }
  OnTerrainOverlay(*this, posList, terrain);
}

void LineGrid::BatchBackoutTerrain(const Points& posList, Terrain terrain) {
  for (const LinePoint point : posList) {
    // Clears only the given flags, so other terrain on the cell stays.
    if (const auto cell = GetCell(point)) cell->Terrain.Set(cell->Terrain() & ~terrain);
  }
  OnTerrainBackout(*this, posList, terrain);
}

}  // namespace models
