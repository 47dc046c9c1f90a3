#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

// A text. It is shown literally unless the layout sets `markup` (see Markup.h).
class Label : public Widget {
 public:
  std::string Text() const;
  void SetText(std::string_view text);
  void SetNumber(int64_t number) { SetText(std::to_string(number)); }
  // The text follows the key again, also when the language changes.
  void SetTextKey(std::string_view key);

  Color GetColor() const { return Get("color").AsColor(); }
  void SetColor(Color color) { Set("color", color); }
  // Transparent for none.
  void SetOutlineColor(Color color) { Set("outline", color); }
  void SetShadowColor(Color color) { Set("shadow", color); }
  void SetFontSize(int pixels) { Set("size", pixels); }
  void SetMarkup(bool markup) { Set("markup", markup); }
  // The room that the text needs: its width on one line, and its height at the present width.
  Vec2 PreferredSize() const;
};

}  // namespace engine
