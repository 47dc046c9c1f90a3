#pragma once

#include "engine/input/Pointer.h"

namespace engine {

// Anything that is there to be clicked. It handles presses and clicks even while nobody listens.
class Button : public Pointer {
 public:
  // The caption of a button of the kit.
  void SetText(std::string_view text);
  // Does what a click would.
  void Click();

  // Raised before the button's own handlers, unless the layout sets `silent`: the place for the click sound.
  static Event<Button&>& OnAnyClick();

 protected:
  bool Handles(PointerAction action) const override;
  void Handle(PointerAction action, const PointerEvent& event) override;
};

}  // namespace engine
