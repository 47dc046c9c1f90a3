#include "common/async/Scheduler.h"

#include <thread>

namespace common {
namespace {

// Subscribes to the clock before a second thread exists that could be raising its event.
[[maybe_unused]] const Scheduler& early = Scheduler::Instance();

}  // namespace

Scheduler::Scheduler() { Clock::OnAdvance().Add(this, &Scheduler::OnClockChanged); }

Scheduler::Id Scheduler::Add(TimeSpan delay, TimeSpan period, Action onDue) {
  const std::lock_guard guard(m_lock);
  if (m_lastId == 0) std::thread(&Scheduler::Watch, this).detach();
  const Id id = ++m_lastId;
  m_waitsById[id] = m_waits.emplace(Clock::Monotonic() + delay, Wait{id, period, std::move(onDue)});
  // A frozen clock never wakes the thread, and a wait of no length must still end without a race.
  if (Clock::IsFrozen()) CallDue();
  m_changed.notify_one();
  return id;
}

void Scheduler::Cancel(Id id) {
  Waits::node_type cancelled;  // dies after the lock is released: what it captured may cancel further waits
  const std::lock_guard guard(m_lock);
  cancelled = Extract(id);
}

void Scheduler::CancelOneOffs() {
  Waits cancelled;
  const std::lock_guard guard(m_lock);
  for (auto next = m_waits.begin(); next != m_waits.end();) {
    const Wait& wait = (next++)->second;
    if (wait.Period == TimeSpan{}) cancelled.insert(Extract(wait.Key));
  }
}

Scheduler::Waits::node_type Scheduler::Extract(Id id) {
  const auto entry = m_waitsById.extract(id);
  return entry ? m_waits.extract(entry.mapped()) : Waits::node_type();
}

void Scheduler::CallDue() {
  const TimeSpan now = Clock::Monotonic();
  while (!m_waits.empty() && m_waits.begin()->first <= now) {
    const Id id = m_waits.begin()->second.Key;
    auto wait = Extract(id);
    wait.mapped().OnDue();
    if (wait.mapped().Period == TimeSpan{}) continue;
    wait.key() += wait.mapped().Period;
    m_waitsById[id] = m_waits.insert(std::move(wait));
  }
}

void Scheduler::OnClockChanged() {
  const std::lock_guard guard(m_lock);
  CallDue();
  m_changed.notify_one();
}

void Scheduler::Watch() {
  std::unique_lock guard(m_lock);
  while (true) {
    CallDue();
    if (m_waits.empty() || Clock::IsFrozen()) {
      m_changed.wait(guard);
    } else {
      const TimeSpan pause = std::min(m_waits.begin()->first - Clock::Monotonic(), TimeSpan::FromHours(1));
      m_changed.wait_for(guard, std::chrono::nanoseconds(pause.Ticks * 100));
    }
  }
}

}  // namespace common
