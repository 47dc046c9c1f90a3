// The search for moves. It runs after every link, so it does not ask `LinkChecker` about each pair of cells: it floods
// the board once from each cell, and looks only at the cells that a path can reach.

#include <array>

#include "models/board/LineGrid.h"
#include "models/board/LinkChecker.h"

namespace models {

namespace {

// A flat copy of a board, with a wall of missing cells around it. Positions are indices into that copy.
class MoveFinder {
 public:
  explicit MoveFinder(const LineGrid& grid) {
    const LineGrid::Points points = grid.PointsWhere([](const LineCell&) { return true; });
    if (points.empty()) return;
    m_width = grid.ColCount() + 2;
    m_squares.resize(static_cast<size_t>(m_width) * static_cast<size_t>(grid.RowCount() + 2));
    for (const LinePoint point : points) {
      LineCell& cell = grid.CellAt(point);
      At((point.Row + 1) * m_width + point.Col + 1) = {&cell, !cell.IsBlock()};
    }
  }

  int32_t Size() const { return static_cast<int32_t>(m_squares.size()); }
  LineCell* CellAt(int32_t position) { return At(position).Cell; }

  // The first cell after the start that can be linked with it, if any.
  LineCell* FirstPartner(int32_t start) {
    m_start = start;
    m_partner = Size();
    m_corners.assign(1, start);
    size_t next = 0;
    for (int32_t segment = 0; segment < LinkChecker::MaxLines; ++segment) {
      for (const size_t end = m_corners.size(); next < end; ++next) {
        Sweep(m_corners[next], Axis::Row);
        Sweep(m_corners[next], Axis::Column);
      }
    }
    return m_partner < Size() ? CellAt(m_partner) : nullptr;
  }

 private:
  enum class Axis { Row, Column };

  struct Square {
    LineCell* Cell = nullptr;
    bool Open = false;
    std::array<int32_t, 2> SweptFrom{};  // for each axis, the latest start whose flood ran through here
  };

  Square& At(int32_t position) { return m_squares[static_cast<size_t>(position)]; }

  void Sweep(int32_t from, Axis axis) {
    const auto side = static_cast<size_t>(axis);
    if (std::exchange(At(from).SweptFrom[side], m_start) == m_start) return;
    const int32_t stride = axis == Axis::Row ? 1 : m_width;
    for (const int32_t step : {-stride, stride}) {
      for (int32_t position = from + step;; position += step) {
        Consider(position);
        if (!At(position).Open) break;
        At(position).SweptFrom[side] = m_start;
        m_corners.push_back(position);
      }
    }
  }

  void Consider(int32_t position) {
    if (position <= m_start || position >= m_partner || !CellAt(position)) return;
    if (LinkChecker::IsPair(*CellAt(m_start), *CellAt(position))) m_partner = position;
  }

  std::vector<Square> m_squares;
  std::vector<int32_t> m_corners;  // where a path may turn, in the order of the segments that it takes to get there
  int32_t m_width = 0;
  int32_t m_start = 0;
  int32_t m_partner = 0;
};

}  // namespace

bool LineGrid::DetectConnectCellPair(int32_t pair, PairList* pairs) const {
  if (pair >= 2 && !pairs) return false;
  if (pairs) pairs->clear();
  const auto isRecordedEnd = [&](const LineCell* cell) {
    return pairs &&
           std::any_of(pairs->begin(), pairs->end(), [&](const LineCellPair& found) { return found.EndCell == cell; });
  };

  MoveFinder finder(*this);
  int32_t count = 0;
  for (int32_t position = 0; position < finder.Size(); ++position) {
    LineCell* start = finder.CellAt(position);
    if (!start || !start->Choosable() || isRecordedEnd(start)) continue;
    LineCell* end = finder.FirstPartner(position);
    if (!end) continue;
    if (pairs) pairs->push_back({Share(start), Share(end)});
    if (++count == pair) return true;
  }
  return false;
}

}  // namespace models
