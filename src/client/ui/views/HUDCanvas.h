#pragma once

#include "engine/scene/Component.h"

namespace client {

// Marks the node that head-up displays go under.
class HUDCanvas : public Component {
 public:
  // Empty while there is none.
  static inline Ref<Node> HUDCanvasTransform;

 private:
  void OnCreated() override;
};

}  // namespace client
