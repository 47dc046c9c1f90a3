#pragma once

#include <vector>

#include "models/board/EntityIdPair.h"
#include "models/board/LineCell.h"

namespace models {

class BaseLineCellEntity;
class LineGrid;

// Whether two cells may be cleared together. Paths never leave the board; a position without a cell throws.
namespace LinkChecker {

// A path: the first cell's position, up to two turns, the second cell's position.
using Corners = std::vector<LinePoint>;

// The straight segments that a link may have.
inline constexpr int32_t MaxLines = 3;

bool IsPair(const LineCell& startCell, const LineCell& endCell);

// Whether nothing blocks strictly between the two, along the first one's row or column.
bool HorizontalCheck(const LineGrid& grid, LinePoint first, LinePoint second);
bool VerticalCheck(const LineGrid& grid, LinePoint first, LinePoint second);

// Appends the first path that it finds: straight, with one turn, then setting out left, right, down and up.
bool TryLink(const LineGrid& grid, LinePoint first, LinePoint second, Corners& corners, int32_t lines = MaxLines);

// The pairing rule, then the path. `corners` is touched only when the cells pair.
bool Check(const LineGrid& grid, const Shared<LineCell>& startCell, const Shared<LineCell>& endCell, Corners& corners,
           int32_t lines = MaxLines);
bool Check(const LineGrid& grid, LinePoint startPoint, LinePoint endPoint, Corners& corners, int32_t lines = MaxLines);
bool Check(const LineGrid& grid, EntityIdPair pair, Corners& corners, int32_t lines = MaxLines);
// Returns an `EC` code.
int32_t Check(const LineGrid& grid, const BaseLineCellEntity* start, const BaseLineCellEntity* end, Corners& corners,
              int32_t lines = MaxLines);

}  // namespace LinkChecker
}  // namespace models
