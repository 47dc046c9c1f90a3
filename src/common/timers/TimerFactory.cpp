/*
 * Picks the factory that timers come from and, in the default one, the class that serves each
 * timer type.
 */
#include "common/timers/TimerFactory.h"

#include "common/timers/LogicTimer.h"
#include "common/timers/SystemTimer.h"

namespace common {
namespace {

struct DefaultFactory : SystemTimerFactory, Singleton<DefaultFactory> {};

std::atomic<ITimerFactory*> installedFactory = nullptr;

}  // namespace

Shared<ITimer> SystemTimerFactory::Create(TimerType type, const std::string& name, bool asyncTick) {
  switch (type) {
    case TimerType::System:
    case TimerType::Frame:
      return SystemTimer::Create(name, asyncTick);
    case TimerType::Logic:
      // `asyncTick` has no effect here, as logic timers tick within `LogicTimerManager::Update`.
      return LogicTimerManager::Instance().AddTimer(name);
  }
  // Reached only by a value outside the enumeration, such as a cast 3.
  throw std::invalid_argument("This timer type is not implemented");
}

ITimerFactory& TimerFactory::Instance() {
  ITimerFactory* factory = installedFactory;
  return factory ? *factory : DefaultFactory::Instance();
}

void TimerFactory::Install(ITimerFactory* factory) { installedFactory = factory; }

}  // namespace common
