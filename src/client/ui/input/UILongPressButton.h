#pragma once

#include "engine/scene/Component.h"

namespace client {

// Tells a tap on its node from a long press. A layout sets the events to the names of handlers.
class UILongPressButton : public Component {
 public:
  Event<> m_onPointerDown;
  Event<> m_onClick;
  Event<> m_onLongPress;   // while the pointer is still down
  Event<> m_LongPressEnd;  // on its release, in place of the click

 private:
  void OnCreated() override;
  void OnDisabled() override { CancelDelayedCalls(); }
  void OnPointerDown();
  void OnPointerUp();

  float _longPressThresholdSeconds = 1;
  bool m_isLongPress = false;
};

}  // namespace client
