#pragma once

#include "engine/input/Pointer.h"

namespace engine {

// A value between two ends: a `Slider` that the player drags, or a `ProgressBar` that only shows it.
class Slider : public Widget {
 public:
  Event<float> OnValueChanged;

  float Value() const { return GetNumber("value"); }
  // Limited to the range, and rounded if the layout sets `wholeNumbers`.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The range is 0 to 1 by default.
  float Min() const { return GetNumber("from"); }
  float Max() const { return GetNumber("to"); }
  void SetRange(float min, float max);
  // Shows "value of max".
  void SetProgress(double value, double max);
  void SetInteractable(bool interactable) { Set("interactable", interactable); }

  void Connect() override;
  void BindActions() override { BindAction("action", OnValueChanged); }

 private:
  void FollowPointer(const PointerEvent& event);
};

}  // namespace engine
