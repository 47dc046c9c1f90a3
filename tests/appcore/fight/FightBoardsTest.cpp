#include "appcore/fight/ScriptedFight.h"

namespace appcore {
namespace {

struct FightLinks : ScriptedFight {
  BaseFightController& BeginWatching(const Shared<PVPRestoreFightSyncData>& data = Snapshot()) {
    BaseFightController& fight = Begin(data);
    Watch(fight.OnConnectLineCell, "code");
    Watch(fight.OnNotifyConnectLineCell, "link");
    return fight;
  }
};

TEST_F(FightLinks, APredictedLinkIsDrawnOnceAndAtOnce) {
  BaseFightController& fight = BeginWatching();
  EXPECT_EQ(Link(0, 1), EC::Success);
  EXPECT_THAT(Raised(), ElementsAre("code 0", "link 1 10001"));
  EXPECT_EQ(PictureOf(*fight.MyLineGridFrontBuff()), "..bb cddc");
  EXPECT_EQ(PictureOf(*fight.MyLineGrid()), "aabb cddc");
  EXPECT_EQ(server.LastSent<ConnectLineCellReqMsg>().EndCellId, CellId(1, 1));

  AcceptLink(0, 1);
  EXPECT_THAT(Raised(), ElementsAre("code 0"));
  EXPECT_EQ(fight.MyLineGrid()->DestroyableCellsCount(), 6);
  EXPECT_EQ(fight.MyLineGridFrontBuff()->DestroyableCellsCount(), 6);

  Link(2, 3);
  EXPECT_EQ(fight.MyContext()->ComboCount(), 1);
  time.Pass(fight.ChessboardDefine()->ComboCountDownSecond * 1000 + 1);
  Link(5, 6);
  EXPECT_EQ(fight.MyContext()->ComboCount(), 0);
  EXPECT_EQ(fight.MyContext()->MaxComboCount(), 1);
}

TEST_F(FightLinks, ARefusedLinkRollsBackToWhatTheServerHas) {
  BaseFightController& fight = BeginWatching();
  Link(0, 1);
  ClearOnServer(1, {1});  // a teammate was quicker
  server.Deliver(ConnectLineCellRspMsg{EC::CellCanNotBeChosen, CellId(1, 0), CellId(1, 1)});
  EXPECT_THAT(Raised(), ElementsAre("code 0", "link 1 10001", "code 15013"));
  EXPECT_EQ(PictureOf(*fight.MyLineGridFrontBuff()), "a.bb cddc");
  EXPECT_EQ(Shown(0).HP(), 1);
  EXPECT_EQ(fight.MyLineGridFrontBuff()->DestroyableCellsCount(), 7);
}

TEST_F(FightLinks, ALinkThatWasNotPredictedIsDrawnOnTheServersNotice) {
  const auto data = Snapshot();
  for (const int32_t index : {0, 1}) data->LineGrids[1]->GetCell(CellId(1, index))->HP.Set(2);
  for (const int32_t index : {2, 3}) data->LineGrids[1]->GetCell(CellId(1, index))->DefineName.Set("26");
  BeginWatching(data);
  // Pieces that survive, a kind that is never predicted, and a pair without a path here.
  for (const auto& [first, second] : {std::pair(4, 7), {0, 1}, {2, 3}}) {
    Link(first, second);
    EXPECT_THAT(Raised(), IsEmpty());
    AcceptLink(first, second);
    EXPECT_THAT(Raised(), ElementsAre("link 1 10001", "code 0"));
    EXPECT_TRUE(Shown(first).IsEmpty());
  }
}

TEST_F(FightLinks, WithoutPredictionALinkIsOnlySent) {
  LiveController::Instance().ClientConfig.EnabledAdvancePresent = false;
  BaseFightController& fight = BeginWatching();
  Link(0, 1);
  EXPECT_EQ(fight.ShownLineGridOf(1), fight.MyLineGrid());
  EXPECT_FALSE(Shown(0).IsEmpty());
  AcceptLink(0, 1);
  EXPECT_THAT(Raised(), ElementsAre("link 1 10001", "code 0"));
}

using FightBoardsTest = ScriptedFight;

TEST_F(FightBoardsTest, OnlyTheOwnStalemateIsReportedAfterItHasSettled) {
  Begin(Snapshot({"ab##cc", "ba##dd"}));
  ClearOnServer(2, {4, 5, 10, 11});
  ClearOnServer(1, {4, 5});
  time.Pass(3000);
  ClearOnServer(1, {10, 11});
  time.Pass(2999);
  EXPECT_THAT(server.SentNames(), IsEmpty());
  time.Pass(6000);
  EXPECT_THAT(server.SentNames(), ElementsAre("ReportStalemateMsg"));
  EXPECT_EQ(server.LastSent<ReportStalemateMsg>().Union, 1);
}

TEST_F(FightBoardsTest, CellsTakeTheTerrainOfTheirPositionOnTheirOwnBoard) {
  const auto data = Snapshot();
  data->FightTeams[1]->LayoutIndex.Set(Watery);
  BaseFightController& fight = Begin(data);
  EXPECT_TRUE(Shown(0).CanPenetrate());
  EXPECT_FALSE(fight.LineGridOf(2)->GetCell(0, 0)->CanPenetrate());

  server.Deliver(NotifyOverlayGridCellTerrainMsg{BoardId(1), {{1, 0}}, Terrain::Tide});
  EXPECT_FALSE(Shown(4).Choosable());
  server.Deliver(NotifyChangeChessboardMsg{2, Plain, Board(2, {"eeff", "gghh"})});
  server.Deliver(NotifyGridBatchCellPosExchangeMsg{BoardId(1), {{{0, 0}, {0, 2}}, {{1, 0}, {1, 1}}}});
  for (const auto& board : {fight.MyLineGrid(), fight.MyLineGridFrontBuff()}) {
    EXPECT_EQ(PictureOf(*board), "baab dcdc");
    EXPECT_FALSE(board->GetCell(0, 0)->IsBlock());
    EXPECT_TRUE(board->GetCell(0, 2)->IsBlock());
    EXPECT_THAT(board->PointsWhere([](const LineCell& cell) { return !cell.Choosable(); }),
                ElementsAre(LinePoint{1, 0}));
  }
  server.Deliver(NotifyBackoutGridCellTerrainMsg{BoardId(1), {{1, 0}}, Terrain::Tide});
  EXPECT_TRUE(Shown(5).Choosable());
}

TEST_F(FightBoardsTest, ANewBoardTakesOverTheOldOnesIds) {
  BaseFightController& fight = Begin();
  std::vector<std::string> seen;
  const auto note = [&](int32_t, const Shared<LineGrid>& board) {
    EXPECT_EQ(board, fight.MyLineGridFrontBuff());
    seen.push_back(PictureOf(*board));
  };
  fight.OnNotifyBeforeChangeChessboard.Add(this, note);
  fight.OnNotifyAfterChangeChessboard.Add(this, note);

  const int32_t unknownLayout = 9;
  EXPECT_ANY_THROW(server.Deliver(NotifyChangeChessboardMsg{1, unknownLayout, Board(1, {"xxyy", "xxyy"})}));
  ClearOnServer(1, {0, 1});
  server.Deliver(NotifyChangeChessboardMsg{1, Watery, Board(1, {"eeff", "gghh"})});
  ClearOnServer(1, {2, 3});

  EXPECT_THAT(seen, ElementsAre("..bb cddc", "eeff gghh"));
  EXPECT_EQ(PictureOf(*fight.MyLineGridFrontBuff()), "ee.. gghh");
  EXPECT_EQ(fight.MyLineGrid()->DestroyableCellsCount(), 6);
  EXPECT_TRUE(Shown(0).CanPenetrate());
}

}  // namespace
}  // namespace appcore
