#pragma once

#include "common/core/Event.h"
#include "engine/scene/Geometry.h"

class QEvent;

namespace engine {

// A key that prints a character has the code of that character in lower case, whether it is named here or not.
enum class Key : int32_t {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = ' ',
  Digit1 = '1',
  Digit2 = '2',
  Digit3 = '3',
  Digit4 = '4',
  E = 'e',
  Q = 'q',
  W = 'w',
  KeypadEnter = 271,
};

// The state of the keyboard and of the pointer (the left button or the first touch), whatever node they act on.
class Input {
 public:
  static bool IsKeyHeld(Key key);
  // Not raised for repeats, nor while a text field takes the keys.
  static Event<Key>& OnKeyDown();
  static Event<Key>& OnKeyUp();

  // In the world.
  static Vec2 PointerPosition();
  // Since the frame before.
  static bool WasPointerPressed();
  // At the press, before the item under the pointer sees it.
  static Event<>& OnPointerPressed();
  static bool WasPointerReleased();

 private:
  friend class Application;
  friend class Stage;

  static void Observe(QEvent& event);
  static void EndFrame();
};

}  // namespace engine
