#pragma once

#include <map>

#include "common/timers/ITimer.h"

namespace common {

class LogicTimerManager;

// A timer on `LogicTime`. It ticks at most once a step, and its next period begins at the tick.
class LogicTimer : public ITimer {
 public:
  // Activating throws while the interval is below 1.
  void SetActive(bool active) override;

  void DoInit(LogicTimerManager& manager, const std::string& name);

 private:
  friend class LogicTimerManager;

  int64_t Now() const override;

  LogicTimerManager* m_manager = nullptr;
  // Tells the manager that the timer was stopped, and perhaps started again, during its tick.
  bool m_inactivedTick = false;
};

class LogicTimerManager : public Singleton<LogicTimerManager> {
 public:
  Shared<LogicTimer> AddTimer(const std::string& name);
  // Ticks the timers that are due, earliest first. One whose handler fails is not ticked again until it is restarted.
  void Update();
  // Destroys the active timers; the others stay with their owners.
  void Stop();

 private:
  friend class LogicTimer;

  void Enqueue(LogicTimer& timer);
  void Remove(const LogicTimer& timer);
  Shared<LogicTimer> Dequeue();

  // By end time; equal times keep the order of their entry.
  std::multimap<int64_t, Shared<LogicTimer>> m_activedTimers;
};

}  // namespace common
