/*
 * Polls for a press in each update and compares its time with the press kept in m_firstPressTime.
 */
#include "client/ui/input/MouseEvent.h"

#include "engine/Ui.h"
#include "engine/input/Input.h"

namespace client {

COMPONENT(MouseEvent, OnClickEvent, OnDoubleClickEvent);

void MouseEvent::OnUpdate() {
  constexpr double DoubleClickSeconds = 0.3;
  if (!Input::WasPointerPressed()) return;
  const bool second = m_firstPressTime && Frame::Time() - *m_firstPressTime < DoubleClickSeconds;
  // Cleared after a pair, so presses at 0, 0.2 and 0.4 s give one double click, not two.
  m_firstPressTime = second ? std::nullopt : std::optional(Frame::Time());
  OnClickEvent();
  if (second) OnDoubleClickEvent();
}

}  // namespace client
