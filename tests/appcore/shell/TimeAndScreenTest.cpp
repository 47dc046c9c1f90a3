/*
 * Takes a frame-driven timer, a server clock and a screen size rule through exact numbers. Time
 * moves by jumping the driver, and TicksAfter joins such a jump to a reading of the tick count.
 */
#include "appcore/shell/FrameTimer.h"
#include "appcore/shell/InternalServerTimestamp.h"
#include "appcore/shell/ScreenResolution.h"
#include "common/async/MessageLooper.h"
#include "support/engine/SceneTest.h"

namespace appcore {
namespace {

class FrameTimerTest : public support::SceneTest {
 protected:
  // A handler may have destroyed the timer already, so a second Destroy has to be harmless. Tests
  // on this fixture have to call Create first.
  ~FrameTimerTest() override { timer->Destroy(); }

  void Create(int64_t interval, bool asyncTick = false) {
    timer = FrameTimer::Create("Test", asyncTick);
    timer->SetInterval(interval);
    timer->OnTick.Add(this, [this] { ++ticks; });
  }
  int TicksAfter(int64_t milliseconds) {
    driver.Jump(TimeSpan::FromMilliseconds(milliseconds));
    return ticks;
  }

  Shared<FrameTimer> timer;
  int ticks = 0;
};

TEST_F(FrameTimerTest, CountsTrueMillisecondsAndNeverRunsShort) {
  Create(1000);
  TicksAfter(900);
  timer->Immediately = true;
  timer->Start();
  EXPECT_EQ(TicksAfter(300), 1);
  EXPECT_EQ(timer->ElapsedTime(), 300);
  EXPECT_EQ(timer->RemainingTime(), 700);
  timer->SetInterval(10);  // counts from the next activation
  EXPECT_EQ(TicksAfter(699), 1);
  // The jump reaches 5999 ms but gives one tick and carries nothing over: the next comes a full
  // 1000 ms later, still by the old interval.
  EXPECT_EQ(TicksAfter(5000), 2);
  EXPECT_EQ(TicksAfter(999), 2);
  EXPECT_EQ(TicksAfter(1), 3);
}

TEST_F(FrameTimerTest, AHandlerMayRestartFailAndDestroy) {
  Create(100);
  timer->OnTick.Add(this, [this](ITimer& fired) {
    if (ticks == 1) fired.Restart(500);
    if (ticks == 2) throw std::runtime_error("failed");
    if (ticks == 3) fired.Destroy();
  });
  timer->Start();
  // Tick 1 restarts with 500, so tick 2 needs 400 + 100; its exception is logged and the timer
  // goes on to tick 3, which destroys it.
  for (const auto& [wait, expected] : {std::pair{100, 1}, {400, 1}, {100, 2}, {500, 3}, {500, 3}})
    EXPECT_EQ(TicksAfter(wait), expected);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(FrameTimerTest, APostedTickIsDroppedWhenTheTimerStopsFirst) {
  Create(0, true);
  timer->Start();
  EXPECT_EQ(TicksAfter(1), 0);
  MessageLooper::Instance().RunOnce();
  EXPECT_EQ(TicksAfter(1), 1);
  timer->Stop();
  // The last jump posted a second tick; Stop came before the looper ran, so it is not delivered.
  MessageLooper::Instance().RunOnce();
  EXPECT_EQ(ticks, 1);
}

using ServerClockTest = support::SceneTest;

TEST_F(ServerClockTest, StandsAtZeroUntilSignInAndThenRunsOnInTheServersZone) {
  InternalServerTimestamp clock;
  driver.Jump(TimeSpan::FromSeconds(5));
  EXPECT_EQ(clock.NowInMilliseconds(), 0);
  clock.Setup(86'400, TimeSpan::FromHours(8));
  driver.Jump(TimeSpan::FromMilliseconds(1999));
  EXPECT_EQ(clock.NowInMilliseconds(), 86'401'999);
  // 86,401,999 ms is one day and 1.999 s; the zone adds 8 hours and the 999 ms are cut.
  EXPECT_EQ(clock.NowDateTime(), DateTime(1970, 1, 2, 8, 0, 1));
}

TEST(ScreenResolutionTest, TruncatesInSinglePrecision) {
  for (const auto& [screen, height, portrait, landscape] :
       {std::array{1080, 756, 425, 1344}, {2400, 1680, 945, 2986}, {1, 0, 0, 0}}) {
    // 756 * 9 / 16 is 425.25 and gives 425; 1680 * 16 / 9 is about 2986.67 and gives 2986.
    EXPECT_EQ(ScreenResolution::GetVerticalScreenSize({0, screen}), (PixelSize{portrait, height}));
    EXPECT_EQ(ScreenResolution::GetHorizontalScreenSize({0, screen}), (PixelSize{landscape, height}));
  }
}

}  // namespace
}  // namespace appcore
