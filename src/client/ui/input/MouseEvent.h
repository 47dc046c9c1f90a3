#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace client {

// Reports presses anywhere on the screen. Both presses of a double click are clicks too.
class MouseEvent : public Component {
 public:
  Event<> OnClickEvent;
  Event<> OnDoubleClickEvent;

 private:
  void OnUpdate() override;

  std::optional<double> m_firstPressTime;
};

}  // namespace client
