#include <gtest/gtest.h>

#include "client/fight/fight/messages/LastStandRules.h"
#include "common/core/Format.h"
#include "support/models/TestBoard.h"

namespace client {
namespace {

// A board of 9 by 9, filled row by row: first the empty cells, then the blocks, then pieces.
std::vector<std::string> Board(int empty, int blocks) {
  std::string cells = std::string(empty, '.') + std::string(blocks, '#');
  cells.resize(81, 'a');
  std::vector<std::string> rows;
  for (size_t row = 0; row < 9; ++row) rows.push_back(cells.substr(row * 9, 9));
  return rows;
}

// The board is nearly full, and the danger shows, while it has fewer than 21 empty cells and fewer than 30 places
// without a piece that can be cleared.
TEST(LastStandRulesTest, TheBoardIsInDangerBelow21EmptyCellsAndBelow30PlacesWithoutAPiece) {
  struct Case {
    int Empty;
    int Blocks;
    bool Danger;
  };
  for (const auto& [empty, blocks, danger] : {Case{20, 5, true}, {21, 4, false}, {20, 9, true}, {20, 10, false}}) {
    SCOPED_TRACE(Format("{0} empty, {1} blocks", empty, blocks));
    const support::TestBoard board(Board(empty, blocks));
    EXPECT_EQ(IsInDanger(*board), danger);
  }
}

}  // namespace
}  // namespace client
