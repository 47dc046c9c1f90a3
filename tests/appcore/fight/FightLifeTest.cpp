#include "appcore/fight/MapSelector.h"
#include "appcore/fight/ScriptedFight.h"
#include "appcore/fight/modes/GuidePVPFightController.h"
#include "appcore/fight/modes/LastStandFightController.h"
#include "appcore/fight/modes/PVEFightController.h"
#include "common/core/ScopeExit.h"
#include "common/timers/ServerTimestamp.h"
#include "models/data/MapManager.h"

namespace appcore {
namespace {

using FightLife = ScriptedFight;

TEST_F(FightLife, EachMapGetsItsControllerInPlaceOfTheLast) {
  const std::pair<const char*, const char*> cases[] = {{"Map_Contest", "TraditionalPVPFightController"},
                                                       {"Map_LastStand", "LastStandFightController"},
                                                       {"Map_Guide_Props", "GuidePVPFightController"},
                                                       {"Map_Orchard01", "PVEFightController"}};
  for (const auto& [map, type] : cases) {
    BaseFightController& fight = Open(map);
    EXPECT_EQ(TypeName(typeid(fight)), type);
    server.Deliver(NotifyStateChangedMsg{2, 0, 0});
    EXPECT_EQ(fight.StateId(), 2);
  }

  Watch(fights.OnReturnFight, "return");
  server.Deliver(ReturnFightRspMsg{7, "Map_Fun_Solo"});
  EXPECT_ANY_THROW(server.Deliver(ReturnFightRspMsg{0, "Map_Unknown"}));
  EXPECT_FALSE(fights.Controller());
  EXPECT_THAT(Raised(), ElementsAre("return 7"));

  Open();
  server.Drop();
  EXPECT_FALSE(fights.Controller());
}

// The server has begun another fight: the one before is over, even where the client has no mode for the new one.
TEST_F(FightLife, AMapThatNoModePlaysEndsTheFightBefore) {
  for (const char* map : {"Map_Fun_Solo_Props", "Map_Unknown"}) {
    BaseFightController& before = Open();
    if (const Shared<Map> known = MapManager::Instance().GetMapByName(map)) known->GameMode = GameMode::Undefined;
    EXPECT_ANY_THROW(server.Deliver(NotifyStartFightMsg{map})) << map;
    EXPECT_FALSE(fights.Controller()) << map;
    server.Deliver(NotifyStateChangedMsg{2, 0, 0});
    EXPECT_NE(before.StateId(), 2) << map << " is played by the fight before";
  }
}

TEST_F(FightLife, TheGuideFightAnswersEveryRequestToSkipIt) {
  auto& guide = Open<GuidePVPFightController>("Map_Guide_Props");
  Watch(guide.OnSkipGuideFight, "skip");
  EXPECT_EQ(guide.SkipGuideFight(), EC::Success);
  EXPECT_EQ(guide.SkipGuideFight(), EC::Success);
  EXPECT_EQ(server.Sent<SkipGuideFightReqMsg>().size(), 2u);
  server.Deliver(SkipGuideFightRspMsg{EC::InvalidOperation});
  server.Deliver(SkipGuideFightRspMsg{EC::Success});
  EXPECT_THAT(Raised(), ElementsAre(Format("skip {0}", EC::InvalidOperation), "skip 0"));
}

TEST_F(FightLife, TheSnapshotBuildsTheFight) {
  SystemServerTimestamp eastern(TimeSpan::FromHours(8));
  ServerTimestamp::Install(&eastern);
  const ScopeExit uninstall([] { ServerTimestamp::Install(nullptr); });
  const auto data = Snapshot();
  data->RemainingTime = 5000;
  data->SeriousBattleStateDuration = 90;
  data->FightStartTimestamp = eastern.Now() - 30;
  data->Contexts[1]->SilenceDurationMs.Set(1500);

  BaseFightController& fight = Open();
  fight.OnReady.Add(this, [&] { EXPECT_FALSE(fight.FightDataIsInited()); });
  Watch(fight.OnReady, "ready");
  server.Deliver(PVPRestoreSyncDataMsg{data});

  EXPECT_THAT(Raised(), ElementsAre("ready"));
  EXPECT_TRUE(fight.FightDataIsInited());
  EXPECT_EQ(fight.Contexts().Values().front(), fight.MyContext());
  EXPECT_EQ(fight.MyContext()->SilenceDeadline(), DateTime::Now() + TimeSpan::FromMilliseconds(1500));
  EXPECT_EQ(fight.MyLineGrid()->Id(), BoardId(1));
  EXPECT_EQ(fight.SeriousBattleStateDuration(), 90'000);
  EXPECT_EQ(fight.FightDurationSeconds(), 30);
  time.Pass(2000);
  EXPECT_EQ(fight.RemainingTime(), 3000);
  time.Pass(4000);
  EXPECT_EQ(fight.RemainingTime(), 0);
}

TEST_F(FightLife, AnUnsoundSnapshotChangesNothing) {
  using Data = PVPRestoreFightSyncData;
  void (*const faults[])(Data&) = {
      [](Data& data) { data.LineGridName = "Board_Unknown"; },
      [](Data& data) { data.LayoutIndex = 2; },
      [](Data& data) { data.FightTeams[0]->LayoutIndex.Set(-1); },
      [](Data& data) { data.FightTeams[0]->Union.Set(1); },
      [](Data& data) { data.Contexts[0]->UserId.Set(Me); },
      [](Data& data) { data.Contexts.pop_back(); },
      [](Data& data) { data.LineGrids[2] = nullptr; },
      [](Data& data) { data.LineGrids[2]->Cells.erase(CellId(2, 3)); },
  };
  BaseFightController& fight = Open();
  const size_t synced = sync.Count();
  for (const auto spoil : faults) {
    const auto data = Snapshot();
    data->StateId = 3;
    spoil(*data);
    EXPECT_ANY_THROW(server.Deliver(PVPRestoreSyncDataMsg{data}));
    log.Clear();
    EXPECT_EQ(fight.StateId(), 0);
    EXPECT_TRUE(fight.Contexts().empty());
    EXPECT_EQ(sync.Count(), synced);
  }
  server.Deliver(PVPRestoreSyncDataMsg{Snapshot()});
  EXPECT_TRUE(fight.FightDataIsInited());
}

TEST_F(FightLife, QuittingLeavesNothingBehind) {
  const size_t rented = ObjectPool::Instance().UsedCount();
  BaseFightController& fight = Begin(Snapshot({"abab", "baba"}));
  server.Deliver(NotifyStalemateChongLieMsg{1, 0});  // arms the report's timer
  const Shared<LineGrid> shown = fight.MyLineGridFrontBuff();
  fights.OnBeforeNotifyQuitFight.Add(this, [&] { EXPECT_EQ(fight.LineGrids().size(), 2U); });

  server.Deliver(NotifyQuitFightMsg{});
  time.Pass(3000);
  EXPECT_FALSE(fights.Controller());
  EXPECT_EQ(ObjectPool::Instance().UsedCount(), rented);
  EXPECT_THAT(server.SentNames(), IsEmpty());
  for (const RecordTable* type : {&TableOf<PVPRestoreSyncDataMsg>(), &TableOf<NotifyGridCellDestroyedMsg>()})
    EXPECT_FALSE(NetClientServiceManager::Instance().HasHandler(*type));

  // What the result screens still read.
  EXPECT_EQ(fight.MyContext()->UserId(), Me);
  EXPECT_EQ(PictureOf(*fight.MyLineGrid()), "abab baba");
  EXPECT_EQ(fight.FightTeams().size(), 2U);
  EXPECT_FALSE(fight.MyLineGridFrontBuff());
  EXPECT_FALSE(shown->GetCell(0, 0));
}

TEST_F(FightLife, APlayerCompletesOnceWhicheverNoticeSaysSo) {
  auto& fight = static_cast<TraditionalPVPFightController&>(Begin());
  Watch(fight.OnPlayerCompleteBattle, "complete");
  const auto settle = [&](int32_t target) {
    const auto result = New<TraditionalPvpFightResult>();
    result->TargetUserId = target;
    result->WinnerUnion = 2;
    server.Deliver(NotifyRoomModeSettleMsg{result});
  };
  server.Deliver(NotifyPlayerCompleteFightMsg{Rival, true});
  settle(Rival);
  EXPECT_FALSE(fight.CompletedBattle());
  settle(Me);
  EXPECT_TRUE(fight.CompletedBattle());
  EXPECT_THAT(Raised(), ElementsAre("complete " + ToText(true), "complete " + ToText(false)));
  EXPECT_EQ(fight.FirstCompletedBattlePlayer()->UserId(), Rival);
}

TEST_F(FightLife, TeamsRankByFinishThenShareThenUnion) {
  std::map<int32_t, Shared<FightTeam>> teams;
  // Cleared, total, and the time a finisher spent.
  for (const auto& [cleared, total, spent] :
       {std::tuple(1, 3, 0), {9, 9, 90}, {9, 9, 80}, {0, 0, 0}, {2, 6, 0}, {5, 10, 0}}) {
    const auto team = New<FightTeam>();
    team->Union.Set(static_cast<int32_t>(teams.size()) + 1);
    team->TotalDestroyedPieceCount.Set(cleared);
    team->InitialTotalDestroyablePieceCount.Set(total);
    team->FinishAllLayouts.Set(spent > 0);
    team->SpentMillisecond.Set(spent);
    teams[team->Union()] = team;
  }
  FightTeamsRanking ranking;
  std::string order;
  ranking.OnRankingChanged.Add(this, [&] {
    order.clear();
    for (const auto& team : ranking.GetRanking()) order += ToText(team->Union());
  });
  ranking.Init(teams);
  EXPECT_EQ(order, "326154");
  teams[6]->TotalExtraDestroyablePieceCount.Set(10);
  EXPECT_EQ(order, "321564");
}

TEST_F(FightLife, ALastStandKeepsDangerTargetsAndDefeats) {
  auto& fight = Open<LastStandFightController>("Map_LastStand");
  server.Deliver(NotifyEnableHuntMsg{true});  // before there is a context
  server.Deliver(LastStandModeRestoreSyncDataMsg{Snapshot<LastStandModeRestoreFightSyncData>()});
  ClearOnServer(1, {0, 1});
  EXPECT_EQ(fight.DangerDegreeList().front().FightContext->UserId(), Rival);
  EXPECT_EQ(fight.DangerDegreeList().back().DangerDegree, 0.75F);

  std::vector<std::pair<int32_t, int32_t>> targetCounts;
  fight.OnNotifyAttackTargetsChanged.Add(this, [&](int32_t, const List<int32_t>& before, const List<int32_t>& after) {
    targetCounts.emplace_back(before.Count(), after.Count());
  });
  server.Deliver(NotifyLastStandAttackTargetsChangedMsg{Rival, {1}});
  server.Deliver(NotifyPlayerOutMsg{Rival, {}, {Me, 77, Me}});
  server.Deliver(NotifyPlayerOutMsg{77, {}, {Me}});
  EXPECT_THAT(targetCounts, ElementsAre(std::pair(0, 1), std::pair(1, 0)));
  EXPECT_THAT(fight.MyLastStandContext()->DefeatedUnionsId, ElementsAre(2));

  server.Deliver(NotifyLastStandAttackModeChangedMsg{Me, LastStandAttackMode::Hunt});
  fight.ChangedAttackMode(LastStandAttackMode::Hunt);
  fight.ChangedAttackMode(LastStandAttackMode::Bully);
  EXPECT_EQ(server.Sent<LastStandChangeAttackModeReqMsg>().size(), 1U);
}

TEST_F(FightLife, ALevelReportsAStalemateUntilTheServerHasReshuffled) {
  auto& fight = Open<PVEFightController>("Map_Orchard01");
  const auto data = Snapshot<PVERestoreFightSyncData>({"abab", "baba"});
  data->StateId = PVEFightStateId::ReadyBattleState;
  server.Deliver(PVERestoreSyncDataMsg{data});
  Watch(fight.OnNotifyNoAnyCellCanConnect, "stuck");

  server.Deliver(NotifyStateChangedMsg{PVEFightStateId::OvertimeState, 9000, 0});
  EXPECT_EQ(fight.RemainingTime(), 0);
  time.Pass(3000);
  EXPECT_THAT(Raised(), IsEmpty());
  server.Deliver(NotifyStalemateChongLieMsg{1, 0});
  time.Pass(3000);
  EXPECT_THAT(Raised(), ElementsAre("stuck"));
  EXPECT_EQ(server.Sent<ReportStalemateMsg>().size(), 1U);
}

// A level won on its targets, or a fight that has ended, can leave pairs that no path joins: that is no news.
TEST_F(FightLife, AStalemateIsNotToldOnceTheFightIsOver) {
  struct Case {
    const char* Map;
    int32_t Battling, Over;
  };
  for (const auto& [map, battling, over] :
       {Case{"Map_Orchard01", PVEFightStateId::ChuZhiState, PVEFightStateId::BattleendState},
        Case{"Map_Orchard01", PVEFightStateId::ChuZhiState, PVEFightStateId::BattlePreSettleState},
        Case{"Map_Fun_Solo_Props", PVPFightStateId::RelaxedBattlingState, PVPFightStateId::BattleendState},
        Case{"Map_Fun_Solo_Props", PVPFightStateId::SeriousBattlingState, PVPFightStateId::WaitFinalSettleState}}) {
    BaseFightController& fight = Open(map);
    if (fight.Map()->GameType == GameType::PVE) {
      const auto data = Snapshot<PVERestoreFightSyncData>({"abab", "baba"});
      data->StateId = battling;
      server.Deliver(PVERestoreSyncDataMsg{data});
    } else {
      const auto data = Snapshot({"abab", "baba"});
      data->StateId = battling;
      server.Deliver(PVPRestoreSyncDataMsg{data});
    }
    Watch(fight.OnNotifyNoAnyCellCanConnect, "stuck");
    server.Deliver(NotifyStalemateChongLieMsg{1, 0});
    time.Pass(3000);
    EXPECT_THAT(Raised(), ElementsAre("stuck")) << map << " while it runs";

    server.Deliver(NotifyStateChangedMsg{over, 0, 0});
    server.Deliver(NotifyStalemateChongLieMsg{1, 0});
    time.Pass(3000);
    EXPECT_THAT(Raised(), IsEmpty()) << map << " in state " << over;
  }
}

TEST_F(FightLife, TheMapSelectorHonoursThePropsOption) {
  EXPECT_EQ(MapSelector::Select(GameMode::Fun, "Solo", PropsModeOption::Have)->Name, "Map_Fun_Solo_Props");
  EXPECT_EQ(MapSelector::Select(GameMode::Room, "2V2", PropsModeOption::NotHave)->Name, "Map_Room_2V2");
  EXPECT_FALSE(MapSelector::Select(GameMode::Fun, "solo", PropsModeOption::Rand));
  std::set<std::string> drawn;
  for (int draw = 0; draw < 64; ++draw)
    drawn.insert(MapSelector::Select(GameMode::Fun, "Solo", PropsModeOption::Rand)->Name);
  EXPECT_THAT(drawn, ElementsAre("Map_Fun_Solo", "Map_Fun_Solo_Props"));
}

}  // namespace
}  // namespace appcore
