#pragma once

#include "common/timers/Timer.h"

namespace common {

// Counts whole seconds down on the main thread. A run of 2 raises OnStart, OnChanged at 2, 1 and 0, OnCompleted and
// OnStop. A run of 0 never completes.
class CountDown : public Object {
 public:
  int32_t TotalSeconds = 0;
  Event<CountDown&> OnStart;
  Event<CountDown&> OnStop;
  Event<CountDown&> OnCompleted;
  Event<CountDown&> OnChanged;

  int32_t Seconds() const { return m_seconds; }
  bool IsRuning() const { return m_timer.Active(); }

  void Start();
  void Stop();
  void Restart();

 private:
  void Tick();

  int32_t m_seconds = 0;
  Timer m_timer{TimerType::System};
};

}  // namespace common
