/*
 * Photographs each mode between players at three window sizes and checks that the board stays in
 * sight, that its cells rest in place and that it grows with the window. The suite runs once for
 * each Mode value: Begin enters the mode, a few links and a selection put the board in mid-play,
 * and the loop then resizes that same fight.
 */
#include <gmock/gmock.h>

#include "appcore/managers/play/ContestManager.h"
#include "client/ui/Views.h"
#include "journeys/support/FightJourney.h"
#include "views/Fight.h"

namespace client {
namespace {

struct Mode {
  const char* Name;
  const char* Map;  // empty for a contest
  // A reference, so the ViewName it is bound to must outlive the parameter.
  const ViewName& View;
};

// Every mode between players in mid-play, with rivals that move, at three window sizes.
struct PicturesJourney : support::FightJourney, testing::WithParamInterface<Mode> {
  static std::map<std::string, std::string> Tables() {
    auto tables = support::BriskFights("Board_Maze", 900);
    support::Patch(tables, "Misc.json", R"({"ContestReadyTime": 1})");
    support::Patch(tables, "Server/SocialTuning.json", R"({"ContestJoinInterval": 1, "ContestHintDuration": 1})");
    support::Patch(tables, "ChessboardDefines.json",
                   R"({"Rules_LastStand": {"EnableLastStandModeSpawnerTime": 60000}})");
    return tables;
  }
  PicturesJourney() : FightJourney(Tables()) {}

  void Begin(const Mode& mode) {
    // With a map the match is started directly; a contest is joined by registering, and its battle
    // is awaited.
    if (*mode.Map) return StartMatch(mode.Map, mode.View);
    ContestManager::Instance().RegisterContest("Contest_Clover");
    AwaitBattle(mode.View);
  }
};

TEST_P(PicturesJourney, EachModeFitsTheWindowAtAnySize) {
  const Mode& mode = GetParam();
  Play();
  Begin(mode);
  for (int pair = 0; pair < 4; ++pair) LinkPair();
  Tap(*FindMove()->StartCell);

  std::map<int, float> cellPixels;  // by the window's width
  for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2560, 1440}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    driver->Resize(width, height);
    driver->Advance(0.6);
    const Rect window = driver->Get("").WorldRect(), board = Board().GetNode().WorldRect();
    // The far corner is drawn in by one unit, so a board that ends exactly on the window's edge
    // still counts as inside.
    EXPECT_TRUE(window.Contains(board.Min) && window.Contains(board.Max - Vec2{1, 1})) << "the board is all in sight";
    const CellController& cells = *Board().CellCtrller();
    // Returns the coordinates of the cells that are astray, so that a failure names them.
    const auto misplaced = [&] {
      std::vector<std::string> cellsAway;
      for (const Ref<CellItem>& item : cells.ShownItems()) {
        const LinePoint point = item->CellData()->LinePoint();
        if ((item->Position() - cells.PositionOf(point)).Length() >= 1)
          cellsAway.push_back(Format("{0},{1}", point.Row, point.Col));
      }
      return cellsAway;
    };
    // A rival's power-up may shuffle the board at any moment: its cells glide for a moment, then rest.
    (void)driver->WaitUntil([&] { return misplaced().empty(); }, 2);
    // The result of the wait is dropped because this looks again and reports what is still out of
    // place.
    EXPECT_THAT(misplaced(), testing::IsEmpty()) << "each cell rests where its cell is";
    // Turns world units into pixels: an item 60 units wide in a window 1280 units wide, shown at
    // 2560 pixels, gives 120.
    cellPixels[width] =
        cells.ShownItems().at(0)->GetNode().WorldRect().Size().x * static_cast<float>(width) / window.Size().x;
    Photograph(Format("{0}-{1}x{2}", mode.Name, width, height));
  }
  // The width doubles, so about 2 is expected; 1.8 leaves room for margins and rounding.
  EXPECT_GT(cellPixels[2560], 1.8 * cellPixels[1280]) << "the board grows with the window";
}

// The last argument names each case after its Mode, so the names must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Modes, PicturesJourney,
                         testing::Values(Mode{"Solo", "Map_Fun_Solo_Props", views::UILinePVPFightView},
                                         Mode{"Team", "Map_Fun_3V3_Props", views::UILinePVPFightView},
                                         Mode{"LastStand", "Map_LastStand", views::UILastStandFightView},
                                         Mode{"Contest", "", views::LineContestFightView}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace client
