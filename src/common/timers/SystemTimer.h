#pragma once

#include <mutex>

#include "common/timers/ITimer.h"

namespace common {

// A timer that runs beside the main thread and posts its ticks to the `MessageLooper`, or, with `asyncTick`, raises
// them on a pool thread. Any thread may stop or destroy it. A tick that waits is dropped when the timer is stopped,
// restarted or destroyed; an asynchronous tick that has begun runs to its end, and none is added meanwhile.
class SystemTimer : public ITimer {
 public:
  static Shared<SystemTimer> Create(const std::string& name = {}, bool asyncTick = false);

  void SetActive(bool active) override;
  // Throws std::invalid_argument below 1. A running timer goes on with a full new period.
  void SetInterval(int64_t interval) override;

  void DoInit(const std::string& name, bool asyncTick);
  void DoDestroy() override;

 private:
  int64_t Now() const override;
  void Schedule();
  void Unschedule();
  void PostTick(uint64_t run);
  void Tick(uint64_t run);

  std::recursive_mutex m_lock;
  bool m_rented = false;
  bool m_asyncTick = false;
  uint64_t m_wait = 0;
  // Counts the stops, so that a tick knows whether it belongs to the present run.
  uint64_t m_run = 0;
};

}  // namespace common
