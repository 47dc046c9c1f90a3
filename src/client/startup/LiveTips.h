#pragma once

#include "common/timers/Timer.h"
#include "engine/scene/Component.h"

namespace client {

// The tips that take turns while the game loads.
class LiveTips : public Component {
 public:
  // A second call changes nothing.
  void Init();

 private:
  void OnTick();

  Ref<Label> m_Tips;
  int32_t m_TimerInterval = 3000;
  Timer m_Timer;
  int32_t m_currentIndex = 0;
};

}  // namespace client
