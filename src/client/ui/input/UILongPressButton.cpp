/*
 * A delayed call started by the press decides the outcome: if it runs before the release, it sets
 * m_isLongPress, which then silences the click and makes the release report the end.
 */
#include "client/ui/input/UILongPressButton.h"

#include "engine/Ui.h"

namespace client {

COMPONENT(UILongPressButton, _longPressThresholdSeconds, m_onPointerDown, m_onClick, m_onLongPress, m_LongPressEnd);

void UILongPressButton::OnCreated() {
  Pointer& pointer = GetNode().GetPointer();
  pointer.OnDown.Add(this, &UILongPressButton::OnPointerDown);
  pointer.OnUp.Add(this, &UILongPressButton::OnPointerUp);
  pointer.OnClick.Add(this, [this] {
    if (!m_isLongPress) m_onClick();
  });
}

void UILongPressButton::OnPointerDown() {
  m_isLongPress = false;
  CancelDelayedCalls();
  CallAfter(_longPressThresholdSeconds, [this] {
    m_isLongPress = true;
    m_onLongPress();
  });
  m_onPointerDown();
}

void UILongPressButton::OnPointerUp() {
  // A release before the threshold stops the long press from being reported afterwards.
  CancelDelayedCalls();
  if (m_isLongPress) m_LongPressEnd();
}

}  // namespace client
