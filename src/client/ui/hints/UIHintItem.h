#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace client {

// One toast: it drops in from the top, stays a while, and shrinks away.
class UIHintItem : public Component {
 public:
  Event<UIHintItem&> OnHidStart;
  Event<UIHintItem&> OnHidComplete;

  // Across the screen: `X` from its middle, and the panel no wider than `Widest`; nothing is the layout's own width.
  struct Across {
    float X = 0;
    std::optional<float> Widest;
  };

  // At `y` from the top of the screen, which is negative; nothing is the layout's own place.
  void Show(const std::string& text, std::optional<float> y = {});
  void Show(const std::string& text, std::optional<float> y, Across across);
  // To `y` from the top of the screen.
  void MoveTo(float y) { MoveTo(y, Ease::OutQuad); }
  void Hid();
  bool IsHiding() const { return m_hiding; }
  // Where it goes, or stands, from the top of the screen.
  float TargetY() const { return m_targetY; }
  std::string Text() const;
  // Where it stands unless it is given a place, from the top of the screen.
  float RestingY() const { return EndLocalY; }
  // Of its panel, once it shows its text.
  float Height() const;

 private:
  void MoveTo(float y, Ease ease);

  Ref<Label> m_TextUI;
  float m_DisplayTime = 3;
  float EndLocalY = -180;

  Tween m_move;
  float m_targetY = 0;
  float m_x = 0;
  std::optional<double> m_ownWidest;
  bool m_hiding = false;
};

}  // namespace client
