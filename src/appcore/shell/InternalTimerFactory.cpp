#include "appcore/shell/InternalTimerFactory.h"

#include "appcore/shell/FrameTimer.h"

namespace appcore {

Shared<ITimer> InternalTimerFactory::Create(TimerType type, const std::string& name, bool asyncTick) {
  if (type == TimerType::Frame) return FrameTimer::Create(name, asyncTick);
  return SystemTimerFactory().Create(type, name, asyncTick);
}

}  // namespace appcore
