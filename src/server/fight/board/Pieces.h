#pragma once

#include "common/random/Random.h"
#include "models/board/LineGrid.h"
#include "models/data/boards/ChessboardDefine.h"

// What a kind of cell means for a cell on the server's boards.
namespace server::Pieces {

// Makes the cell a fresh one of that kind. The state comes last, because clients draw the piece when it changes.
void Become(LineCell& cell, const std::string& kind, const std::string& face);
// Gives each cell of a new board its kind's values, and a face. Every face comes in pairs.
void Deal(LineGrid& grid, const ChessboardDefine& rules, Random& random);

// Equal for pieces that pair, whether or not they can be chosen now; empty for a cell that pairs with nothing.
std::string MatchKey(const LineCell& cell);
// Whether the piece pairs by a face that it was dealt.
bool WearsDealtFace(const LineCell& cell);
std::vector<int64_t> IdsOf(const LineGrid::CellList& cells);

}  // namespace server::Pieces
