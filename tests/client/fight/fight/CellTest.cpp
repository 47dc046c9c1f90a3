#include <gmock/gmock.h>

#include "client/fight/fight/board/CellItem.h"
#include "engine/scene/Frame.h"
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

// A log tells the hit points that it has left, as they change; a card whose define shows none tells none.
TEST_F(BoardCells, ALogTellsTheHitPointsThatItHasLeft) {
  const support::TestBoard board{"11"};
  std::vector<Ref<CellItem>> cells;
  for (int32_t column = 0; column < 2; ++column) {
    LineCell& cell = board.At(0, column);
    cell.DefineName.Set(column == 0 ? "10" : "1");
    cell.CardDefineName.Set(column == 0 ? "Card_Log" : "Face01");
    cell.MaxHP.Set(3);
    cell.HP.Set(3);
    cells.push_back(Instantiate("Views/Items/LineCell")->GetComponent<CellItem>());
    cells.back()->Init(board->GetCell(0, column), GameType::PVE);
    cells.back()->Place(2, column + 2, true, false);
  }
  const auto told = [&](int column) { return cells.at(column)->GetNode().Get("hp").AsInt(); };  // 0 tells none
  EXPECT_EQ(std::pair(told(0), told(1)), std::pair(3, 0));
  board.At(0, 0).HP.Set(1);
  board.At(0, 1).HP.Set(1);
  EXPECT_EQ(std::pair(told(0), told(1)), std::pair(1, 0));
}

// A concealed card shows its face while it is chosen, and hides it again once its define's delay has passed after it
// is let go; a thawed card looks as a plain one again.
TEST_F(BoardCells, AConcealedCardHidesAgainAndAThawedOneLeavesNoFrost) {
  const support::TestBoard board{"111"};
  for (int32_t column = 0; column < 3; ++column) board.At(0, column).CardDefineName.Set("Face01");
  LineCell& concealed = board.At(0, 1);
  concealed.DefineName.Set("29");  // hides again 1.2 s after it is let go
  concealed.State.Set(concealed.State() | LineCellState::ConcealCard);
  LineCell& frozen = board.At(0, 2);
  frozen.State.Set(frozen.State() | LineCellState::Frozen);
  std::vector<Ref<CellItem>> cells;
  for (int32_t column = 0; column < 3; ++column) {
    cells.push_back(Instantiate("Views/Items/LineCell")->GetComponent<CellItem>());
    cells.back()->Init(board->GetCell(0, column), GameType::PVE);
    cells.back()->Place(2, column + 2, true, false);
  }
  driver.Advance(0.5);
  const auto colourAt = [&](int column) { return driver.ColorAt(cells.at(column)->Position()).ToString(); };
  const std::string plain = colourAt(0), hidden = colourAt(1);
  ASSERT_NE(hidden, plain);
  ASSERT_NE(colourAt(2), plain);

  cells[1]->SetSelected();
  cells[1]->CancelSelected();
  driver.Advance(0.5);
  EXPECT_NE(colourAt(1), hidden) << "its face, for a while after it is let go";
  driver.Advance(1);
  EXPECT_EQ(colourAt(1), hidden);

  frozen.State.Set(frozen.State() & ~LineCellState::Frozen);
  driver.Advance(0.5);
  EXPECT_EQ(colourAt(2), plain);
}

// No shipped card turns, so this one is the test's own: two sprites of its transition and one that its atlas lacks.
struct TurningCells : support::ViewTest {
  TurningCells()
      : ViewTest({{"LineCardDefines.json", R"({"Card_Log": {"Icon": "Log", "SpriteAtlas": "SpriteAtlas/Pieces"},
          "Card_Hatching": {"Icon": "Face02", "SpriteAtlas": "SpriteAtlas/FacesFruit",
                            "TransitionSprites": ["Face13", "Face99", "Face16"]}})"}}) {}
};

// A card with a transition turns through its sprites, the first held twice as long, and rests on its icon, when a cell
// is shown with it and again when a cell takes it; a card without one shows its icon at once.
TEST_F(TurningCells, ACardTurnsThroughItsTransitionAndRestsOnItsIcon) {
  const support::TestBoard board{"11"};
  std::vector<Ref<CellItem>> cells;
  for (int32_t column = 0; column < 2; ++column) {
    LineCell& cell = board.At(0, column);
    cell.DefineName.Set("10");
    cell.CardDefineName.Set(column == 0 ? "Card_Hatching" : "Card_Log");
    cells.push_back(Instantiate("Views/Items/LineCell")->GetComponent<CellItem>());
    cells.back()->Init(board->GetCell(0, column), GameType::PVE);
    cells.back()->Place(2, column + 2, true, false);
  }
  const auto turns = [&](int column) {
    std::vector<std::string> shown{cells.at(column)->IconSprite().Name};
    for (int step = 0; step < 4; ++step) {
      driver.Step(6);
      shown.push_back(cells.at(column)->IconSprite().Name);
    }
    return shown;
  };
  EXPECT_THAT(turns(0), testing::ElementsAre("Face13", "Face13", "Face16", "Face02", "Face02"));
  EXPECT_EQ(cells[1]->IconSprite().Name, "Log");
  driver.Step(2);
  EXPECT_TRUE(engine::Frame::IsStill()) << "a face at rest looks at no frame";

  board.At(0, 1).CardDefineName.Set("Card_Hatching");
  EXPECT_THAT(turns(1), testing::ElementsAre("Face13", "Face13", "Face16", "Face02", "Face02"));
  LineCell& first = board.At(0, 0);
  first.CardDefineName.Set("Card_Log");
  EXPECT_EQ(cells[0]->IconSprite().Name, "Log");
  first.CardDefineName.Set("Card_Hatching");
  driver.Step(6);
  first.CardDefineName.Set("Card_Log");
  driver.Step(24);
  EXPECT_EQ(cells[0]->IconSprite().Name, "Log") << "a card that follows stops the transition";
}

}  // namespace
}  // namespace client
