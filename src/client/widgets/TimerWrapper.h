#pragma once

#include "common/timers/Timer.h"
#include "engine/scene/Component.h"

namespace client {

// A timer that a layout sets up: `set: ({ m_OnTick: "Refresh", m_TimerInterval: 500 })`.
class TimerWrapper : public Component {
 public:
  Event<> m_OnTick;

  void Start();
  void Stop() { m_timer.Stop(); }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  int m_TimerInterval = 1000;
  bool m_bActiveImmediately = false;
  bool m_OnlyActiveWhenEnable = false;
  bool m_bAutoRun = true;
  Timer m_timer;
};

}  // namespace client
