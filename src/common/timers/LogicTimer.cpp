/*
 * Keeps active timers in a queue sorted by end time and ticks the due ones when `Update` compares
 * them with `LogicTime`. `Remove` finds a timer by the end time it was queued under, so a timer
 * must not be stamped again while it is queued.
 */
#include "common/timers/LogicTimer.h"

#include "common/timers/LogicTime.h"

namespace common {

void LogicTimer::DoInit(LogicTimerManager& manager, const std::string& name) {
  m_manager = &manager;
  m_name = name;
}

int64_t LogicTimer::Now() const { return LogicTime::Now(); }

void LogicTimer::SetActive(bool active) {
  if (m_active.exchange(active) == active) return;
  if (!active) {
    // Inside a tick this keeps `Update` from queuing the timer again: it was stopped, or a restart
    // has queued it already.
    m_inactivedTick = true;
    m_manager->Remove(*this);
    return;
  }
  if (Interval() < 1) throw InvalidOperationError("Logic timer's interval is invalid.");
  Stamp();
  m_manager->Enqueue(*this);
  if (Immediately) OnTick(*this);
}

Shared<LogicTimer> LogicTimerManager::AddTimer(const std::string& name) {
  return ObjectPool::Instance().Rent<LogicTimer>(*this, name);
}

void LogicTimerManager::Update() {
  while (!m_activedTimers.empty() && m_activedTimers.begin()->first <= LogicTime::Now()) {
    const Shared<LogicTimer> timer = Dequeue();
    timer->m_inactivedTick = false;
    // Due at 66 but reached at 99, an interval of 50 ends next at 149, not 116.
    timer->Stamp();
    timer->OnTick(*timer);
    // An interval set to 0 meanwhile would keep this loop on one timer for ever.
    if (!timer->m_inactivedTick && timer->EndTime() > LogicTime::Now()) Enqueue(*timer);
  }
}

void LogicTimerManager::Stop() {
  while (!m_activedTimers.empty()) Dequeue()->Destroy();
}

void LogicTimerManager::Enqueue(LogicTimer& timer) { m_activedTimers.emplace(timer.EndTime(), Share(&timer)); }

void LogicTimerManager::Remove(const LogicTimer& timer) {
  const auto [first, last] = m_activedTimers.equal_range(timer.EndTime());
  const auto entry = std::find_if(first, last, [&](const auto& queued) { return queued.second == &timer; });
  // Nothing is found during the timer's own tick, as `Dequeue` has taken it out.
  if (entry != last) m_activedTimers.erase(entry);
}

Shared<LogicTimer> LogicTimerManager::Dequeue() { return m_activedTimers.extract(m_activedTimers.begin()).mapped(); }

}  // namespace common
