#pragma once

#include "common/timers/ITimer.h"
#include "engine/scene/Routine.h"

namespace appcore {

// A timer on game time, ticked by the frame loop: a period never runs short and stretches to whole frames. A new
// interval counts from the next activation. With `asyncTick` each tick goes through the `MessageLooper`.
class FrameTimer : public ITimer {
 public:
  static Shared<FrameTimer> Create(const std::string& name = {}, bool asyncTick = false);

  void SetActive(bool active) override;
  void DoInit(const std::string& name, bool asyncTick);

 private:
  int64_t Now() const override;
  Routine WaitForTimer(int64_t interval);
  void DoTick();

  bool m_asyncTick = false;
  Subscriptions m_run;  // the wait and the posted ticks of the present activation
};

}  // namespace appcore
