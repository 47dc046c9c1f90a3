#pragma once

#include "common/core/Event.h"
#include "engine/scene/Geometry.h"

namespace engine {

// The surface that all nodes lie on. It fills the window, scaled so that one side has the length of the reference.
class Canvas {
 public:
  // In world units: 720 high, and as wide as the window's shape makes it, until the reference is changed.
  static Vec2 Size();
  // Window pixels to one world unit.
  static float Scale();
  // A match of 1 keeps the reference's height, one of 0 its width.
  static void SetReferenceResolution(Vec2 size, float match);
  static Event<>& OnResized();
};

}  // namespace engine
