#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace client {

// The tutorial's darkening layer. It covers its whole rectangle but for a hole over the control of the step, takes
// every press on the screen, and decides what it means: with raycasting off, any click is the click that the step
// waits for (a text field beneath takes the keys, and nothing else hears of it); with it on, only a click inside the
// hole counts, and goes on to the control beneath.
class GuideHighlightMask : public Component {
 public:
  Event<> OnClickEvent;
  Event<> OnClickNotTargetEvent;  // inside the hole, beside the effect target, on a step that allows it

  bool CanRaycast() const { return m_CanRaycast; }
  void SetCanRaycast(bool canRaycast) { m_CanRaycast = canRaycast; }
  // How dark the shade is, from 0 to 1.
  void SetStrength(float strength) { GetNode().Set("strength", strength); }
  // With no target the whole rectangle is dark. The effect target is what a click must hit when clicking elsewhere is
  // allowed; the effect sits on it, or on the target.
  void SetTarget(Ref<Node> target, Ref<Node> effectTarget, bool allowClickOtherUI);

 private:
  void OnCreated() override;
  void OnLateUpdate() override { RefreshHole(); }

  void RefreshHole();
  void OnPointer(PointerAction action, const PointerEvent& event);
  bool IsInTarget(Vec2 point) const;
  Ref<Node> HitBeneath(Vec2 point) const;
  void Forward(PointerAction action, const PointerEvent& event);

  bool m_CanRaycast = false;
  Ref<Node> m_Effect;
  Ref<Node> _target;
  Ref<Node> _effectTarget;
  bool _allowClickOtherUI = false;
  Rect m_hole{};       // in the layout's terms: from the top left, y down; empty for none
  float m_corner = 0;  // the radius of the hole's corners, in the same terms
};

}  // namespace client
