#pragma once

#include "engine/scene/Widget.h"

namespace engine {

// A line of text that the player edits. Its `action` is called at the end of an edit, its `changeAction` on every
// change. A field with a `submitAction` calls that on Return or keypad Enter instead and keeps the keys, as a line
// of a chat or a search is typed, sent and followed by the next.
class TextField : public Widget {
 public:
  Event<const std::string&> OnValueChanged;
  // The field lost the focus, or Return was pressed in a field without a `submitAction`.
  Event<const std::string&> OnEndEdit;
  // Return or keypad Enter was pressed in a field with a `submitAction`, which keeps the focus.
  Event<const std::string&> OnSubmit;
  // The field took the focus: the player tapped it, or code focused it.
  Event<> OnBeginEdit;

  std::string Text() const { return Get("text").AsText(); }
  void SetText(std::string_view text) { Set("text", std::string(text)); }
  void SetTextWithoutNotify(std::string_view text);
  void SetPlaceholder(std::string_view text) { Set("placeholder", std::string(text)); }
  // In letters as the player sees them, a letter of many units spending more (`common/core/Letters.h`); 0 for none.
  int Limit() const { return Get("limit").AsInt(); }
  void SetLimit(int letters) { Set("limit", letters); }
  // The letters of the text as the player sees them, and how much of a limit they spend, as the field counts them.
  static int Letters(std::string_view text);
  static int LimitSpent(std::string_view text);
  void SetInteractable(bool interactable) { Set("interactable", interactable); }

  bool IsFocused() const { return Get("editing").AsBool(); }
  void Focus() { Call("beginEdit"); }

  void Connect() override;
  void BindActions() override;

 private:
  bool m_silent = false;
};

}  // namespace engine
