/*
 * Converts world points to the item's own space, finishing its layout first so that they are
 * measured from its settled place.
 */
#include "engine/widgets/Polyline.h"

#include "engine/scene/Binding.h"
#include "engine/scene/detail/QtBridge.h"

namespace engine {

COMPONENT(Polyline);

void Polyline::SetPoints(const std::vector<Vec2>& points) {
  QQuickItem& item = GetNode().Item();
  FinishLayout(item);
  QVariantList local;
  for (const Vec2 point : points) local.append(FromWorld(item, point));
  item.setProperty("points", local);
}

}  // namespace engine
