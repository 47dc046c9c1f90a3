/*
 * Sets the indicator on the line from its target towards its own node, working again only after
 * either has moved.
 */
#include "client/screens/pvemap/TrackIndicator.h"

#include "client/ui/effects/Pointing.h"
#include "engine/scene/Binding.h"

namespace client {

COMPONENT(TrackIndicator, _mainTransform, _mainTransformOffset, _bubbleTransform, _bubbleTransformOffset);

void TrackIndicator::OnLateUpdate() {
  if (!m_target) return;
  const Vec2 target = m_target->Position(), self = GetNode().Position();
  if (m_placedAt == std::pair(self, target)) return;
  m_placedAt = {self, target};
  _mainTransform->SetPivot(PivotFacing(target));
  const Vec2 direction = (self - target).Normalized();
  // Target at (0, 0), self at (3, 4), offset 10: the indicator lands at (6, 8).
  _mainTransform->SetPosition(target + direction * _mainTransformOffset);
  if (_bubbleTransform) _bubbleTransform->SetPosition(_mainTransform->Position() + direction * _bubbleTransformOffset);
}

}  // namespace client
