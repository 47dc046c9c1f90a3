#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace client {

// Hangs beside a moving target, with an optional bubble further out.
class TrackIndicator : public Component {
 public:
  void StartTrack(NodeRef target) {
    m_target = target.Get();
    m_placedAt.reset();
  }
  void StopTrack() { m_target.Reset(); }

 private:
  void OnLateUpdate() override;

  Ref<Node> _mainTransform;
  float _mainTransformOffset = 0;
  Ref<Node> _bubbleTransform;
  float _bubbleTransformOffset = 0;
  Ref<Node> m_target;
  // Where this and the target stood when the indicator was last placed: while neither moves, it is left alone, so that
  // a still screen is not drawn again.
  std::optional<std::pair<Vec2, Vec2>> m_placedAt;
};

}  // namespace client
