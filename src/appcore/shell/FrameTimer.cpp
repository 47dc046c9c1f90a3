#include "appcore/shell/FrameTimer.h"

#include <cmath>

#include "common/async/MessageLooper.h"
#include "common/core/log/Logger.h"
#include "engine/scene/Frame.h"

namespace appcore {

Shared<FrameTimer> FrameTimer::Create(const std::string& name, bool asyncTick) {
  return ObjectPool::Instance().Rent<FrameTimer>(name, asyncTick);
}

void FrameTimer::DoInit(const std::string& name, bool asyncTick) {
  m_name = name;
  m_asyncTick = asyncTick;
}

int64_t FrameTimer::Now() const { return std::llround(Frame::Time() * 1000); }

void FrameTimer::SetActive(bool active) {
  if (m_active.exchange(active) == active) return;
  if (!active) return m_run.Clear();
  StartRoutine(m_run, WaitForTimer(Interval()));
  Stamp();
  if (Immediately) DoTick();
}

Routine FrameTimer::WaitForTimer(int64_t interval) {
  while (true) {
    co_await Seconds(interval / 1000.0);
    Stamp();
    TryAndLog([this] { DoTick(); });
  }
}

void FrameTimer::DoTick() {
  const auto tick = [this] {
    const auto pin = Share(this);  // a handler may destroy the timer
    OnTick(*this);
  };
  if (m_asyncTick) return MessageLooper::Instance().Post(&m_run, tick, m_name);
  tick();
}

}  // namespace appcore
