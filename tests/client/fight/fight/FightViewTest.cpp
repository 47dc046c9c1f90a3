#include "appcore/fight/FightManager.h"
#include "client/fight/fight/RestoredBattle.h"
#include "client/fight/fight/views/BaseLineFightView.h"
#include "client/ui/Views.h"
#include "models/fight/props/PropsSkillStatus.h"
#include "views/Fight.h"

namespace client {
namespace {

struct FightView : RestoredBattle {
  static constexpr const char* Hint = "Stuck? Try a prop!";

  // From the count before the battle into it, with a card in the player's hand.
  void Start(const std::string& map) {
    Begin(map, views::UILinePVPFightView, 600'000, [](PVPRestoreFightSyncData& data) {
      data.StateId = PVPFightStateId::ReadyBattleState;
      data.RemainingTime = 1000;
      const auto card = New<PropsSkillStatus>();
      card->SyncId.Set(900);
      card->UserId.Set(Me);
      card->DefineName.Set("ChongLie_1");
      card->MaxCanFireCount.Set(2);
      data.Contexts.front()->PropsSkillsStatus.Add(card->EntityId(), card);
    });
    Deliver(NotifyStateChangedMsg{PVPFightStateId::RelaxedBattlingState, 60'000,
                                  ServerTimestamp::Instance().NowInMilliseconds() / 1000});
  }

  // One of the player's own pieces goes.
  static void ClearOne() {
    LineGrid& grid = *FightManager::Instance().Controller()->MyLineGrid();
    for (const auto& cell : grid.Cells.Values()) {
      if (cell->IsEmpty() || cell->Has(LineCellState::Destroyed)) continue;
      return cell->State.Set(cell->State() | LineCellState::Destroyed);
    }
  }
};

// With cards, a player who clears nothing for 10 s is told to try one, for 4 s and once in a fight; each piece that
// he clears starts the 10 s again. Without cards nobody is told.
TEST_F(FightView, AStuckPlayerIsToldOfTheCardsOnceAFight) {
  for (const std::string map : {"Map_Fun_Solo_Props", "Map_Fun_Solo"}) {
    SCOPED_TRACE(map);
    const bool withCards = map.ends_with("_Props");
    Start(map);
    Pass(6000);
    ClearOne();
    Pass(9800);
    EXPECT_FALSE(Shows(Hint)) << "the clear started the count again";
    Pass(400);
    EXPECT_EQ(Shows(Hint), withCards);
    if (withCards) Photograph("UsePropsHint");
    Pass(4000);
    EXPECT_FALSE(Shows(Hint));
    ClearOne();
    for (int tens = 0; tens < 3; ++tens) {
      Pass(10'500);
      EXPECT_FALSE(Shows(Hint)) << "once a fight";
    }
    server.Deliver(NotifyQuitFightMsg{map});
    UIViewManager::HidAllView();
    Settle();
  }
}

// In the relaxed phase the clock counts down to the end of the serious phase that follows it; once that phase begins
// it counts what the server says is left.
TEST_F(FightView, TheEndClockOfTheRelaxedPhaseTakesInTheSeriousPhase) {
  Begin("Map_Fun_Solo", views::UILinePVPFightView, 600'000, [](PVPRestoreFightSyncData& data) {
    data.RemainingTime = 20'600;           // 20 s once the view has settled
    data.SeriousBattleStateDuration = 60;  // seconds
  });
  const auto clock = [&] { return driver.Get("UILinePVPFightView/endCountdown").Get("text").AsText(); };
  EXPECT_EQ(clock(), "1:20");
  Pass(5000);
  EXPECT_EQ(clock(), "1:15");
  Deliver(NotifyStateChangedMsg{PVPFightStateId::SeriousBattlingState, 45'000,
                                ServerTimestamp::Instance().NowInMilliseconds() / 1000});
  EXPECT_EQ(clock(), "0:45");
}

// The shield shows for as long as the invincibility lasts; a second one before the first has ended lasts its own
// length from then.
TEST_F(FightView, TheShieldLastsUntilTheLastInvincibilityEnds) {
  Start("Map_Fun_Solo_Props");
  auto& view = driver.Get<BaseLineFightView>("UILinePVPFightView");
  const auto shielded = [&] { return driver.Get("UILinePVPFightView/myCheckerboard").Get("shielded").AsBool(); };
  ASSERT_FALSE(shielded());
  view.ShowWuDiEffect(3000);
  Pass(1000);
  EXPECT_TRUE(shielded());
  view.ShowWuDiEffect(3000);
  Pass(2500);
  EXPECT_TRUE(shielded()) << "3.5 s after the first";
  Pass(600);
  EXPECT_FALSE(shielded());
}

}  // namespace
}  // namespace client
