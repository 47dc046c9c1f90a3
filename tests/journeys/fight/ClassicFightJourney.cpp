/*
 * Plays whole matches on the classic board through the test driver and checks the fight model
 * against what the screen shows. The derived fixtures differ in the overrides they pass to the
 * base constructor, which pick the board and the pace of the robots. A test calls Play and then
 * starts a match before it uses Fight() or Board(), since both speak of the running fight. Links
 * are made by tapping cells, by LinkPair and ClearBoard, or straight on the fight, and waits poll
 * a condition because the server answers in its own time.
 */
#include <gmock/gmock.h>

#include "appcore/fight/FightManager.h"
#include "appcore/managers/play/FightMatchManager.h"
#include "client/ui/Views.h"
#include "journeys/support/FightJourney.h"
#include "views/Common.h"
#include "views/Fight.h"

namespace client {
namespace {

const client::ViewName& View = views::UILinePVPFightView;

// Inherits the constructors, so that a derived fixture can hand its own overrides through to
// FightJourney.
struct ClassicFightJourney : support::FightJourney {
  using FightJourney::FightJourney;

  // Counts pieces, not pairs, so one link adds 2. The lookup throws for a side that has no team.
  static int32_t Cleared(int32_t side) { return Fight().FightTeams().at(side)->TotalDestroyedPieceCount(); }
  // The most that any other side has cleared.
  static int32_t LeadersCleared() {
    int32_t most = 0;
    for (const auto& [side, team] : Fight().FightTeams()) {
      if (side != Fight().MyContext()->Union()) most = std::max(most, team->TotalDestroyedPieceCount());
    }
    return most;
  }
};

// Two matches run on one view: the first is left during its introduction, the second is played to
// the win. The link counter would show a handler that the first one left behind.
TEST_F(ClassicFightJourney, ASoloFightIsWonByClickingAfterAnEscapeOnTheSameView) {
  Play();
  FightMatchManager::Instance().StartQuickMatch("Map_Fun_Solo");
  AwaitView(View);
  AwaitText("You play on");
  Photograph("UILinePVPFightView-opening");
  const auto& myName = *driver->Get("UILinePVPFightView/_myStatus/_nicknameLabel").GetComponentInChildren<Label>();
  EXPECT_FALSE(myName.GetNode().Get("truncated").AsBool()) << myName.Text();
  Escape();

  StartMatch("Map_Fun_Solo");
  // FindMove returns an optional, so dereferencing it relies on the board still having a move.
  const LineCellPair move = *FindMove();
  Tap(*move.StartCell);
  EXPECT_TRUE(Looks(*move.StartCell, "selected"));
  int links = 0;
  // Counts every update but checks only the first, which is the link made by hand below. At that
  // moment the line is drawn while the model still holds all 48 pieces.
  Board().OnUpdateCombEvent.Add(this, [&] {
    if (++links > 1) return;
    EXPECT_FALSE(Looks(*move.StartCell, "filled") || Looks(*move.EndCell, "filled"));
    EXPECT_EQ(Fight().MyLineGrid()->DestroyableCellsCount(), 48) << "the server has yet to answer";
  });
  // Press and release are split, so that the check between them shows the link is made by the
  // press itself, within the call.
  driver->Press(Board().CellCtrller()->PositionOf(move.EndCell->LinePoint()));
  EXPECT_EQ(links, 1);
  driver->Release();

  // The answer to that link leaves a new selection alone; a pair that does not match moves it on.
  const auto pieces = Board().LineGrid()->CellsWhere([](const LineCell& cell) { return cell.Choosable(); });
  // The search result is dereferenced without a look at the end, so the board must hold at least
  // two kinds of piece.
  const auto unlike =
      *std::ranges::find_if(pieces, [&](const auto& cell) { return !LinkChecker::IsPair(*cell, *pieces[0]); });
  Tap(*pieces[0]);
  // Raises the fight's event by hand, so that the answer comes at a known moment, with a new piece
  // already selected.
  Fight().OnConnectLineCell(Fight(), 0);
  EXPECT_TRUE(Looks(*pieces[0], "selected"));
  Tap(*unlike);
  EXPECT_TRUE(Looks(*unlike, "selected") && !Looks(*pieces[0], "selected"));
  // Joining a cell to itself must not count as a link, or the total below would pass 24.
  Board().CellCtrller()->DoConnectCell(*unlike, *unlike);

  ClearBoard();
  // 48 pieces make 24 pairs: one linked by hand above and 23 by ClearBoard.
  EXPECT_EQ(links, 24) << "each link is drawn once";
  AwaitText("You win!");
  Photograph("UILinePVPFightView-won");
}

// Robots that link at every tick of the server, and a short final phase once one of them has finished.
struct QuickRivalsJourney : ClassicFightJourney {
  // The second argument is the time between a robot's links in milliseconds.
  QuickRivalsJourney() : ClassicFightJourney(support::BriskFights("Board_Picnic", 1, R"({"SeriousDuration": 1500})")) {}
};

TEST_F(QuickRivalsJourney, ASoloFightIsLostByClickingBehindAQuickerRival) {
  Play();
  StartMatch("Map_Fun_Solo");
  const int32_t mine = Fight().MyContext()->Union();
  bool risen = false;  // a rival's "Combo n/max" over its small board
  // A link clears 2 pieces and is made only when the leader is at least 4 ahead, so the player
  // stays behind. From 0 he waits for the leader's 4, links to reach 2, then waits for 6.
  while (!IsBattleOver()) {
    // A pair whenever the leader is two pairs ahead, so the player is always behind.
    Await([&] { return IsBattleOver() || LeadersCleared() >= Cleared(mine) + 4; }, "the leader to move on");
    // The text comes and goes, so it is looked for on each pass and a single sighting is kept.
    for (const std::string& text : driver->Texts())
      risen |= text.starts_with("Combo ") && text.find('/') != std::string::npos;
    LinkPair();
  }
  EXPECT_TRUE(risen);
  AwaitText("Good game!");
  EXPECT_GT(Cleared(mine), 0);
  EXPECT_LT(Cleared(mine), LeadersCleared());
  Photograph("UILinePVPFightView-lost");
}

// Robots that clear a pair a second, so that the player can take the lead and lose it again.
struct LeadJourney : ClassicFightJourney {
  LeadJourney() : ClassicFightJourney(support::BriskFights("Board_Maze", 1000)) {}
};

TEST_F(LeadJourney, TheOwnLeadersFrameGoesWithTheLead) {
  Play();
  StartMatch("Map_Fun_Solo");
  const auto& view = dynamic_cast<const BaseLineFightView&>(*UIViewManager::GetView(View));
  // Reads the view's own property for one user; 0 means that no frame is shown.
  const auto frameOf = [&](int32_t userId) { return view.TrgGetPlayerStatus(userId)->Get("rankFrame").AsInt(); };
  // The status is found by user, the team by side, so both keys are needed.
  const int32_t me = Fight().MyContext()->UserId(), mine = Fight().MyContext()->Union();
  Await([&] { return Fight().FightDurationSeconds() > 10; }, "the quiet seconds", 20);
  while (Cleared(mine) < LeadersCleared() + 16) LinkPair();
  // A lead of 16 pieces is 8 pairs, about eight seconds of a robot's linking, which gives the
  // frame time to appear.
  Await([&] { return frameOf(me) > 0; }, "the leader's frame", 10);

  Await([&] { return LeadersCleared() > Cleared(mine); }, "a rival to take the lead", 30);
  // The model changes first; one step lets the view follow before the frame is read.
  driver->Step();
  EXPECT_EQ(frameOf(me), 0);
}

struct RiverFightJourney : ClassicFightJourney {
  RiverFightJourney() : ClassicFightJourney(support::BriskFights("Board_River", 1200)) {}
};

TEST_F(RiverFightJourney, ATeamPlaysOneBoardWhoseViewsFollowTheRiverAndTheWindow) {
  Play();
  StartMatch("Map_Fun_3V3");
  // Keeps the cell itself, not its coordinates: the river carries the cell along, so its LinePoint
  // changes while this reference still follows it.
  const auto rider = Board().LineGrid()->GetCell(3, 3);
  // These links go straight to the fight and past the screen. Both lookups run before the call
  // changes anything, so they describe the same move.
  for (int count = 0; count < 4; ++count) Fight().ConnectLineCell(*FindMove()->StartCell, *FindMove()->EndCell);
  Await([&] { return rider->LinePoint() != LinePoint{3, 3}; }, "the river to flow");
  driver->Advance(0.4);
  driver->Photograph("UILinePVPFightView-team");
  driver->Resize(1024, 768);
  // The river flows on the server's clock, so on a slow machine it may have flowed again meanwhile: the rider comes to
  // rest where the new window puts its cell.
  const auto atRest = [&] {
    const CellController& cells = *Board().CellCtrller();
    // Compares where the piece is drawn with where its present cell belongs, and accepts less than
    // one unit between them.
    return (cells.GetCellItemUI(rider->LinePoint())->Position() - cells.PositionOf(rider->LinePoint())).Length() < 1;
  };
  Await(atRest, "the rider at rest in its cell");
  // The condition does the playing: each poll links one pair if there is one. The move is looked
  // up afresh each time, because teammates change the same board.
  Await([&] {
    if (const auto move = FindMove()) {
      Tap(*move->StartCell);
      Tap(*move->EndCell);
    }
    return driver->Shows("You win!");
  });
}

struct WideFightJourney : ClassicFightJourney {
  WideFightJourney() : ClassicFightJourney(support::BriskFights("Board_Islands")) {}
};

TEST_F(WideFightJourney, SubfieldsSwitchByKeyAndByTabAndASelectionCarriesOver) {
  Play();
  StartMatch("Map_Fun_Solo");
  const CellController& cells = *Board().CellCtrller();
  // A cell outside the visible sub-field has no item on the screen yet.
  EXPECT_FALSE(cells.GetCellItemUI({3, 11}));
  const auto picked = Board().LineGrid()->GetCell(3, 8);
  driver->ClickAt({0, 340});  // closes the bubble
  driver->Advance(0.5);
  Tap(*picked);
  driver->PressKey(Key::W);
  Await([&] { return cells.IsInWindow({3, 11}); }, "the second sub-field");
  // The bubble stands in for the selected piece while that piece is out of sight, and has to go
  // when its sub-field returns.
  AwaitNode("pieceSelectorBubble");
  Photograph("UILinePVPFightView-subfield");
  Click("_subfieldCtrllerPnl/first");
  Await([&] { return cells.IsInWindow({3, 8}); }, "the first sub-field");
  EXPECT_TRUE(Looks(*picked, "selected"));
  EXPECT_FALSE(driver->Find("pieceSelectorBubble"));
}

struct LayoutsFightJourney : ClassicFightJourney {
  LayoutsFightJourney() : ClassicFightJourney(support::BriskFights("Board_Moon", 4000)) {}
};

// The next layout takes the board's place at once, under the same frame, with the rest of the screen as it was.
TEST_F(LayoutsFightJourney, LayoutsArePlayedOneAfterAnother) {
  Play();
  StartMatch("Map_Fun_Solo");
  int32_t shown = 0;
  // The checks run in the same pass that sees the index change, so layout 2 is still checked
  // before the loop ends.
  while (Fight().FightTeams().at(1)->LayoutIndex() < 2) {
    LinkPair();
    if (Fight().FightTeams().at(1)->LayoutIndex() == shown) continue;
    shown = Fight().FightTeams().at(1)->LayoutIndex();
    driver->Step(1);
    EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIEffectSceneView)) << "layout " << shown;
    // The board has to show the fight's present grid, not the one just finished.
    EXPECT_EQ(Board().LineGrid(), Fight().ShownLineGridOf(1)) << "layout " << shown;
  }
  for (int count = 0; count < 4; ++count) LinkPair();
  driver->Step(3);
  driver->Photograph(View);
  ClearBoard();
  AwaitText("You win!");
}

struct TideFightJourney : ClassicFightJourney {
  // Static because it runs to build the base constructor's argument, before the fixture exists.
  static std::map<std::string, std::string> WithEarlyTide() {
    auto overrides = support::BriskFights("Board_Beach");
    support::Patch(overrides, "Boards/Versus/Beach.json", R"({"Tide": {"FLowInterval": 4000}})");
    return overrides;
  }
  TideFightJourney() : ClassicFightJourney(WithEarlyTide()) {}
};

TEST_F(TideFightJourney, TheTideTakesASelectionAndARestartedClientPlaysOn) {
  Play();
  StartMatch("Map_Fun_Solo");
  LinkPair();
  // The cell is held across ebb and flood: it can be tapped only while it is choosable, and the
  // returning tide must then drop its selection.
  const auto flooded = Board().LineGrid()->GetCell(6, 6);
  Await([&] { return flooded->Choosable(); }, "the ebb");
  Tap(*flooded);
  Await([&] { return Looks(*flooded, "tide"); }, "the tide");
  EXPECT_FALSE(Looks(*flooded, "selected"));
  Board().LineGrid()->GetCell(4, 4)->Freeze();  // for the picture
  Photograph("UILinePVPFightView-tide");

  // Taken before the client exits. The restarted client must show this same number, and 2 fewer
  // after one more pair.
  const int32_t left = Board().LineGrid()->DestroyableCellsCount();
  Exit();
  Launch();
  AwaitView(View);
  EXPECT_TRUE(driver->Shows(Format("{0} left", left)));
  LinkPair();
  EXPECT_TRUE(driver->Shows(Format("{0} left", left - 2)));
}

}  // namespace
}  // namespace client
