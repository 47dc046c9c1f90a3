#include <gmock/gmock.h>

#include "appcore/fight/FightManager.h"
#include "appcore/shell/NetPinger.h"
#include "client/fight/fight/RestoredBattle.h"
#include "client/fight/fight/hud/Countdowns.h"
#include "client/ui/Views.h"
#include "common/timers/ServerTimestamp.h"
#include "support/client/ViewTest.h"
#include "views/Fight.h"

namespace client {
namespace {

using FightCounters = support::ViewTest;

// Each 80 ms of delay costs a bar, the bound going with the better one; a press tells the ping.
TEST_F(FightCounters, TheDelayIconLosesABarForEvery80MsOfPing) {
  Node& meter = *Instantiate("Views/Fight/Pieces/SignalBars");
  NetPinger& pinger = NetPinger::Instance();
  for (const auto& [ping, bars] :
       {std::pair{0, 4}, {80, 4}, {81, 3}, {160, 3}, {240, 2}, {320, 1}, {321, 0}, {1000, 0}}) {
    pinger.Time = ping;
    pinger.OnTimeChanged(pinger);
    EXPECT_EQ(meter.Get("bars").AsInt(), bars) << ping << " ms";
  }
  driver.Click(meter);
  EXPECT_THAT(toasts, testing::ElementsAre("Your ping is 1000 ms."));
}

// The combo's bar is the share of the combo's window that is left: it empties as the deadline nears, never below
// nothing, and fills again when a new link moves the deadline.
TEST_F(FightCounters, TheComboBarEmptiesTowardsItsDeadlineAndFillsWhenItMoves) {
  Node& root = driver.Build(R"(Item { Script { type: "ComboCountDown" } ProgressBar { id: _slider } })");
  const auto& bar = driver.Get<Slider>("_slider");
  const auto context = New<PVPFightContext>();
  const auto shareLeft = [&] {  // of a window of 4 s
    const auto left = 1000 * context->ComboDeadlineTimestamp() - ServerTimestamp::Instance().NowInMilliseconds();
    return static_cast<float>(left) / 4000;
  };
  context->ComboDeadlineTimestamp.Set(ServerTimestamp::Instance().Now() + 3);
  root.GetComponent<ComboCountDown>()->Run(context, 4);
  driver.Step();
  EXPECT_NEAR(bar.Value(), shareLeft(), 0.01f);
  EXPECT_GT(bar.Value(), 0.4f);
  driver.Advance(1);
  EXPECT_NEAR(bar.Value(), shareLeft(), 0.01f);
  driver.Advance(3);
  EXPECT_EQ(bar.Value(), 0);

  context->ComboDeadlineTimestamp.Set(ServerTimestamp::Instance().Now() + 4);
  driver.Step();
  EXPECT_NEAR(bar.Value(), shareLeft(), 0.01f);
  EXPECT_GT(bar.Value(), 0.65f);
}

// A silence counts down in whole seconds, halves to even, and hides once it is over; a new one takes its place.
TEST_F(FightCounters, TheSilenceCountsDownInWholeSecondsAndHidesAtItsEnd) {
  Node& root = driver.Build(R"(Item { visible: false; Script { type: "JinShouCountDown" } Label { id: countdown } })");
  const auto silence = root.GetComponent<JinShouCountDown>();
  const auto shown = [&] { return root.ActiveSelf() ? driver.Get<Label>("countdown").Text() : "hidden"; };
  silence->Show(2'500);
  EXPECT_EQ(shown(), "Hands off for 2 s");
  driver.Advance(0.9);
  EXPECT_EQ(shown(), "Hands off for 2 s");
  driver.Advance(0.2);
  EXPECT_EQ(shown(), "Hands off for 1 s");
  driver.Advance(0.95);
  EXPECT_EQ(shown(), "Hands off for 0 s");
  driver.Advance(0.5);
  EXPECT_EQ(shown(), "hidden");

  silence->Show(5'000);
  silence->Show(3'000);
  EXPECT_EQ(shown(), "Hands off for 3 s");
  silence->Stop();
  EXPECT_EQ(shown(), "hidden");
}

using BattleCounters = RestoredBattle;

// The erase speed is what the player's team has cleared, per minute of the battle so far: nothing in its first second.
TEST_F(BattleCounters, TheEraseSpeedIsTheTeamsPiecesPerMinuteOfBattle) {
  Begin("Map_Fun_Solo", views::UILinePVPFightView, 40'000, [](PVPRestoreFightSyncData& data) {
    data.FightStartTimestamp = ServerTimestamp::Instance().Now() + 1;  // whatever the clock's fraction of a second
  });
  const auto& fight = *FightManager::Instance().Controller();
  fight.FightTeams().at(fight.MyContext()->Union())->TotalDestroyedPieceCount.Set(3);
  const auto speed = [&] { return driver.Get<Label>("UILinePVPFightView/_speedLabel").Text(); };
  Pass(100);
  EXPECT_EQ(speed(), "0 a minute");
  Pass(20'000);
  EXPECT_EQ(speed(), "9 a minute") << "3 pieces in 19 or 20 s";
  Photograph("UILinePVPFightView-speed");
}

// A board whose player the server restores silenced counts the silence down, and the count goes when it ends.
TEST_F(BattleCounters, ASilencedBoardShowsTheSilenceUntilItEnds) {
  Begin("Map_Fun_Solo", views::UILinePVPFightView, 40'000,
        [](PVPRestoreFightSyncData& data) { data.Contexts.front()->SilenceDurationMs.Set(3'000); });
  EXPECT_TRUE(Shows("Hands off for 2 s")) << "2.4 s after the view's opening";
  Photograph("UILinePVPFightView-silenced");
  Pass(2'500);
  EXPECT_FALSE(Showing("UILinePVPFightView/jinshouCountDown"));
}

}  // namespace
}  // namespace client
