/*
 * Turns the pointer's place along the track into a value between `from` and `to`, and reports only
 * changes that remain after rounding and limiting.
 */
#include "engine/widgets/Slider.h"

#include "engine/scene/Binding.h"

namespace engine {

COMPONENT(Slider);

void Slider::Connect() {
  const auto grip = Get("grip").AsNode();
  // A layout without a grip only shows its value.
  if (!grip) return;
  grip->GetPointer().OnDown.Add(this, &Slider::FollowPointer);
  grip->GetPointer().OnDrag.Add(this, &Slider::FollowPointer);
}

void Slider::FollowPointer(const PointerEvent& event) {
  const Rect track = Get("track").AsNode()->WorldRect();
  SetValue(Lerp(Min(), Max(), InverseLerp(track.Min.x, track.Max.x, event.Position.x)));
}

void Slider::SetValue(float value) {
  const float before = Value();
  SetValueWithoutNotify(value);
  if (Value() != before) OnValueChanged(Value());
}

void Slider::SetValueWithoutNotify(float value) {
  if (std::isnan(value)) value = Min();  // a share of nothing
  if (Get("wholeNumbers").AsBool()) value = RoundHalfEven(value);
  // Unlike std::clamp, this order is defined even when the ends are reversed: with 0 to -1, the
  // result is 0.
  Set("value", std::max(Min(), std::min(value, Max())));
}

void Slider::SetRange(float min, float max) {
  Set("from", min);
  Set("to", max);
  SetValue(Value());
}

void Slider::SetProgress(double value, double max) {
  Set("from", 0);
  Set("to", max);
  SetValue(static_cast<float>(value));
}

}  // namespace engine
