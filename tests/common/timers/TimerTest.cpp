/*
 * Checks when timers tick and that they go back to the object pool. Time moves only when a test
 * steps it, so ticks can be counted to the millisecond; the test that races real threads unfreezes
 * the clock first. Handlers are subscribed under the fixture's owner, and many of them only bump
 * its counter. Where ticks run on pool threads, tasks, latches and futures order the threads
 * instead. After each test the pool's used count must be back where it began, so a test must
 * destroy its timers or let their handles do it.
 */
#include "common/timers/Timer.h"

#include <gmock/gmock.h>

#include <future>
#include <latch>

#include "common/async/Task.h"
#include "common/async/ThreadPool.h"
#include "common/core/time/Clock.h"
#include "common/timers/CountDown.h"
#include "common/timers/ServerTimestamp.h"
#include "common/timers/SystemTimer.h"
#include "common/timers/TimerFactory.h"
#include "support/common/SteppedTime.h"

namespace common {
namespace {

struct TimerTest : testing::Test {
  // Runs after the test body's locals are gone but before the fixture's members are, so a handle
  // that gives its timer back in its destructor still passes.
  void TearDown() override { EXPECT_EQ(ObjectPool::Instance().UsedCount(), rentedBefore); }

  Shared<ITimer> Counting(int64_t interval) {
    Shared<ITimer> timer = TimerFactory::Instance().Create(TimerType::System);
    timer->SetInterval(interval);
    timer->OnTick.Add(&owner, count);
    return timer;
  }

  support::SteppedTime time;
  size_t rentedBefore = ObjectPool::Instance().UsedCount();
  Subscriptions owner;
  int ticks = 0;
  Action count = [this] { ++ticks; };
};

TEST_F(TimerTest, ASystemTimerTicksEveryPeriodAndRestartsFromNow) {
  const auto timer = Counting(1000);
  EXPECT_THROW(timer->SetInterval(0), std::invalid_argument);
  timer->Immediately = true;
  timer->Start();
  // One tick comes at the start because of Immediately, then one each at 1000, 2000 and 3000 ms,
  // which makes 4.
  time.Pass(3000);
  EXPECT_EQ(ticks, 4);

  time.Pass(300);
  EXPECT_EQ(timer->ElapsedTime(), 300);
  EXPECT_EQ(timer->RemainingTime(), 700);
  timer->Immediately = false;
  // The restart drops the 300 ms already elapsed: the fifth tick is due 500 ms from here, not at
  // the 700 that remained.
  timer->Restart(500);
  time.Pass(499);
  EXPECT_EQ(ticks, 4);
  time.Pass(1);
  EXPECT_EQ(ticks, 5);

  timer->Destroy();
  timer->Start();
  EXPECT_FALSE(timer->Active());
  EXPECT_EQ(timer->RemainingTime(), 0);
}

TEST_F(TimerTest, AQueuedTickReachesNeitherTheNextRunNorTheNextOwner) {
  auto timer = Counting(100);
  timer->Start();
  // Advancing the clock by itself makes the tick due but does not deliver it; Pass(0) delivers
  // what is queued without moving time. The restart in between must void that tick.
  Clock::Advance(TimeSpan::FromMilliseconds(100));
  timer->Restart();
  time.Pass(0);
  Clock::Advance(TimeSpan::FromMilliseconds(100));
  // The variable is emptied before the next Create, so the pool may hand the same object to the
  // new owner, whom the old tick must not reach.
  std::exchange(timer, nullptr)->Destroy();
  timer = Counting(100);
  timer->Start();
  time.Pass(0);
  EXPECT_EQ(ticks, 0);
  timer->Destroy();
}

TEST_F(TimerTest, AsynchronousTicksLeaveTheMainThreadAndMayRaceWithDestroy) {
  Clock::Freeze(false);
  for (int round = 0; round < 20; ++round) {
    const Task<std::thread::id> ticked;
    const auto timer = SystemTimer::Create("Racing", true);
    timer->SetInterval(1);
    timer->OnTick.Add(&owner, [ticked](ITimer& self) {
      // The result is set before Destroy, so the main thread can wake and call its own Destroy
      // while this one is still running.
      ticked.SetResult(std::this_thread::get_id());
      self.Destroy();
    });
    timer->Start();
    EXPECT_NE(ticked.Get(), std::this_thread::get_id());
    timer->Destroy();
  }
}

// A stop of the pool drops the tick that waits there for a thread; the timer's next tick must find it free all the
// same, as it finds it after a tick that has run.
TEST_F(TimerTest, AnAsynchronousTickThatAStopOfThePoolDropsLeavesItsTimerTicking) {
  ThreadPool& pool = ThreadPool::Instance();
  const Task<> release;
  std::latch holding(ThreadPool::DefaultThreads);
  for (size_t i = 0; i < ThreadPool::DefaultThreads; ++i) {
    ASSERT_TRUE(pool.Run([&holding, release] {
      holding.count_down();
      release.Get();
    }));
  }
  // Without this wait a thread could still be free, and the tick would run instead of queueing.
  holding.wait();
  std::atomic<int> asyncTicks = 0;
  std::promise<void> ticked;
  const auto timer = SystemTimer::Create("Dropped", true);
  timer->SetInterval(100);
  timer->OnTick.Add(&owner, [&] {
    // Only the first tick may set the promise, as a second set_value would throw.
    if (++asyncTicks == 1) ticked.set_value();
  });
  timer->Start();
  time.Pass(100);  // its tick waits behind the work that holds every thread

  std::latch dropping(1);
  ASSERT_TRUE(pool.Run([] {}, [&dropping] { dropping.count_down(); }));
  // Stop gets its own thread, so this one stays free to release the held work once the drop has
  // been seen.
  std::thread stopper([&pool] { pool.Stop(); });
  dropping.wait();  // the tick, which came first, is dropped too
  release.SetResult();
  stopper.join();
  EXPECT_EQ(asyncTicks, 0);

  time.Pass(100);
  EXPECT_EQ(ticked.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
  timer->Destroy();
}

TEST_F(TimerTest, AHandleGivesItsTimerBackByEveryRoad) {
  Timer once, replaced, orphaned;
  Subscriptions shortLived;
  once.After(100, &owner, [&] {
    // The handle is already empty when its handler runs, so the handler can arm it again. That
    // second run makes the only counted tick.
    EXPECT_FALSE(once);
    once.After(100, &owner, count);
  });
  replaced.Every(1, &owner, count);
  replaced.After(5000, &owner, count);
  orphaned.Every(10, &shortLived, count);
  shortLived.Clear();
  // The temporary handle dies at the end of this statement and takes its timer along, so not even
  // the immediate tick is counted.
  Timer().NowAndEvery(10, &owner, count);

  time.Pass(1000);
  time.Pass(1000);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(once || orphaned);
  EXPECT_EQ(replaced->RemainingTime(), 3000);
}

TEST_F(TimerTest, ACountDownReportsEachSecondAndMayBeDestroyedByItsHandler) {
  std::string story;
  std::optional<CountDown> countDown(std::in_place);
  countDown->TotalSeconds = 3;
  countDown->OnStart.Add(&owner, [&] { story += "start "; });
  countDown->OnChanged.Add(&owner, [&](CountDown& sender) { story += std::to_string(sender.Seconds()); });
  countDown->OnCompleted.Add(&owner, [&] { story += " completed"; });
  countDown->OnStop.Add(&owner, [&] { story += " stop"; });
  countDown->Start();
  // A second Start while running changes nothing: "start" and the 3 appear once in the story.
  countDown->Start();
  time.Pass(10'000);
  EXPECT_EQ(story, "start 3210 completed stop");
  EXPECT_FALSE(countDown->IsRuning());

  // Set takes the place of the earlier handler, so " completed" is not told again. The countdown
  // is gone before it could report its stop, so the story ends at 0.
  countDown->OnCompleted.Set(&owner, [&] { countDown.reset(); });
  countDown->Restart();
  time.Pass(3000);
  EXPECT_THAT(story, testing::EndsWith("start 3210"));
}

TEST_F(TimerTest, TheInstalledServerClockGivesDatesInItsOwnZone) {
  SystemServerTimestamp east(TimeSpan::FromHours(8));
  ServerTimestamp::Install(&east);
  EXPECT_EQ(ServerTimestamp::Instance().ConvertToDateTime(60), DateTime(1970, 1, 1, 8, 1));
  // Takes the pointer to the local clock out again before that clock goes out of scope. Time
  // stands still, so both dates below are of the same moment and differ by the zone alone.
  ServerTimestamp::Install(nullptr);
  EXPECT_EQ(east.NowDateTime() - ServerTimestamp::Instance().NowDateTime(), TimeSpan::FromHours(8));
}

}  // namespace
}  // namespace common
