// The board's random choices of cells and pairs.

#include "common/random/SafeRandom.h"
#include "models/board/LineGrid.h"
#include "models/board/LinkChecker.h"

namespace models {

namespace {

using CellList = LineGrid::CellList;

// Takes the candidates by value, so removing each drawn cell changes only this copy and no cell is
// drawn twice. It stops at `count` or when `leaveAtLeast` candidates remain: with three
// candidates, a count of 5 and one to leave, it returns two.
CellList Draw(CellList candidates, int32_t count, size_t leaveAtLeast) {
  CellList drawn;
  for (; count > 0 && candidates.size() > leaveAtLeast; --count)
    drawn.push_back(SafeRandom::Instance().RangeAndRemove(candidates));
  return drawn;
}

// The step that leads anticlockwise round the square ring, from the position at that offset from its centre.
LinePoint StepAlongRing(LinePoint offset, int32_t ring) {
  // The strict comparisons give each corner to a single side, so the walk turns there and does not
  // stall. For ring 1 it goes from (-1, -1) down to (1, -1), right to (1, 1), up to (-1, 1) and
  // left to its start, in eight steps.
  if (offset.Col == -ring && offset.Row < ring) return Step::Down;
  if (offset.Row == ring && offset.Col < ring) return Step::Right;
  if (offset.Col == ring && offset.Row > -ring) return Step::Up;
  return Step::Left;
}

}  // namespace

CellList LineGrid::RandomEmptyCells(int32_t count) const {
  return Draw(CellsWhere([](const LineCell& cell) { return cell.IsEmpty() && !cell.IsReservedPos; }), count, 0);
}

Shared<LineCell> LineGrid::RandomDestroyableCell() const {
  const CellList pieces = CellsWhere([](const LineCell& cell) { return cell.IsDestroyable(); });
  return pieces.empty() ? nullptr : SafeRandom::Instance().Range(pieces);
}

bool LineGrid::IsValidEmptyLineCell(LinePoint pos) const {
  const auto cell = GetCell(pos);
  // A position that yields no cell counts as not valid, so callers may probe beyond the board.
  return cell && cell->IsEmpty() && !cell->IsReservedPos;
}

LinePoint LineGrid::RandomNearLinePoint(LinePoint center, int32_t distance) {
  const int32_t row = SafeRandom::Instance().Next(-distance, distance + 1);
  int32_t col = SafeRandom::Instance().Next(-distance, distance + 1);
  // A row offset short of the ring's top or bottom leaves only the two side columns, so the column
  // is pushed out to one of them. At distance 2, offset (1, 0) becomes (1, -2), while (2, 0) is on
  // the ring already and stays.
  if (std::abs(row) != distance) col = col <= 0 ? -distance : distance;
  return center + LinePoint{row, col};
}

Shared<LineCell> LineGrid::RandomNearEmptyCell(LinePoint center) const {
  const int32_t lastRing = std::max(GridLayout.Rows(), GridLayout.Columns()) + 1;
  for (int32_t ring = 1; ring <= lastRing; ++ring) {
    // Rings are tried from the nearest outwards, and each is walked once round from a random
    // position, so the nearest ring with a free cell wins.
    const LinePoint start = RandomNearLinePoint(center, ring);
    LinePoint point = start;
    do {
      if (IsValidEmptyLineCell(point)) return GetCell(point);
      point = point + StepAlongRing(point - center, ring);
    } while (point != start);
  }
  return nullptr;
}

CellList LineGrid::RandomExchangeableDestroyableCells(int32_t count, const LineCell& exclude) const {
  const auto isCandidate = [&](const LineCell& cell) {
    return cell.Id() != exclude.Id() && cell.IsDestroyable() && !cell.IsReservedPos;
  };
  // One candidate is left undrawn: four candidates and a count of 4 give three cells.
  return Draw(CellsWhere(isCandidate), count, 1);
}

LineGrid::PairList LineGrid::RandomPair(int32_t pair) const {
  CellList pieces = CellsWhere([](const LineCell& cell) { return cell.IsDestroyable(); });
  PairList pairs;
  while (std::ssize(pairs) < pair && pieces.size() >= 2) {
    // Each start leaves the list for good, with or without a partner, so the list shrinks on every
    // pass and the loop ends. The result may hold fewer pairs than asked for, and no cell occurs
    // in two of them. Only the pairing rule is applied here, not whether a path exists.
    const Shared<LineCell> start = SafeRandom::Instance().RangeAndRemove(pieces);
    const auto end = std::find_if(pieces.begin(), pieces.end(),
                                  [&](const auto& cell) { return LinkChecker::IsPair(*start, *cell); });
    if (end == pieces.end()) continue;
    pairs.push_back({start, *end});
    pieces.erase(end);
  }
  return pairs;
}

LineGrid::PairList LineGrid::RandomTargetDestroyableCellPair(const Shared<LineCell>& targetCell,
                                                             int32_t pairCount) const {
  CellList matches = CellsWhere(
      [&](const LineCell& cell) { return cell.Id() != targetCell->Id() && LinkChecker::IsPair(*targetCell, cell); });
  // With the target in front, taking the list two by two puts the target in the first pair.
  // Matches a, b and c with a count of 2 give (target, a) and (b, c); a last cell without a
  // neighbour is left out, and no match at all gives no pairs.
  matches.insert(matches.begin(), targetCell);
  PairList pairs;
  for (size_t next = 0; next + 1 < matches.size() && std::ssize(pairs) < pairCount; next += 2) {
    pairs.push_back({matches[next], matches[next + 1]});
  }
  return pairs;
}

}  // namespace models
