#include <gmock/gmock.h>
#include "client/screens/lobby/GameModes.h"

#include "appcore/fight/FightManager.h"
#include "appcore/fight/replay/FightReplayPlayer.h"
#include "appcore/managers/play/RoomManager.h"
#include "client/fight/fight/FightTexts.h"
#include "client/fight/fight/board/OthersCellCheckerboard.h"
#include "client/fight/fight/replay/FightReplayView.h"
#include "client/fight/settlement/SettlementTexts.h"
#include "client/ui/Views.h"
#include "journeys/support/FightJourney.h"
#include "views/Fight.h"
#include "views/Lobby.h"
#include "views/Room.h"
#include "views/Settlement.h"

namespace client {
namespace {

using namespace PVPFightStateId;

// The moon is three boards in a row, so a replay of it changes boards too.
struct WatchJourney : support::FightJourney {
  explicit WatchJourney(const std::map<std::string, std::string>& overrides = support::BriskFights("Board_Moon"))
      : FightJourney(overrides) {}

  // Each board view of a cell shows it where it is now, and as it is now.
  static void ExpectViewsFollow(const CellCheckerboard& board) {
    ASSERT_TRUE(board.LineGrid());
    for (const auto& item : board.CellCtrller()->ShownItems()) {
      const LineCell& cell = *item->CellData();
      EXPECT_EQ(item->GetNode().Get("filled").AsBool(), !cell.IsEmpty()) << cell.Id();
      EXPECT_EQ(item->GetNode().Get("row").AsInt(), cell.LinePoint().Row) << cell.Id();
    }
  }

  static std::string NameOf(const CellCheckerboard& board) {
    return board.FightContext().As<PVPFightContext>()->Nickname();
  }

  // The small boards of the view, by their players' names.
  static std::map<std::string, Ref<OthersCellCheckerboard>> SmallBoardsOf(const std::string& view) {
    std::map<std::string, Ref<OthersCellCheckerboard>> boards;
    for (const auto& board :
         UIViewManager::GetView(ViewName::Find(view).value())->GetComponentsInChildren<OthersCellCheckerboard>())
      if (board->FightContext()) boards[NameOf(*board)] = board;
    return boards;
  }

  CellCheckerboard& MainBoardOf(const std::string& view) const {
    return driver->Get<CellCheckerboard>(view + "/myCheckerboard");
  }

  // Keeps the fight's last boards, by union, on the way.
  void ReachThePersonalResult() {
    AwaitView(views::UISoloModeMVPSettlementView);
    for (const auto& [side, grid] : Fight().LineGrids()) lastBoards[side] = support::DescribeBoard(*grid);
    Click("UISoloModeMVPSettlementView/continue");
    AwaitView(views::UITakePVPDropPointView);
    Click("UITakePVPDropPointView/continue");
    AwaitView(views::UIFunModePersonalFightResultView);
  }

  // Held here too, since the view lets its player go as it closes.
  Shared<FightReplayPlayer> OpenReplay() {
    Open("UIFunModePersonalFightResultView/replay", views::FightReplayView);
    return UIViewManager::GetView<FightReplayView>()->Player();
  }

  std::map<int32_t, std::string> lastBoards;
};

TEST_F(WatchJourney, AReplayPlaysTheFightToItsLastBoardsAtAnySpeedAndOnAnyBoard) {
  Play();
  StartMatch("Map_Fun_Solo");
  const std::string me = Fight().MyContext().As<PVPFightContext>()->Nickname();
  ClearBoard();
  ReachThePersonalResult();

  // Left half-way, a replay ends cleanly, and plays from its start the next time.
  const Shared<FightReplayPlayer> first = OpenReplay();
  Await([&] { return !!MainBoardOf(views::FightReplayView).LineGrid(); }, "the own board");
  Shut(views::FightReplayView);
  EXPECT_EQ(first->Status(), ReplayPlayerStatus::Stoped);
  AwaitView(views::UIFunModePersonalFightResultView);

  FightReplayPlayer& replay = *OpenReplay();
  std::map<int32_t, int> boardsDealt;
  replay.OnTick.Add(this, [&](const ReplayRecord& record) {
    if (record.RecordType == ReplayRecordType::InitChessboard) ++boardsDealt[record.Union];
  });
  const auto speed = [&] { return driver->Get<Label>("FightReplayView/playMultiple").Text(); };
  for (int press = 0; press < 4; ++press) Click("FightReplayView/faster");
  EXPECT_EQ(speed(), "x4");
  Click("FightReplayView/slower");
  EXPECT_EQ(speed(), "x3");
  EXPECT_EQ(replay.PlayMultiple(), 3);

  const auto& view = *UIViewManager::GetView<FightReplayView>();
  CellCheckerboard& mainBoard = MainBoardOf(views::FightReplayView);
  Await([&] { return !!mainBoard.LineGrid() && mainBoard.LineGrid()->DestroyedCellsCount() >= 10; }, "some links");
  EXPECT_EQ(driver->Get<Label>("FightReplayView/myTargetPlayerNickname").Text(), me);
  ExpectViewsFollow(mainBoard);
  Click("FightReplayView/playStatusBtn");
  EXPECT_EQ(replay.Status(), ReplayPlayerStatus::Paused);
  const int32_t cleared = mainBoard.LineGrid()->DestroyedCellsCount();
  driver->Advance(1);
  EXPECT_EQ(mainBoard.LineGrid()->DestroyedCellsCount(), cleared);
  Photograph("FightReplayView-paused");

  const auto boards = SmallBoardsOf(views::FightReplayView);
  EXPECT_EQ(boards.size(), lastBoards.size());
  const auto rival = std::ranges::find_if(boards, [&](const auto& board) { return board.first != me; });
  ASSERT_NE(rival, boards.end());
  driver->Click(rival->second);
  EXPECT_EQ(driver->Get<Label>("FightReplayView/myTargetPlayerNickname").Text(), rival->first);
  EXPECT_EQ(mainBoard.LineGrid(), rival->second->LineGrid());
  driver->Click(boards.at(me));
  EXPECT_EQ(NameOf(mainBoard), me);

  Click("FightReplayView/playStatusBtn");
  AwaitToast(Language::BattleReplayCompelete());
  Await([&] { return replay.Status() == ReplayPlayerStatus::Stoped; }, "the replay's end");
  ASSERT_EQ(view.LineGrids().size(), lastBoards.size());
  for (const auto& [side, grid] : view.LineGrids()) EXPECT_EQ(support::DescribeBoard(*grid), lastBoards.at(side));
  ExpectViewsFollow(mainBoard);
  EXPECT_EQ(mainBoard.LineGrid()->DestroyableCellsCount(), 0);
  EXPECT_EQ(boardsDealt.at(mainBoard.FightContext()->Union()), 3);

  Shut(views::FightReplayView);
  Click("UIFunModePersonalFightResultView/lobby");
  AwaitView(views::UILobbyView);
  EXPECT_FALSE(FightManager::Instance().Controller());
}

// Robots that play, but would take far longer than the player to clear a board, and a final phase, which his finish
// begins, that leaves a slow machine the time to bring him through his cards to the offer to watch.
std::map<std::string, std::string> PlayingRobots() {
  return support::BriskFights("Board_Picnic", 1500, R"({"SeriousDuration": 20000})");
}

struct SpectateJourney : WatchJourney {
  SpectateJourney() : WatchJourney(PlayingRobots()) {}

  // From the first card, which offers it while the others race on.
  void StartWatching() {
    FinishFirstInACasualRace();
    Click("UIFunModePersonalFightResultView/spectateBtn");
    AwaitView(views::UISpectateView);
  }

  // As a player goes: a casual free-for-all without cards, from the lobby, to the first card of the results.
  void ClearFirstInACasualRace() {
    Open("UILobbyView/moreModes", views::UIChooseFightModeView);
    Open("UIChooseFightModeView/casual", views::UIChooseFunModeView);
    Click("UIChooseFunModeView/speed");
    AwaitView(views::UIRoomView);
    Click("UIRoomView/m_labStart");
    AwaitBattle();
    ClearBoard();
    AwaitText(Language::OwnBoardCleared(), "UILinePVPFightView");
    AwaitView(views::UISoloModeMVPSettlementView);
  }

  // And on past the best player and the coins to the personal card.
  void FinishFirstInACasualRace() {
    ClearFirstInACasualRace();
    GoOnToThePersonalCard();
  }

  void GoOnToThePersonalCard() {
    Click("UISoloModeMVPSettlementView/continue");
    AwaitView(views::UITakePVPDropPointView);
    Click("UITakePVPDropPointView/continue");
    AwaitView(views::UIFunModePersonalFightResultView);
  }

  // A custom room of one's own, without cards, which robots fill; its results skip the best player and the coins.
  void FinishFirstInACustomRoom() {
    Open("UILobbyView/moreModes", views::UIChooseFightModeView);
    Open("UIChooseFightModeView/room", views::UIChooseFunModeView);
    Click("UIChooseFunModeView/speed");
    AwaitView(views::UIRoomView);
    Click("UIRoomView/m_labStart");
    AwaitBattle();
    ClearBoard();
    AwaitView(views::UIFunModePersonalFightResultView);
  }

  // From the card's offer until the race's end brings the watcher back to it, which then offers it no more.
  void WatchToTheEndFrom(const std::string& card) {
    Click(card + "/spectateBtn");
    AwaitView(views::UISpectateView);
    CellCheckerboard& mainBoard = MainBoardOf(views::UISpectateView);
    const int32_t cleared = mainBoard.LineGrid()->DestroyedCellsCount();
    Await([&] { return mainBoard.LineGrid()->DestroyedCellsCount() > cleared; }, "a rival's link");
    AwaitToast(Language::WatchedFightOver());
    AwaitClosed(views::UISpectateView);
    AwaitView(card);
    EXPECT_FALSE(driver->Find(card + "/spectateBtn"));
  }

  void QuitWatching() {
    Click("UISpectateView/quit");
    Answer();
    AwaitClosed(views::UISpectateView);
  }
};

TEST_F(SpectateJourney, AnEarlyFinisherWatchesTheOthersToTheEndAndGoesBackToTheLobby) {
  Play();
  StartWatching();
  const std::string me = Fight().MyContext().As<PVPFightContext>()->Nickname();
  const auto boards = SmallBoardsOf(views::UISpectateView);
  EXPECT_EQ(boards.size(), Fight().Contexts().size() - 1);
  EXPECT_FALSE(boards.contains(me));
  EXPECT_THAT(driver->Get<Label>("UISpectateView/spentTime").Text(),
              testing::StartsWith(Language::SpectatorSpentTime("")));

  CellCheckerboard& mainBoard = MainBoardOf(views::UISpectateView);
  const std::string first = NameOf(mainBoard);
  EXPECT_NE(first, me);
  const auto other = std::ranges::find_if(boards, [&](const auto& board) { return board.first != first; });
  ASSERT_NE(other, boards.end());
  driver->Click(other->second);
  EXPECT_EQ(NameOf(mainBoard), other->first);
  EXPECT_EQ(driver->Get<Label>("UISpectateView/currentSpectatedPlayer").Text(), other->first);
  EXPECT_EQ(mainBoard.LineGrid(), Fight().LineGrids().at(mainBoard.FightContext()->Union()));

  // The watched board moves, and draws its links, as its player plays.
  const int32_t cleared = mainBoard.LineGrid()->DestroyedCellsCount();
  Subscriptions scope;
  int drawnLinks = 0;
  mainBoard.OnUpdateCombEvent.Add(&scope, [&] { ++drawnLinks; });
  Await([&] { return drawnLinks > 0; }, "a rival's link");
  EXPECT_GT(mainBoard.LineGrid()->DestroyedCellsCount(), cleared);
  ExpectViewsFollow(mainBoard);
  EXPECT_FALSE(driver->Get<Label>("UISpectateView/endCountdownText").Text().empty());
  Photograph(views::UISpectateView);

  Await([&] { return Fight().StateId() >= BattleendState; }, "the battle's end");
  EXPECT_FALSE(driver->Find("UISpectateView/endCountdownText"));
  // The last settlement takes the watcher out of the fight, and back to the card, whose table of all players is final.
  AwaitToast(Language::WatchedFightOver());
  AwaitClosed(views::UISpectateView);
  AwaitView(views::UIFunModePersonalFightResultView);
  EXPECT_FALSE(driver->Find("UIFunModePersonalFightResultView/spectateBtn"));
  Click("allPlayers");
  AwaitView(views::UISoloModeFightResultView);
  EXPECT_FALSE(FightManager::Instance().Controller());
  EXPECT_FALSE(driver->Find("UISoloModeFightResultView/spectateBtn"));
  EXPECT_FALSE(driver->Shows(Language::Battling(), views::UISoloModeFightResultView));  // the table is final
  Click("UISoloModeFightResultView/lobby");
  AwaitView(views::UILobbyView);
}

// The first card of a casual race's results offers to watch; once the race is over, neither it nor a card after it
// offers it again, although the road goes on with the player's own, earlier result.
TEST_F(SpectateJourney, AnEarlyFinisherWatchesFromTheFirstCardAndIsOfferedNoMoreOnceTheRaceIsOver) {
  Play();
  ClearFirstInACasualRace();
  EXPECT_TRUE(driver->Shows(Language::GetText("ResultOthersRaceOn"), views::UISoloModeMVPSettlementView));
  Photograph("UISoloModeMVPSettlementView-watch");
  WatchToTheEndFrom(views::UISoloModeMVPSettlementView);
  GoOnToThePersonalCard();
  EXPECT_FALSE(driver->Find("UIFunModePersonalFightResultView/spectateBtn"));
  EXPECT_FALSE(driver->Shows(Language::GetText("ResultOthersRaceOn"), views::UIFunModePersonalFightResultView));
  Click("allPlayers");
  AwaitView(views::UISoloModeFightResultView);
  EXPECT_FALSE(driver->Find("UISoloModeFightResultView/spectateBtn"));
}

TEST_F(SpectateJourney, AnEarlyFinisherInACustomRoomWatchesTheOthersPlayOn) {
  Play();
  FinishFirstInACustomRoom();
  ASSERT_EQ(Fight().Map()->GameMode, GameMode::Room);
  ASSERT_LT(Fight().StateId(), BattleendState);
  Click("allPlayers");
  WatchToTheEndFrom(views::UISoloModeFightResultView);
}

TEST_F(SpectateJourney, LeavingMidWayEndsTheFightForTheWatcherAlone) {
  Play();
  StartWatching();
  ASSERT_LT(Fight().StateId(), BattleendState);
  QuitWatching();
  AwaitView(views::UIFunModePersonalFightResultView);
  EXPECT_FALSE(FightManager::Instance().Controller());
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UISpectateView));
  Click("UIFunModePersonalFightResultView/spectateBtn");
  AwaitToast(Language::FightFinished());
  Click("UIFunModePersonalFightResultView/lobby");
  AwaitView(views::UILobbyView);
}

// The others' links go on while the early finisher watches the recording of what came before them.
TEST_F(SpectateJourney, AReplayDuringTheRaceShowsOnlyTheRecording) {
  Play();
  FinishFirstInACasualRace();
  OpenReplay();
  Await([&] { return SmallBoardsOf(views::FightReplayView).size() + 1 == Fight().Contexts().size(); },
        "everyone's boards");
  Click("FightReplayView/playStatusBtn");
  const auto boards = SmallBoardsOf(views::FightReplayView);
  const auto rival = std::ranges::find_if(boards, [](const auto& board) { return !board.second->IsMySelf(); });
  ASSERT_NE(rival, boards.end());
  driver->Click(rival->second);
  const int32_t side = rival->second->FightContext()->Union();
  CellCheckerboard& mainBoard = MainBoardOf(views::FightReplayView);
  const int32_t replayed = mainBoard.LineGrid()->DestroyedCellsCount();

  Subscriptions scope;
  int liveLinks = 0, drawnLinks = 0;
  Fight().OnNotifyConnectLineCell.Add(
      &scope, [&](int32_t linkSide, int32_t, const LinkChecker::Corners&, const Shared<LineCell>&,
                  const Shared<LineCell>&) { liveLinks += linkSide == side; });
  mainBoard.OnUpdateCombEvent.Add(&scope, [&] { ++drawnLinks; });
  Await([&] { return liveLinks > 0; }, "the rival's next link");
  EXPECT_EQ(drawnLinks, 0);
  EXPECT_EQ(mainBoard.LineGrid()->DestroyedCellsCount(), replayed);
  Shut(views::FightReplayView);
}

}  // namespace
}  // namespace client
