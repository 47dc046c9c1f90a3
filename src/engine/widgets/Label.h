#pragma once

#include "engine/scene/Widget.h"

namespace engine {

// A text. It is shown literally unless the layout sets `markup` (see Markup.h).
class Label : public Widget {
 public:
  std::string Text() const;
  void SetText(std::string_view text);
  void SetNumber(int64_t number) { SetText(std::to_string(number)); }
  // The text follows the key again, also when the language changes.
  void SetTextKey(std::string_view key);

  void SetColor(Color color) { Set("color", color); }
  // Transparent for none.
  void SetOutlineColor(Color color) { Set("outline", color); }
  void SetShadowColor(Color color) { Set("shadow", color); }
  // Paints each glyph in a gradient between the colours of its four corners, in place of the label's colour; none
  // gives the colour back.
  struct Gradient {
    Color TopLeft, TopRight, BottomLeft, BottomRight;
  };
  void SetGradient(const std::optional<Gradient>& gradient);
};

}  // namespace engine
