/*
 * Period arithmetic and the reset for reuse, built on the clock and activation that subclasses
 * supply.
 */
#include "common/timers/ITimer.h"

#include <algorithm>

#include "common/core/log/Logger.h"

namespace common {

int64_t ITimer::ElapsedTime() const { return Active() ? std::max<int64_t>(Now() - BeginTime(), 0) : 0; }

int64_t ITimer::RemainingTime() const { return Active() ? std::max<int64_t>(EndTime() - Now(), 0) : 0; }

void ITimer::Restart() {
  Stop();
  Start();
}

void ITimer::Restart(int64_t interval) {
  Stop();
  SetInterval(interval);
  Start();
}

void ITimer::Destroy() { ObjectPool::Instance().Return(this); }

void ITimer::DoDestroy() {
  Stop();
  OnTick.Clear();
  Immediately = false;
  // Set directly, since an overriding `SetInterval` may reject 0.
  m_interval = 0;
}

void ITimer::Dump() const { Logger::LogWarning("Name = {0}", m_name); }

void ITimer::Stamp() {
  const int64_t now = Now();
  m_beginTime = now;
  // Capped against overflow: at 1000, an interval of INT64_MAX ends at INT64_MAX.
  m_endTime = now + std::min(Interval(), INT64_MAX - now);
}

}  // namespace common
