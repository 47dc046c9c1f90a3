#include "appcore/fight/FightManager.h"
#include "client/fight/fight/RestoredBattle.h"
#include "client/fight/fight/pve/StarsGraduation.h"
#include "client/ui/Views.h"
#include "views/Fight.h"

namespace client {
namespace {

// The first level, restored by the server as its opening begins, with the boosters that the player brought.
struct PveOpening : support::ScreenTest {
  static constexpr const char* View = "UILinePVEFightV2View";

  void Begin(const std::vector<std::string>& boosters) {
    Deliver(NotifyStartFightMsg{"Map_Orchard01"});
    Open(views::UILinePVEFightV2View);
    auto data = New<PVERestoreFightSyncData>();
    data->LineGridName = "Board_Orchard01";
    data->StateId = PVEFightStateId::ReadyBattleState;
    data->RemainingTime = 10'000;
    data->BattleDurationLimit = 60'000;
    const auto context = New<PVEFightContext>();
    context->SyncId.Set(Me);
    context->UserId.Set(Me);
    context->Union.Set(1);
    context->Score.Set(50);
    context->NextBombScoreThreshold.Set(400);
    for (const std::string& booster : boosters) context->PassiveNamesInUsing.push_back(booster);
    data->Contexts.push_back(context);
    const auto team = New<FightTeam>();
    team->SyncId.Set(1);
    team->Union.Set(1);
    team->InitialTotalDestroyablePieceCount.Set(4);
    data->FightTeams.push_back(team);
    data->LineGrids[1] = RestoredBattle::Board(1);
    server.ForgetSent();
    server.Deliver(PVERestoreSyncDataMsg{data});
  }
  // Until the opening reports its end: the shows in the order in which they began, and when it reported.
  std::pair<std::vector<std::string>, int64_t> Play() {
    std::vector<std::string> shown;
    for (int64_t elapsed = 0; elapsed < 20'000; elapsed += 50) {
      for (const char* show : {"jiaShiQi", "zhaDanJiaSu", "jianLiangBao"}) {
        if (Showing(std::string(View) + "/" + show) && std::ranges::find(shown, show) == shown.end())
          shown.emplace_back(show);
      }
      if (!server.Sent<ReportReadyEndMsg>().empty()) return {shown, elapsed};
      Pass(50);
    }
    return {shown, -1};
  }
  // In seconds, as the time bar writes them.
  std::string Clock() const {
    return driver.Get<StarsGraduationV2>(View).GetNode().GetComponentInChildren<Label>()->Text();
  }
};

// Without boosters the panel flies in, stays 1.8 s and flies out, 2 s each way, and then the opening reports its end;
// with boosters each plays its show in the order that the player's context gives. The time booster's show counts the
// clock up to the level's time and its own, and the bomb booster's fills the bomb's gauge to half its span.
TEST_F(PveOpening, PlaysTheShowOfEachBoosterInTurnAndThenReportsItsEnd) {
  struct Case {
    std::vector<std::string> Boosters, Shown;
    std::string Clock;
    int32_t Score;
  };
  for (const auto& [boosters, order, clock, score] :
       std::vector<Case>{{{}, {}, "60", 50},
                         {{"JiaShiQi", "JianLiangBao"}, {"jiaShiQi", "jianLiangBao"}, "80", 50},
                         {{"JianLiangBao", "JiaShiQi"}, {"jianLiangBao", "jiaShiQi"}, "80", 50},
                         {{"ZhaDanJiaSu"}, {"zhaDanJiaSu"}, "60", 200}}) {
    SCOPED_TRACE(testing::PrintToString(boosters));
    Begin(boosters);
    const auto [shown, reported] = Play();
    EXPECT_EQ(shown, order);
    if (boosters.empty()) {
      EXPECT_NEAR(reported, 5800, 100);
    }
    EXPECT_EQ(Clock(), clock) << "the level's 60 s, and the time booster's 20 s";
    EXPECT_EQ(FightManager::Instance().Controller()->MyContext()->Score(), score);
    EXPECT_EQ(server.Sent<ReportReadyEndMsg>().size(), 1U);
    server.Deliver(NotifyQuitFightMsg{"Map_Orchard01"});
    UIViewManager::HidAllView();
    Settle();
  }
}

}  // namespace
}  // namespace client
