/*
 * Drives timers and coroutines by hand, one step or pass at a time, and records every call as a
 * letter in a story that shows their order.
 */
#include "common/timers/LogicTime.h"

#include <gmock/gmock.h>

#include "common/timers/LogicCoroutine.h"
#include "common/timers/LogicTimer.h"

namespace common {
namespace {

TEST(LogicTimerTest, TicksOncePerStepInOrderAndObeysItsHandlers) {
  LogicTimerManager manager;
  Object owner;
  std::string story;
  const auto start = [&](const std::string& name, int64_t interval, void (*then)(ITimer&)) {
    auto timer = manager.AddTimer(name);
    timer->OnTick.Add(&owner, [&story, then](ITimer& self) {
      story += self.Name();
      if (then) then(self);
    });
    timer->Restart(interval);
    return timer;
  };
  start("a", 100, nullptr);
  start("r", 100, [](ITimer& self) { self.Restart(); });
  const auto stopping = start("s", 10, [](ITimer& self) { self.Stop(); });
  start("q", 10, nullptr);
  for (int step = 0; step < 8; ++step) {
    LogicTime::AddInterval();
    manager.Update();
    story += '|';
  }
  // The intervals of 100 end on steps 4 and 8. A step thus spans more than one interval of 10, yet
  // q ticks once in each; s stops itself after its first tick.
  EXPECT_EQ(story, "sq|q|q|arq|q|q|q|arq|");

  manager.Stop();
  EXPECT_EQ(stopping->Interval(), 10);
  EXPECT_THROW(stopping->Restart(0), InvalidOperationError);
  stopping->Destroy();
}

TEST(LogicCoroutineTest, AStepMayStartAndDestroySequencesWithinThePass) {
  LogicCoroutineManager manager;
  std::string story;
  const auto steps = [&](char letter, int count) {
    // Mutable, because the count left is kept in the closure between passes.
    return [&story, letter, count]() mutable {
      story += letter;
      return --count > 0;
    };
  };
  Ref<LogicCoroutine> first, victim;
  first = manager.StartCoroutine([&] {
    victim->Destroy();
    first->Destroy();
    manager.StartCoroutine(steps('n', 2));
    return true;
  });
  victim = manager.StartCoroutine(steps('v', 9));
  const auto lasting = manager.StartCoroutine(steps('l', 9));
  for (int pass = 0; pass < 3; ++pass) manager.RunOnce();
  // The passes give "ln", "ln" and "l": n already runs in the pass that starts it and ends after
  // two steps, and v is destroyed before its first.
  EXPECT_EQ(story, "lnlnl");
  manager.Stop();
  EXPECT_FALSE(lasting);
}

}  // namespace
}  // namespace common
