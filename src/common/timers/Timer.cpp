/*
 * Rents a timer from the factory for each run and returns it on stopping, so a handle never holds
 * two.
 */
#include "common/timers/Timer.h"

#include "common/timers/TimerFactory.h"

namespace common {

Timer& Timer::operator=(Timer&& other) noexcept {
  if (this == &other) return *this;
  Stop();
  m_type = other.m_type;
  m_name = other.m_name;
  m_timer = std::exchange(other.m_timer, {});
  return *this;
}

void Timer::Stop() {
  if (const Ref<ITimer> timer = std::exchange(m_timer, {})) timer->Destroy();
}

void Timer::Run(Mode mode, int64_t interval, const Object& owner, Action handler) {
  Stop();
  const Shared<ITimer> timer =
      TimerFactory::Instance().Create(m_type, m_name.empty() ? TypeName(typeid(owner)) : m_name);
  m_timer = timer;
  timer->SetInterval(std::max<int64_t>(interval, 1));
  timer->Immediately = mode == Mode::Immediate;
  timer->OnTick.Add(timer.Get(), [mode, life = owner.CurrentLife(), handler = std::move(handler)](ITimer& ticking) {
    // A single tick gives its timer back first, so the handler can start this handle again without
    // losing the new timer.
    if (mode == Mode::Once || life.IsOver()) ticking.Destroy();
    handler();
  });
  // Comes last, since an immediate logic timer ticks inside this call.
  timer->Start();
}

}  // namespace common
