// The board's swaps, and the reshuffles that are made of them.

#include <set>

#include "common/core/log/Logger.h"
#include "common/random/SafeRandom.h"
#include "models/board/LineGrid.h"

namespace models {

namespace {

using Exchanges = LineGrid::Exchanges;
using Points = LineGrid::Points;

// Only the board's events are held back; the cells still raise their own. The log lets the caller
// announce everything as one batch.
void ApplyQuietly(LineGrid& grid, const Exchanges& exchanges, Exchanges& log) {
  grid.BatchExchangePosition(exchanges, false, false);
  log.insert(log.end(), exchanges.begin(), exchanges.end());
}

// One run of the adventure's reshuffle. `m_settled` holds the positions that later steps leave alone.
class PveReshuffle {
 public:
  PveReshuffle(LineGrid& grid, const LineGrid& atStart, Exchanges& log)
      : m_grid(grid), m_atStart(atStart), m_log(log) {}

  // Works in three steps, each leaving alone what the earlier ones settled. Fixed pieces get their
  // neighbours, then the positions that held pieces at the start are shuffled, and those that now
  // hold one are settled. The last step mixes what is left with the positions that were empty at
  // the start.
  void Run() {
    SurroundFixedPieces();
    for (const LinePoint point : Shuffle([](const LineCell& cell) { return cell.IsDestroyable(); })) {
      if (m_grid.CellAt(point).IsDestroyable()) m_settled.insert(point);
    }
    Shuffle([](const LineCell& cell) { return cell.IsDestroyable() || cell.IsEmpty(); });
  }

 private:
  static bool IsLoose(const LineCell& cell) { return cell.IsDestroyable() && cell.IsMoveable() && !cell.IsReservedPos; }

  void SurroundFixedPieces() {
    const Points loose = m_grid.PointsWhere(&IsLoose);
    Exchanges exchanges;
    for (const LinePoint point :
         m_grid.PointsWhere([](const LineCell& cell) { return cell.IsDestroyable() && !IsLoose(cell); })) {
      // A fixed piece stays put whether or not it can pull neighbours.
      m_settled.insert(point);
      if (m_grid.CellAt(point).IsMoveable() && !loose.empty()) PullNeighbours(point, loose, exchanges);
    }
    ApplyQuietly(m_grid, exchanges, m_log);
  }

  // One loose piece for each hit point.
  void PullNeighbours(LinePoint center, const Points& loose, Exchanges& exchanges) {
    // With 2 hit points the positions above and below are filled, and the walk ends at the left
    // one. A neighbour that is missing or reserved uses up no hit point, so the next direction
    // gets its turn.
    int64_t wanted = m_grid.CellAt(center).HP();
    for (const LinePoint step : {Step::Up, Step::Down, Step::Left, Step::Right}) {
      if (wanted == 0 && step != Step::Up) return;
      const auto neighbour = m_grid.GetCell(center + step);
      if (!neighbour || neighbour->IsReservedPos) continue;
      exchanges.push_back({SafeRandom::Instance().Range(loose), center + step});
      // Settled at once, or a later shuffle could carry the pulled piece off again.
      m_settled.insert(center + step);
      --wanted;
    }
  }

  // Shuffles, and returns, the unsettled positions whose cell passed the test at the start.
  Points Shuffle(FunctionRef<bool(const LineCell&)> test) {
    // The test reads the board as it was at the start, while the swaps act on the current one.
    Points targets = m_atStart.PointsWhere(test);
    std::erase_if(targets, [this](LinePoint point) { return m_settled.contains(point); });
    Exchanges exchanges;
    // The last target is one end of every swap, while the draw narrows: 4 targets give 4 swaps,
    // drawn from the first 4, 3, 2 and 1. Without targets the loop does not run, so `back` is
    // never called on an empty list.
    for (auto range = static_cast<int32_t>(targets.size()); range > 0; --range) {
      exchanges.push_back({targets[static_cast<size_t>(SafeRandom::Instance().Next(range))], targets.back()});
    }
    ApplyQuietly(m_grid, exchanges, m_log);
    return targets;
  }

  LineGrid& m_grid;
  const LineGrid& m_atStart;
  Exchanges& m_log;
  std::set<LinePoint> m_settled;
};

}  // namespace

bool LineGrid::CanExchangePosition(const LineCellPositionExchangeInfo& exchangeInfo) const {
  return GetCell(exchangeInfo.Point1) && GetCell(exchangeInfo.Point2);
}

bool LineGrid::ExchangePosition(LineCellPositionExchangeInfo exchangeInfo, bool notifyChange) {
  if (!CanExchangePosition(exchangeInfo)) return false;
  if (notifyChange) OnBeforeCellExchangePos(*this, exchangeInfo);

  const auto [from, to] = exchangeInfo;
  // Holds both cells for the whole exchange, whatever the handlers do to the board.
  const Shared<LineCell> a = GetCell(from), b = GetCell(to);
  a->OnBeforePositionChanged(*a, to);
  b->OnBeforePositionChanged(*b, from);
  // Only the ids trade places; `Cells` is keyed by id and stays as it is. The layout changes
  // before either `LinePoint`, so whoever reacts to the new point already finds the cell there.
  std::swap(GridLayout(from.Row, from.Col), GridLayout(to.Row, to.Col));
  a->LinePoint.Set(to);
  b->LinePoint.Set(from);
  a->OnAfterPositionChanged(*a, from);
  b->OnAfterPositionChanged(*b, to);

  if (notifyChange) OnCellExchangePos(*this, exchangeInfo);
  return true;
}

void LineGrid::BatchExchangePosition(const Exchanges& exchangeInfos, bool notifyChangePos, bool notifyEveryChangePos) {
  // Filtered once up front, so the events before and after the batch carry the same list.
  Exchanges valid = exchangeInfos;
  std::erase_if(valid, [this](const auto& exchange) { return !CanExchangePosition(exchange); });
  if (notifyChangePos) OnBeforeCellsExchangePos(*this, valid);
  for (const auto& exchange : valid) ExchangePosition(exchange, notifyEveryChangePos);
  if (notifyChangePos) OnCellsExchangePos(*this, valid);
}

bool LineGrid::ChongLiePVP() {
  Exchanges exchanges;
  return ChongLiePVP(exchanges) && TryAndLog([&] { OnCellsExchangePos(*this, exchanges); });
}

bool LineGrid::ChongLiePVP(Exchanges& allExchangeInfos) {
  return TryAndLog([&] {
    Points points = PointsWhere([](const LineCell& cell) { return cell.IsDestroyable() && !cell.IsReservedPos; });
    Exchanges exchanges;
    // Each point in turn, from the last, is paired with one drawn from those still left, itself
    // included. Three points draw from 3, then 2, then 1, and a point drawn for itself stays where
    // it is.
    for (; !points.empty(); points.pop_back())
      exchanges.push_back({SafeRandom::Instance().Range(points), points.back()});
    ApplyQuietly(*this, exchanges, allExchangeInfos);
  });
}

bool LineGrid::ChongLiePVE(const LineGrid& lineGridAtStart) {
  Exchanges exchanges;
  ChongLiePVE(lineGridAtStart, exchanges);  // what it moved before a failure is announced all the same
  bool hasMove = false;
  const bool announced = TryAndLog([&] {
    // Looked up before the announcement, so handlers cannot affect it. If one of them throws, the
    // answer is still false.
    hasMove = !IsStalemate();
    OnCellsExchangePos(*this, exchanges);
  });
  return announced && hasMove;
}

bool LineGrid::ChongLiePVE(const LineGrid& lineGridAtStart, Exchanges& allExchangeInfos) {
  return TryAndLog([&] { PveReshuffle(*this, lineGridAtStart, allExchangeInfos).Run(); });
}

}  // namespace models
