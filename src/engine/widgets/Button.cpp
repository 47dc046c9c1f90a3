/*
 * Claims presses, releases and clicks for a button, and reports each click that is not silent on
 * one event shared by all buttons.
 */
#include "engine/widgets/Button.h"

#include "engine/scene/Binding.h"

namespace engine {

COMPONENT(Button);

void Button::SetText(std::string_view text) { Set("text", std::string(text)); }

void Button::Click() {
  const Vec2 centre = GetNode().WorldRect().Center();
  // An inactive or disabled button ignores the call; otherwise its centre serves as the pointer's
  // position.
  if (IsActiveAndEnabled()) Send(this, PointerAction::Click, {centre, centre, {}});
}

Event<Button&>& Button::OnAnyClick() {
  static Event<Button&> event;
  return event;
}

bool Button::Handles(PointerAction action) const {
  using enum PointerAction;
  return action == Down || action == Up || action == Click || Pointer::Handles(action);
}

void Button::Handle(PointerAction action, const PointerEvent& event) {
  if (action == PointerAction::Click && !Get("silent").AsBool()) OnAnyClick()(*this);
  Pointer::Handle(action, event);
}

}  // namespace engine
