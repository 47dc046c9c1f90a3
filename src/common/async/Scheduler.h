#pragma once

#include <condition_variable>
#include <map>
#include <mutex>

#include "common/core/Singleton.h"
#include "common/core/time/Clock.h"

namespace common {

// The one thread that waits for times of `Clock::Monotonic`, behind delayed posts and system timers. When a test
// advances the clock, all that falls due is called before `Clock::Advance` returns, every missed period included.
//
// Callbacks run under the scheduler's lock, so none is running once `Cancel` returns. They only hand work on: they
// neither block, nor throw, nor call the scheduler.
class Scheduler : public Singleton<Scheduler> {
 public:
  using Id = uint64_t;  // never 0

  Scheduler();

  Id Once(TimeSpan delay, Action onDue) { return Add(delay, {}, std::move(onDue)); }
  Id Repeat(TimeSpan period, Action onDue) { return Add(period, period, std::move(onDue)); }
  // Harmless for a wait that is over.
  void Cancel(Id id);
  // Cancels all that was given to `Once`.
  void CancelOneOffs();

 private:
  struct Wait {
    Id Key;
    TimeSpan Period;  // zero for a wait that ends once
    Action OnDue;
  };
  // Equal times keep the order of their entry.
  using Waits = std::multimap<TimeSpan, Wait>;

  Id Add(TimeSpan delay, TimeSpan period, Action onDue);
  Waits::node_type Extract(Id id);
  void CallDue();
  void OnClockChanged();
  [[noreturn]] void Watch();

  std::mutex m_lock;
  std::condition_variable m_changed;
  Waits m_waits;
  std::map<Id, Waits::iterator> m_waitsById;
  Id m_lastId = 0;
};

}  // namespace common
