#pragma once

#include "engine/scene/Widget.h"

namespace engine {

// A line through points, with round joints and an optional glow.
class Polyline : public Widget {
 public:
  // In the world, as it is now: the line then moves with its node. Fewer than two points draw nothing.
  void SetPoints(const std::vector<Vec2>& points);
  void SetColor(Color color) { Set("color", color); }
};

}  // namespace engine
