/*
 * Decides whether two cells match, and searches the grid for a path of at most three straight
 * segments between them. The `Check` overloads settle the pairing first, then empty `corners` and
 * pass the two positions to `TryLink`. That function tries the paths with at most one turn, and
 * after that walks outwards from the first cell and repeats the same attempt from each open cell
 * it reaches. A segment's own ends are left out of the line tests, because the pieces to be linked
 * may themselves be blocks; turning points are tested separately.
 */
#include "models/board/LinkChecker.h"

#include "models/board/BaseLineCellEntity.h"
#include "models/board/LineGrid.h"
#include "models/general/EC.h"

namespace models::LinkChecker {

namespace {

bool IsOpen(const LineGrid& grid, LinePoint point) { return !grid.CellAt(point).IsBlock(); }

bool IsOpenBetween(int32_t from, int32_t to, FunctionRef<bool(int32_t)> isOpen) {
  if (from == to) return true;
  // Both ends are excluded, in either order: 2 and 5 test 3 and 4, as do 5 and 2. Neighbours test
  // nothing and count as open.
  for (int32_t index = std::min(from, to) + 1; index < std::max(from, to); ++index) {
    if (!isOpen(index)) return false;
  }
  return true;
}

// Returns true so that it can close a chain of `&&`. It then runs only after every test has
// passed, and a failed attempt leaves `corners` as it was.
bool Append(Corners& corners, std::initializer_list<LinePoint> path) {
  corners.insert(corners.end(), path);
  return true;
}

bool TryOneTurnAtMost(const LineGrid& grid, LinePoint first, LinePoint second, Corners& corners) {
  if (first == second) return false;
  // Positions in one row or column are decided here, since no path with a single turn can join
  // them. If the line is blocked, only the walk in `TryLink` can find a way round.
  if (first.Row == second.Row) return HorizontalCheck(grid, first, second) && Append(corners, {first, second});
  if (first.Col == second.Col) return VerticalCheck(grid, first, second) && Append(corners, {first, second});

  // The corner goes first into both line tests, because they take the row or column from their
  // first point. From (1, 1) to (3, 4) the first corner is (3, 1), which needs row 2 of column 1
  // and columns 2 and 3 of row 3 open; the second is (1, 4).
  const auto turnsAt = [&](LinePoint corner, LinePoint inColumn, LinePoint inRow) {
    return IsOpen(grid, corner) && VerticalCheck(grid, corner, inColumn) && HorizontalCheck(grid, corner, inRow) &&
           Append(corners, {first, corner, second});
  };
  return turnsAt({second.Row, first.Col}, first, second) || turnsAt({first.Row, second.Col}, second, first);
}

}  // namespace

bool IsPair(const LineCell& startCell, const LineCell& endCell) {
  using enum LineCellConnectMethod;
  if (!startCell.Choosable() || !endCell.Choosable()) return false;
  const auto method = startCell.CellConnectMethod(), other = endCell.CellConnectMethod();
  if (method == None || other == None) return false;
  // `None` has been ruled out by now, so it wins over `Any`. `Any` pairs with every other method,
  // while the rest pair only with their own.
  if (method == Any || other == Any) return true;
  if (method != other) return false;

  const auto sameKind = [&] { return startCell.DefineName() == endCell.DefineName(); };
  const auto sameFace = [&] { return startCell.CardDefineName() == endCell.CardDefineName(); };
  if (method == OnlyDefineName) return sameKind();
  if (method == OnlyCardDefineName) return sameFace();
  return method == DefineNameAndCardDefineName && sameFace() && sameKind();
}

bool HorizontalCheck(const LineGrid& grid, LinePoint first, LinePoint second) {
  return IsOpenBetween(first.Col, second.Col, [&](int32_t col) { return IsOpen(grid, {first.Row, col}); });
}

bool VerticalCheck(const LineGrid& grid, LinePoint first, LinePoint second) {
  return IsOpenBetween(first.Row, second.Row, [&](int32_t row) { return IsOpen(grid, {row, first.Col}); });
}

bool TryLink(const LineGrid& grid, LinePoint first, LinePoint second, Corners& corners, int32_t lines) {
  if (!grid.Contains(first) || !grid.Contains(second) || first == second) return false;
  if (TryOneTurnAtMost(grid, first, second, corners)) return true;
  if (lines < MaxLines) return false;

  // `corners` may already hold points from the caller, so the place where this path begins is
  // remembered. It stays right through the loop, since failed attempts append nothing.
  const auto pathStart = std::ssize(corners);
  for (const LinePoint step : {Step::Left, Step::Right, Step::Down, Step::Up}) {
    // `Contains` must come before `IsOpen`, which looks up the cell. The walk ends at the first
    // block or at the edge, so the segment from `first` to `turn` is open throughout.
    for (LinePoint turn = first + step; grid.Contains(turn) && IsOpen(grid, turn); turn = turn + step) {
      if (!TryOneTurnAtMost(grid, turn, second, corners)) continue;
      // The attempt has appended the path from `turn` onwards, so the first cell goes in before
      // it. A path with two turns ends up as first, turn, corner, second.
      corners.insert(corners.begin() + pathStart, first);
      return true;
    }
  }
  return false;
}

bool Check(const LineGrid& grid, const Shared<LineCell>& startCell, const Shared<LineCell>& endCell, Corners& corners,
           int32_t lines) {
  if (!startCell || !endCell || !IsPair(*startCell, *endCell)) return false;
  corners.clear();
  return TryLink(grid, startCell->LinePoint(), endCell->LinePoint(), corners, lines);
}

bool Check(const LineGrid& grid, LinePoint startPoint, LinePoint endPoint, Corners& corners, int32_t lines) {
  return Check(grid, grid.GetCell(startPoint), grid.GetCell(endPoint), corners, lines);
}

bool Check(const LineGrid& grid, EntityIdPair pair, Corners& corners, int32_t lines) {
  return Check(grid, grid.GetCell(pair.StartCellId), grid.GetCell(pair.EndCellId), corners, lines);
}

int32_t Check(const LineGrid& grid, const BaseLineCellEntity* start, const BaseLineCellEntity* end, Corners& corners,
              int32_t lines) {
  if (!start || !end) return EC::ChosenCellNotExist;
  // For entities `CanConnectWith` takes the place of `IsPair`. Its failure code is passed on
  // unchanged, with `corners` still untouched.
  if (const int32_t code = start->CanConnectWith(*end); code != EC::Success) return code;
  corners.clear();
  const bool linked = TryLink(grid, start->LineCellData->LinePoint(), end->LineCellData->LinePoint(), corners, lines);
  return linked ? EC::Success : EC::PairCanNotBeConnect;
}

}  // namespace models::LinkChecker
