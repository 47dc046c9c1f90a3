/*
 * Plays a recorded fight through the replay view and checks what the viewer sees. The fixture
 * writes the recording by hand, as a list of records, hands it to a FightReplayPlayer and opens
 * the view on it; the driver's clock then brings one record per tick, so the number given to
 * PlayRecords says how far the fight has come. The view must rebuild the boards as its own, keep
 * the views of team mates on one grid, and clear up on a restart or on closing. A last test leaves
 * the spectators' view when there is no fight to watch.
 */
#include <gmock/gmock.h>

#include "appcore/account/PlayerManager.h"
#include "client/fight/fight/replay/FightReplayView.h"
#include "client/fight/settlement/views/ResultRoads.h"
#include "client/ui/Views.h"
#include "models/account/PlayerInfo.h"
#include "models/fight/context/LastStandModeFightContext.h"
#include "models/player/Player.h"
#include "support/client/ViewTest.h"
#include "support/models/TestBoard.h"
#include "views/Fight.h"

namespace client {
namespace {

using testing::ElementsAre;

constexpr int32_t Ann = 10001, Bea = 10002, Cid = 10003;  // Ann is the one signed in

// Two unions: Ann and Bea share the first board, Cid has the second. Faces are written as letters.
struct ReplayView : support::ViewTest {
  ReplayView() {
    SignIn();
    Dress(ours, 1);
    Dress(theirs, 2);
  }

  // Gives the board its id, and its letters real faces: a is the first.
  static void Dress(support::TestBoard& board, int64_t id) {
    // Call this once for each freshly drawn board: it reads the first letter of a cell's name and
    // writes the face over it, b becoming Face02, so a second call would take the F of Face for a
    // letter. The ids let a test tell one board of a union from the board that replaces it.
    board->SyncId.Set(id);
    for (const auto& [cellId, cell] : board->Cells)
      if (!cell->IsEmpty()) cell->CardDefineName.Set(Format("Face0{0}", cell->CardDefineName()[0] - 'a' + 1));
  }

  // The context type is a parameter because a last stand has a type of its own, while both types
  // take the same user, union and name.
  template <class Context = PVPFightContext>
  static Shared<Context> Fighter(int32_t userId, int32_t side, const char* name) {
    auto context = New<Context>();
    context->UserId.Set(userId);
    context->Union.Set(side);
    context->PlayerInfo = New<PlayerInfo>();
    context->PlayerInfo->NickName = name;
    return context;
  }

  static ReplayRecord Record(ReplayRecordType type) {
    ReplayRecord record;
    record.RecordType = type;
    return record;
  }

  // The mode decides which of the record's two lists of contexts is filled; the other stays empty,
  // so a view that reads the wrong list finds no players.
  ReplayRecord Entering(GameMode mode = GameMode::Fun) const {
    ReplayRecord record = Record(ReplayRecordType::PlayerEnterGame);
    record.Mode = mode;
    record.LineGridFileDefineName = "Board_Picnic";
    for (const auto& [userId, side, name] : {std::tuple(Ann, 1, "Ann"), {Bea, 1, "Bea"}, {Cid, 2, "Cid"}}) {
      if (mode == GameMode::LastStand) {
        record.LastStandModeFightContexts.push_back(Fighter<LastStandModeFightContext>(userId, side, name));
      } else {
        record.PVPFightContexts.push_back(Fighter(userId, side, name));
      }
    }
    return record;
  }

  static ReplayRecord Board(int32_t side, LineGrid& grid) {
    ReplayRecord record = Record(ReplayRecordType::InitChessboard);
    record.Union = side;
    // The record refers to the test's own grid and not to a copy, so a view that played on it
    // directly would change the recording.
    record.LineGrid = Share(&grid);
    return record;
  }

  // Ann links the two faces of the top row, and the bottom row's pieces are then swapped up.
  std::vector<ReplayRecord> Fight() const {
    // There are eleven records, and the tests count on their places: four to set up the fight, the
    // link as the fifth, two destroyed cells, the swaps as the eighth, two skills and the end.
    // Whoever adds or moves one must adjust the numbers given to PlayRecords and the place where a
    // test inserts a board.
    std::vector<ReplayRecord> records{Entering(), Board(1, *ours), Board(2, *theirs),
                                      Record(ReplayRecordType::FightStart)};
    ReplayRecord link = Record(ReplayRecordType::ConnectLineCell);
    // The link removes nothing by itself: after five records the board is still whole, and the two
    // CellDestroyed records that follow empty the cells.
    link.ConnectLineCellRecord = {Ann, 1, {{0, 0}, {0, 1}}, ours.At(0, 0).Id(), ours.At(0, 1).Id(), 3, 5};
    records.push_back(link);
    for (const int32_t col : {0, 1}) {
      ReplayRecord destroyed = Record(ReplayRecordType::CellDestroyed);
      destroyed.GridCellDestroyedInfo = {1, ours.At(0, col).Id()};
      records.push_back(destroyed);
    }
    ReplayRecord reshuffle = Record(ReplayRecordType::GridCellPosChanged);
    reshuffle.GridCellPosChangedInfo.Union = 1;
    // Positions are row, then column. The top row is empty by now, so swapping each lower piece
    // with the gap above it turns ".." over "ba" into "ba" over "..".
    reshuffle.GridCellPosChangedInfo.ExchangesInfo = {{{1, 0}, {0, 0}}, {{1, 1}, {0, 1}}};
    records.push_back(reshuffle);
    // The second skill is one that Ann uses on herself, and its line is expected to name no
    // target.
    for (const auto& [attacker, target, skill] : {std::tuple(Cid, Ann, "Freeze"), {Ann, Ann, "Compass"}}) {
      ReplayRecord fired = Record(ReplayRecordType::FireSkill);
      fired.FireSkillRecord = {attacker, target, skill};
      records.push_back(fired);
    }
    records.push_back(Record(ReplayRecordType::BattleOver));
    return records;
  }

  FightReplayView& Play(std::vector<ReplayRecord> records) {
    // The fixture keeps the player too, so that a test can still read its status after the view
    // has closed.
    replay = New<FightReplayPlayer>(1, std::move(records));
    OpenFightReplayView(replay);  // as the results open it
    FightReplayView& view = *UIViewManager::GetView<FightReplayView>();
    Settle();
    return view;
  }
  // Every record is due at once, and comes on a tick of its own.
  void PlayRecords(int count) { driver.Advance(count * FightReplayPlayer::TickInterval / 1000.0 + 0.05); }

  // Keyed by the player's name, and without the boards that no player has been given. The map is a
  // picture of the moment, so fetch it again after more records have played.
  std::map<std::string, Ref<OthersCellCheckerboard>> SmallBoards() const {
    std::map<std::string, Ref<OthersCellCheckerboard>> boards;
    for (const auto& board :
         UIViewManager::GetView(views::FightReplayView)->GetComponentsInChildren<OthersCellCheckerboard>())
      if (board->FightContext()) boards[board->FightContext().As<PVPFightContext>()->Nickname()] = board;
    return boards;
  }
  CellCheckerboard& MainBoard() const { return driver.Get<CellCheckerboard>("FightReplayView/myCheckerboard"); }
  std::vector<std::string> SkillLines() const { return driver.Texts("FightReplayView/skillFireRecordList"); }

  support::TestBoard ours{"ab", "ba"};
  support::TestBoard theirs{"cc", ".."};
  Shared<FightReplayPlayer> replay;
};

TEST_F(ReplayView, RebuildsTheFightOnItsOwnBoardsWhichTeamMatesShare) {
  FightReplayView& view = Play(Fight());
  // Exactly as many ticks as there are records, so the end of the battle has just been played.
  PlayRecords(11);

  ASSERT_EQ(view.LineGrids().size(), 2U);
  const Shared<LineGrid>& replayed = view.LineGrids().at(1);
  EXPECT_EQ(support::PictureOf(*replayed), "Face02Face01 ..");
  EXPECT_EQ(support::PictureOf(*ours), "Face01Face02 Face02Face01");  // the recording itself is left alone
  const auto boards = SmallBoards();
  ASSERT_EQ(boards.size(), 3U);
  // Comparing the pointers, not the pictures, shows that Ann's and Bea's views follow one grid;
  // two equal copies would drift apart with the next change.
  EXPECT_EQ(boards.at("Ann")->LineGrid(), replayed);
  EXPECT_EQ(boards.at("Bea")->LineGrid(), replayed);
  EXPECT_EQ(boards.at("Cid")->LineGrid(), view.LineGrids().at(2));

  // What the board views show has followed the swaps too.
  EXPECT_EQ(MainBoard().LineGrid(), replayed);
  EXPECT_EQ(driver.Get<Label>("FightReplayView/myTargetPlayerNickname").Text(), "Ann");
  // The item was made for the lower row and moved up with its piece, so its row and its cell's
  // face must both have followed the swap.
  const auto item = MainBoard().CellCtrller()->GetCellItemUI({0, 0});
  ASSERT_TRUE(item);
  EXPECT_EQ(item->GetNode().Get("row").AsInt(), 0);
  EXPECT_EQ(item->CellData()->CardDefineName(), "Face02");
  const std::string dabs = boards.at("Bea")->GetNode().Get("picture").AsNode()->Get("dabs").AsText();
  // The small board's picture has one sign for each cell, row by row: the last two are the emptied
  // lower row, and the first must hold a piece.
  EXPECT_EQ(dabs.substr(2), "..");
  EXPECT_NE(dabs[0], '.');

  EXPECT_THAT(SkillLines(), ElementsAre("Cid used Freeze on Ann", "Ann used Compass"));
  EXPECT_THAT(toasts, ElementsAre("That's the end of the replay."));
  EXPECT_FALSE(driver.Get<Toggle>("FightReplayView/playStatusBtn").IsOn());
  Photograph(views::FightReplayView);
}

TEST_F(ReplayView, PlayingAgainAfterTheEndStartsFromAClearView) {
  FightReplayView& view = Play(Fight());
  PlayRecords(12);
  EXPECT_EQ(replay->Status(), ReplayPlayerStatus::Stoped);
  const Shared<LineGrid> first = view.LineGrids().at(1);

  driver.Click("FightReplayView/playStatusBtn");
  // The view is cleared by the click itself, before a tick has brought the first record again;
  // otherwise the old boards and skill lines would mix with the new ones.
  EXPECT_TRUE(view.LineGrids().empty());
  EXPECT_TRUE(SkillLines().empty());
  PlayRecords(5);
  EXPECT_EQ(support::PictureOf(*view.LineGrids().at(1)), "Face01Face02 Face02Face01");
  driver.Click("FightReplayView/playStatusBtn");  // a pause keeps what is shown
  // Five ticks that must bring nothing while the replay is paused. Had they counted, the pieces
  // would be destroyed and swapped by now.
  PlayRecords(5);
  EXPECT_EQ(support::PictureOf(*view.LineGrids().at(1)), "Face01Face02 Face02Face01");
  driver.Click("FightReplayView/playStatusBtn");
  // Six records are left after the first five, so seven ticks reach the end. Two skill lines, not
  // four, show that those of the first run are gone.
  PlayRecords(7);
  EXPECT_EQ(support::PictureOf(*view.LineGrids().at(1)), "Face02Face01 ..");
  EXPECT_EQ(SkillLines().size(), 2U);
}

TEST_F(ReplayView, SpeedGoesFromOneToFour) {
  Play(Fight());
  const auto speed = [this] { return driver.Get<Label>("FightReplayView/playMultiple").Text(); };
  EXPECT_EQ(speed(), "x1");
  // The fourth click finds the speed at its upper limit and leaves it at x4.
  for (const char* shown : {"x2", "x3", "x4", "x4"}) {
    driver.Click("FightReplayView/faster");
    EXPECT_EQ(speed(), shown);
  }
  driver.Click("FightReplayView/slower");
  EXPECT_EQ(speed(), "x3");
}

TEST_F(ReplayView, AViewerWhoDidNotFightPicksTheBoardToFollow) {
  // The id must change before the view opens and plays, because the view looks for the signed-in
  // player among the fighters; 10009 is none of them, so no board is followed until one is
  // clicked.
  PlayerManager::MyPlayer()->UserId.Set(10009);
  FightReplayView& view = Play(Fight());
  PlayRecords(5);
  EXPECT_FALSE(MainBoard().LineGrid());
  EXPECT_TRUE(driver.Shows(Language::GetText("ReplayPickBoard")));

  driver.Click(SmallBoards().at("Cid"));
  EXPECT_EQ(MainBoard().LineGrid(), view.LineGrids().at(2));
  EXPECT_EQ(driver.Get<Label>("FightReplayView/myTargetPlayerNickname").Text(), "Cid");
}

TEST_F(ReplayView, ANewBoardOfAUnionReplacesTheOldOnEveryViewOfIt) {
  support::TestBoard next{"dd", "dd"};
  Dress(next, 3);
  std::vector<ReplayRecord> records = Fight();
  // Place 5 lies right after the link and before the destroyed cells, so the board is replaced in
  // the middle of the fight. That makes twelve records, and thirteen ticks play them through.
  records.insert(records.begin() + 5, Board(1, *next));
  FightReplayView& view = Play(std::move(records));
  PlayRecords(13);

  const Shared<LineGrid>& replayed = view.LineGrids().at(1);
  // The id 3 proves that the new board came in; the first board of this union had 1.
  EXPECT_EQ(replayed->Id(), 3);
  EXPECT_EQ(MainBoard().LineGrid(), replayed);
  EXPECT_EQ(SmallBoards().at("Bea")->LineGrid(), replayed);
  // Still one small board for each player: the new grid goes to the views that exist and adds
  // none.
  EXPECT_EQ(SmallBoards().size(), 3U);
}

TEST_F(ReplayView, ALastStandTakesItsOwnContexts) {
  std::vector<ReplayRecord> records = Fight();
  // Just the opening record differs; the boards that follow are the same in both modes.
  records.front() = Entering(GameMode::LastStand);
  Play(std::move(records));
  PlayRecords(4);
  EXPECT_EQ(SmallBoards().size(), 3U);
  EXPECT_EQ(driver.Get<Label>("FightReplayView/myTargetPlayerNickname").Text(), "Ann");
}

TEST_F(ReplayView, ClosingStopsThePlayerAndReturnsTheBoards) {
  FightReplayView& view = Play(Fight());
  // Six of the eleven records, so the player is still running when the view closes.
  PlayRecords(6);
  view.Close();
  Settle();
  EXPECT_EQ(replay->Status(), ReplayPlayerStatus::Stoped);
  EXPECT_TRUE(view.LineGrids().empty());
  // Time goes on after the closing: a player that still ticked would bring more records, and in
  // the end the toast that tells of the replay's end.
  PlayRecords(3);
  EXPECT_TRUE(toasts.empty());
}

using SpectateView = support::ViewTest;

TEST_F(SpectateView, AViewWhoseFightHasGoneCanStillBeLeft) {
  Open(views::UISpectateView);
  EXPECT_TRUE(driver.Shows(Language::GetText("SpectateNobody")));
  // Leaving asks for confirmation first, so the dialog must have settled before its button can be
  // clicked.
  driver.Click("UISpectateView/quit");
  Settle();
  driver.Click("UIConfirmDialogView/m_confirm");
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UISpectateView));
}

}  // namespace
}  // namespace client
