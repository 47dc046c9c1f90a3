#pragma once

#include "engine/scene/Widget.h"

namespace engine {

// A line of text that the player edits. Its `action` is called at the end of an edit, its `changeAction` on every
// change.
class TextField : public Widget {
 public:
  Event<const std::string&> OnValueChanged;
  // The field lost the focus, or Return was pressed.
  Event<const std::string&> OnEndEdit;
  // The field took the focus: the player tapped it, or code focused it.
  Event<> OnBeginEdit;

  std::string Text() const { return Get("text").AsText(); }
  void SetText(std::string_view text) { Set("text", std::string(text)); }
  void SetTextWithoutNotify(std::string_view text);
  void SetPlaceholder(std::string_view text) { Set("placeholder", std::string(text)); }
  // In UTF-16 units; 0 for none.
  int Limit() const { return Get("limit").AsInt(); }
  void SetLimit(int units) { Set("limit", units); }
  void SetInteractable(bool interactable) { Set("interactable", interactable); }

  bool IsFocused() const { return Get("editing").AsBool(); }
  void Focus() { Call("beginEdit"); }

  void Connect() override;
  void BindActions() override;

 private:
  bool m_silent = false;
};

}  // namespace engine
