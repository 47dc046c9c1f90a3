#pragma once

#include "engine/scene/Widget.h"

namespace engine {

// One choice from a list that opens on a click. Its `action` gets the index.
class Dropdown : public Widget {
 public:
  Event<int> OnValueChanged;

  std::vector<std::string> Options() const;
  void SetOptions(const std::vector<std::string>& options);
  int Value() const { return Get("value").AsInt(); }
  // Limited to the options.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  // Shows no choice, until one is made or set.
  void ClearSelection() { Set("value", -1); }
  void SetInteractable(bool interactable) { Set("interactable", interactable); }

  void Connect() override;
  void BindActions() override { BindAction("action", OnValueChanged); }
};

}  // namespace engine
