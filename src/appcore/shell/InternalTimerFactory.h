#pragma once

#include "common/core/Singleton.h"
#include "common/timers/TimerFactory.h"

namespace appcore {

// The client's timers: `TimerFactory::Install(&InternalTimerFactory::Instance())`.
class InternalTimerFactory : public Singleton<InternalTimerFactory>, public ITimerFactory {
 public:
  Shared<ITimer> Create(TimerType type, const std::string& name = {}, bool asyncTick = false) override;
};

}  // namespace appcore
