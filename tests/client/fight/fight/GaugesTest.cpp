#include "appcore/fight/FightManager.h"
#include "client/fight/fight/RestoredBattle.h"
#include "client/ui/Views.h"
#include "views/Fight.h"

namespace client {
namespace {

constexpr const char* LagHint = "Falling behind? Slow a rival down with a card!";

// Three players of a hundred pieces each, the third on side 3, each of whom has cleared that many.
struct Gauges : RestoredBattle {
  static constexpr int32_t Third = Me + 2;

  void Start(const std::string& map, std::array<int32_t, 3> cleared) {
    Begin(map, views::UILinePVPFightView, 600'000, [&](PVPRestoreFightSyncData& data) {
      AddPlayer(data, 3, Third, "Kit", data.Contexts.back()->OperateDeadlineTimestamp());
      for (size_t side = 0; side < 3; ++side) {
        data.FightTeams[side]->InitialTotalDestroyablePieceCount.Set(100);
        data.FightTeams[side]->TotalDestroyedPieceCount.Set(cleared[side]);
      }
    });
  }

  static void Clear(int32_t side, int32_t cleared) {
    FightManager::Instance().Controller()->FightTeams().at(side)->TotalDestroyedPieceCount.Set(cleared);
  }

  std::string RankHint() const {
    constexpr const char* path = "UILinePVPFightView/_rankChangeHint";
    return Showing(path) ? driver.Get(path).Get("text").AsText() : "";
  }
  // Of the marker of that side, which the markers follow in order.
  float Share(int32_t side) const {
    return static_cast<float>(
        driver.Get("UILinePVPFightView/_progressHandlers").Child(side - 1)->Get("share").AsNumber());
  }
  int Place() const { return driver.Get("UILinePVPFightView/_clearCompletionProgress").Get("place").AsInt(); }
};

// The word on each change of place: nothing at first, up, into the lead, nothing for a fall from the lead to second
// of three, and the last place; each for a moment. Each side's marker stands at the share that it has cleared.
TEST_F(Gauges, APlaceWorthAWordIsTold) {
  Start("Map_Fun_Solo", {10, 30, 20});
  EXPECT_EQ(Place(), 3);
  EXPECT_EQ(RankHint(), "") << "the first place found is only noted";
  struct Step {
    int32_t Side, Cleared, Place;
    std::string Hint;
  };
  for (const auto& [side, cleared, place, hint] : std::vector<Step>{{1, 25, 2, "You have moved up!"},
                                                                    {1, 35, 1, "You are in the lead!"},
                                                                    {2, 40, 2, ""},
                                                                    {3, 50, 3, "Last place. Keep going!"}}) {
    SCOPED_TRACE(Format("side {0} at {1}", side, cleared));
    Clear(side, cleared);
    driver.Step();
    EXPECT_EQ(Place(), place);
    EXPECT_EQ(RankHint(), hint);
    if (side == 1 && place == 1) Photograph("RankChangeHint");
    Pass(1600);
    EXPECT_EQ(RankHint(), "");
    EXPECT_FLOAT_EQ(Share(side), static_cast<float>(cleared) / 100) << "the side's marker";
  }
}

// With cards, a player 10 pieces or more behind the next better one for 10 s is told, once, to slow a rival down; a
// lag that shrinks under 10 meanwhile starts the 10 s again, and the leader is never told. Without cards nobody is.
TEST_F(Gauges, APlayerWhoLagsFarBehindIsToldOnceToUseACard) {
  for (const std::string map : {"Map_Fun_Solo_Props", "Map_Fun_Solo"}) {
    SCOPED_TRACE(map);
    const bool withCards = map.ends_with("_Props");
    Start(map, {40, 50, 30});  // 10 behind the leader
    EXPECT_EQ(Place(), 2);
    Pass(6000);
    Clear(1, 41);
    Pass(3000);
    Clear(1, 40);
    Pass(9800);
    EXPECT_FALSE(Shows(LagHint)) << "the lag shrank to 9 for a while";
    Pass(400);
    EXPECT_EQ(Shows(LagHint), withCards);
    Pass(4000);
    Clear(1, 30);
    Pass(12'000);
    EXPECT_FALSE(Shows(LagHint)) << "once a fight";
    server.Deliver(NotifyQuitFightMsg{map});
    UIViewManager::HidAllView();
    Settle();
  }
  Start("Map_Fun_Solo_Props", {60, 20, 10});
  Pass(12'000);
  EXPECT_FALSE(Shows(LagHint)) << "the leader";
}

}  // namespace
}  // namespace client
