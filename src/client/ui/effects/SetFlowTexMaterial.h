#pragma once

#include "engine/scene/Component.h"

namespace client {

// The script of the layout `Views/Common/FlowLight`: a band of light that sweeps over its parent again and again.
class SetFlowTexMaterial : public Component {
 public:
  bool IsFlowing() const { return GetNode().Get("flowing").AsBool(); }
  void SetFlowing(bool flowing) { GetNode().Set("flowing", flowing); }
};

}  // namespace client
