#include "client/fight/fight/board/CellItem.h"
#include "support/client/ViewTest.h"
#include "support/models/TestBoard.h"

namespace client {
namespace {

using BoardCells = support::ViewTest;

// A cell's marks and ground as the player sees them: a plain card, a frozen one, a concealed one, one with hit points,
// and an empty river cell, side by side.
TEST_F(BoardCells, ShowTheirMarksAndTheirGround) {
  const support::TestBoard board{"11111"};
  for (int32_t column = 0; column < 4; ++column) board.At(0, column).CardDefineName.Set("Face01");
  board.At(0, 1).State.Set(board.At(0, 1).State() | LineCellState::Frozen);
  board.At(0, 2).State.Set(board.At(0, 2).State() | LineCellState::ConcealCard);
  LineCell& log = board.At(0, 3);
  log.DefineName.Set("10");
  log.CardDefineName.Set("Card_Log");
  log.MaxHP.Set(2);
  log.HP.Set(2);
  LineCell& river = board.At(0, 4);
  river.Terrain.Set(Terrain::River);
  river.State.Set(LineCellState::Destroyed);

  std::vector<Ref<CellItem>> cells;
  for (int32_t column = 0; column < 5; ++column) {
    cells.push_back(Instantiate("Views/Items/LineCell")->GetComponent<CellItem>());
    cells.back()->Init(board->GetCell(0, column), GameType::PVE);
    cells.back()->Place(2, column + 2, true, false);
  }
  driver.Advance(0.5);
  driver.Photograph("BoardCells");

  const auto colourAt = [&](int column) { return driver.ColorAt(cells.at(column)->Position()).ToString(); };
  EXPECT_EQ(colourAt(4), "#4F8FE0FF") << "an empty river cell shows its water";
  EXPECT_NE(colourAt(2), colourAt(0)) << "a concealed card hides its face";
  EXPECT_NE(colourAt(1), colourAt(0)) << "a frozen card is tinted and faded";
}

}  // namespace
}  // namespace client
