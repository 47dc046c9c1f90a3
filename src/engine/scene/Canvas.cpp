/*
 * Forwards size, scale and reference resolution to the current stage, and holds one resize event,
 * made on the first call and shared by all callers.
 */
#include "engine/scene/Canvas.h"

#include "engine/scene/detail/Placement.h"
#include "engine/scene/detail/Stage.h"

namespace engine {

Vec2 Canvas::Size() { return SizeOf(Stage::Current().Canvas()); }
float Canvas::Scale() { return float(Stage::Current().Canvas().scale()); }
void Canvas::SetReferenceResolution(Vec2 size, float match) { Stage::Current().SetReference(size, match); }

Event<>& Canvas::OnResized() {
  static Event<> event;
  return event;
}

}  // namespace engine
