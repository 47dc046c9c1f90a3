#pragma once

#include "common/timers/ITimer.h"

namespace common {

class ITimerFactory {
 public:
  virtual ~ITimerFactory() = default;

  // An inactive timer. Unless `asyncTick` is set, a system or frame timer ticks on the main thread.
  virtual Shared<ITimer> Create(TimerType type, const std::string& name = {}, bool asyncTick = false) = 0;
};

// The factory of a process without a frame loop, where a system timer serves as the frame timer too.
class SystemTimerFactory : public ITimerFactory {
 public:
  Shared<ITimer> Create(TimerType type, const std::string& name = {}, bool asyncTick = false) override;
};

namespace TimerFactory {

// The installed factory; a `SystemTimerFactory` while there is none.
ITimerFactory& Instance();
// The caller keeps the factory alive; null takes it out again.
void Install(ITimerFactory* factory);

}  // namespace TimerFactory
}  // namespace common
