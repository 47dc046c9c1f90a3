/*
 * Turns the window's events into the state of the keys and the pointer, kept in one shared object
 * that the static methods read. `Observe` updates it as each event arrives and raises the matching
 * events at once. The pressed and released flags stay up until `EndFrame` lowers them, so it has
 * to come after the frame's readers.
 */
#include "engine/input/Input.h"

#include <set>

#include "common/core/log/Logger.h"
#include "engine/input/detail/Keys.h"
#include "engine/scene/detail/QtBridge.h"
#include "engine/scene/detail/Stage.h"

namespace engine {
namespace {

struct InputState : Singleton<InputState> {
  std::set<Key> HeldKeys;
  Event<Key> OnKeyDown;
  Event<Key> OnKeyUp;
  Event<> OnPointerPressed;
  Vec2 Pointer;
  bool Held = false;
  bool Pressed = false;
  bool Released = false;
};

InputState& Inputs() { return InputState::Instance(); }

// The focused item counts as a text field if it accepts an input method; null when nothing of the
// kind has the focus.
QQuickItem* EditedField() {
  QQuickItem* item = Stage::Current().Window().activeFocusItem();
  return item && item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod) ? item : nullptr;
}

void ObserveKey(const QKeyEvent& event) {
  const Key key = FromQtKey(event.key());
  // Qt marks both the presses and the releases of a repeating key, so a key held down stays one
  // press.
  if (key == Key::None || event.isAutoRepeat()) return;
  const bool down = event.type() == QEvent::KeyPress;
  if (down) {
    Inputs().HeldKeys.insert(key);
  } else {
    Inputs().HeldKeys.erase(key);
  }
  // The set above changes even during an edit, so `IsKeyHeld` still answers while the events are
  // silent.
  if (!EditedField()) TryAndLog([&] { (down ? Inputs().OnKeyDown : Inputs().OnKeyUp)(key); });
}

void ObservePointer(QPointerEvent& event, bool held) {
  if (event.pointCount() == 0) return;
  const QPointF position = event.point(0).position();
  auto& state = Inputs();
  state.Pointer = ToWorld(*Stage::Current().Window().contentItem(), position);
  // Moves end here with only the position updated, and so does a right click, which leaves the
  // left button as it was.
  if (std::exchange(state.Held, held) == held) return;
  (held ? state.Pressed : state.Released) = true;

  // A press anywhere else ends the edit.
  QQuickItem* field = EditedField();
  // The edit ends before the handlers below run.
  if (held && field && !field->contains(field->mapFromScene(position))) field->setFocus(false);
  if (held) TryAndLog([&] { state.OnPointerPressed(); });
}

}  // namespace

bool Input::IsKeyHeld(Key key) { return Inputs().HeldKeys.contains(key); }
Event<Key>& Input::OnKeyDown() { return Inputs().OnKeyDown; }
Event<Key>& Input::OnKeyUp() { return Inputs().OnKeyUp; }
Vec2 Input::PointerPosition() { return Inputs().Pointer; }
bool Input::WasPointerPressed() { return Inputs().Pressed; }
bool Input::WasPointerReleased() { return Inputs().Released; }
Event<>& Input::OnPointerPressed() { return Inputs().OnPointerPressed; }

void Input::Observe(QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return ObserveKey(static_cast<QKeyEvent&>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      auto& mouse = static_cast<QMouseEvent&>(event);
      // `buttons` tells what is down after the event, so it lacks the left button at that button's
      // release.
      return ObservePointer(mouse, mouse.buttons().testFlag(Qt::LeftButton));
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      // Lifting one of two fingers is still an update; the pointer is released when the last one
      // leaves.
      return ObservePointer(static_cast<QPointerEvent&>(event), event.type() != QEvent::TouchEnd);
    case QEvent::FocusOut:
      return Inputs().HeldKeys.clear();  // their release will go to another window
    default:
      return;
  }
}

// A press and release within one frame leave both flags up until here.
void Input::EndFrame() { Inputs().Pressed = Inputs().Released = false; }

}  // namespace engine
