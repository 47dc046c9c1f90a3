#include "common/timers/SystemTimer.h"

#include "common/async/MessageLooper.h"
#include "common/async/Scheduler.h"
#include "common/async/ThreadPool.h"
#include "common/core/Format.h"
#include "common/core/ScopeExit.h"
#include "common/util/UnixTimestamp.h"

namespace common {

Shared<SystemTimer> SystemTimer::Create(const std::string& name, bool asyncTick) {
  return ObjectPool::Instance().Rent<SystemTimer>(name, asyncTick);
}

void SystemTimer::DoInit(const std::string& name, bool asyncTick) {
  constexpr int64_t DefaultInterval = 100;
  static std::atomic<int64_t> unnamedCount = 0;
  const std::lock_guard guard(m_lock);
  m_name = name.empty() ? Format("{0}-{1}", "SystemTimer", ++unnamedCount) : name;
  m_asyncTick = asyncTick;
  m_interval = DefaultInterval;
  m_rented = true;
}

void SystemTimer::DoDestroy() {
  Event<ITimer&> handlers;  // what they captured dies after the lock is released
  const std::lock_guard guard(m_lock);
  handlers = OnTick;
  ITimer::DoDestroy();
  m_rented = false;
}

int64_t SystemTimer::Now() const { return UnixTimestamp::NowInMilliseconds(); }

void SystemTimer::SetActive(bool active) {
  std::unique_lock guard(m_lock);
  if (!m_rented) return;
  const bool wasActive = m_active.exchange(active);
  if (!active) {
    Unschedule();
    ++m_run;
    return;
  }
  Stamp();
  if (!wasActive) Schedule();
  if (!Immediately) return;

  const uint64_t run = m_run;
  if (m_asyncTick) {
    guard.unlock();
    Tick(run);
  } else {
    PostTick(run);
  }
}

void SystemTimer::SetInterval(int64_t interval) {
  const std::lock_guard guard(m_lock);
  if (!m_rented) return;
  if (interval < 1) throw std::invalid_argument("A system timer's interval must be positive");
  m_interval = interval;
  if (!Active()) return;
  Unschedule();
  Stamp();
  Schedule();
}

void SystemTimer::Schedule() {
  const auto period = TimeSpan::FromMilliseconds(static_cast<double>(Interval()));
  m_wait = Scheduler::Instance().Repeat(period, [self = Share(this), run = m_run, busy = New<std::atomic<bool>>()] {
    self->Stamp();
    if (!self->m_asyncTick) return self->PostTick(run);
    // Ticks that cannot keep up would otherwise each take a thread.
    if (busy->exchange(true)) return;
    // A tick that the pool refuses is skipped, as one that comes while the last still runs; one that it drops as it
    // stops is skipped too, and the next comes as if it had run.
    const bool taken = ThreadPool::Instance().Run(
        [self, run, busy] {
          const ScopeExit done([&] { *busy = false; });
          self->Tick(run);
        },
        [busy] { *busy = false; });
    if (!taken) *busy = false;
  });
}

void SystemTimer::Unschedule() { Scheduler::Instance().Cancel(std::exchange(m_wait, 0)); }

void SystemTimer::PostTick(uint64_t run) {
  MessageLooper::Instance().Post([self = Share(this), run] { self->Tick(run); }, m_name);
}

void SystemTimer::Tick(uint64_t run) {
  std::unique_lock guard(m_lock);
  if (run != m_run) return;
  const Event<ITimer&> handlers = OnTick;
  guard.unlock();
  handlers(*this);
}

}  // namespace common
