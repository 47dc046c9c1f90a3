#pragma once

#include "engine/scene/Component.h"

namespace client {

// Hangs beside a moving target, with an optional bubble further out.
class TrackIndicator : public Component {
 public:
  void StartTrack(NodeRef target) { m_target = target.Get(); }
  void StopTrack() { m_target.Reset(); }

 private:
  void OnLateUpdate() override;

  Ref<Node> _mainTransform;
  float _mainTransformOffset = 0;
  Ref<Node> _bubbleTransform;
  float _bubbleTransformOffset = 0;
  Ref<Node> m_target;
};

}  // namespace client
