#include "appcore/shell/FrameTimer.h"
#include "appcore/shell/InternalServerTimestamp.h"
#include "appcore/shell/ScreenResolution.h"
#include "common/async/MessageLooper.h"
#include "support/engine/SceneTest.h"

namespace appcore {
namespace {

class FrameTimerTest : public support::SceneTest {
 protected:
  ~FrameTimerTest() override { m_timer->Destroy(); }

  void Create(int64_t interval, bool asyncTick = false) {
    m_timer = FrameTimer::Create("Test", asyncTick);
    m_timer->SetInterval(interval);
    m_timer->OnTick.Add(this, [this] { ++m_ticks; });
  }
  int TicksAfter(int64_t milliseconds) {
    driver.Jump(TimeSpan::FromMilliseconds(milliseconds));
    return m_ticks;
  }

  Shared<FrameTimer> m_timer;
  int m_ticks = 0;
};

TEST_F(FrameTimerTest, CountsTrueMillisecondsAndNeverRunsShort) {
  Create(1000);
  TicksAfter(900);
  m_timer->Immediately = true;
  m_timer->Start();
  EXPECT_EQ(TicksAfter(300), 1);
  EXPECT_EQ(m_timer->ElapsedTime(), 300);
  EXPECT_EQ(m_timer->RemainingTime(), 700);
  m_timer->SetInterval(10);  // counts from the next activation
  EXPECT_EQ(TicksAfter(699), 1);
  EXPECT_EQ(TicksAfter(5000), 2);
  EXPECT_EQ(TicksAfter(999), 2);
  EXPECT_EQ(TicksAfter(1), 3);
}

TEST_F(FrameTimerTest, AHandlerMayRestartFailAndDestroy) {
  Create(100);
  m_timer->OnTick.Add(this, [this](ITimer& timer) {
    if (m_ticks == 1) timer.Restart(500);
    if (m_ticks == 2) throw std::runtime_error("failed");
    if (m_ticks == 3) timer.Destroy();
  });
  m_timer->Start();
  for (const auto& [wait, ticks] : {std::pair{100, 1}, {400, 1}, {100, 2}, {500, 3}, {500, 3}})
    EXPECT_EQ(TicksAfter(wait), ticks);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(FrameTimerTest, APostedTickIsDroppedWhenTheTimerStopsFirst) {
  Create(0, true);
  m_timer->Start();
  EXPECT_EQ(TicksAfter(1), 0);
  MessageLooper::Instance().RunOnce();
  EXPECT_EQ(TicksAfter(1), 1);
  m_timer->Stop();
  MessageLooper::Instance().RunOnce();
  EXPECT_EQ(m_ticks, 1);
}

using ServerClockTest = support::SceneTest;

TEST_F(ServerClockTest, StandsAtZeroUntilSignInAndThenRunsOnInTheServersZone) {
  InternalServerTimestamp clock;
  driver.Jump(TimeSpan::FromSeconds(5));
  EXPECT_EQ(clock.NowInMilliseconds(), 0);
  clock.Setup(86'400, TimeSpan::FromHours(8));
  driver.Jump(TimeSpan::FromMilliseconds(1999));
  EXPECT_EQ(clock.NowInMilliseconds(), 86'401'999);
  EXPECT_EQ(clock.NowDateTime(), DateTime(1970, 1, 2, 8, 0, 1));
}

TEST(ScreenResolutionTest, TruncatesInSinglePrecision) {
  for (const auto& [screen, height, portrait, landscape] :
       {std::array{1080, 756, 425, 1344}, {2400, 1680, 945, 2986}, {1, 0, 0, 0}}) {
    EXPECT_EQ(ScreenResolution::GetVerticalScreenSize({0, screen}), (PixelSize{portrait, height}));
    EXPECT_EQ(ScreenResolution::GetHorizontalScreenSize({0, screen}), (PixelSize{landscape, height}));
  }
}

}  // namespace
}  // namespace appcore
