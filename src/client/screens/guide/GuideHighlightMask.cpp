#include "client/screens/guide/GuideHighlightMask.h"

#include "engine/Ui.h"

namespace client {

namespace {

// A field takes the keys from the press itself, and is no target of the pointer: the one under the point, in the
// nearest part of the scene around the hit that holds one.
Ref<TextField> FieldAt(const Ref<Node>& hit, Vec2 point) {
  for (Ref<Node> node = hit; node; node = node->Parent())
    for (const auto& field : node->GetComponentsInChildren<TextField>())
      if (field->GetNode().WorldRect().Contains(point)) return field;
  return nullptr;
}

}  // namespace

COMPONENT(GuideHighlightMask, m_CanRaycast, m_Effect);

void GuideHighlightMask::OnCreated() {
  Pointer& pointer = GetNode().GetPointer();
  pointer.OnDown.Add(this, [this](const PointerEvent& event) { OnPointer(PointerAction::Down, event); });
  pointer.OnUp.Add(this, [this](const PointerEvent& event) { OnPointer(PointerAction::Up, event); });
  pointer.OnClick.Add(this, [this](const PointerEvent& event) { OnPointer(PointerAction::Click, event); });
}

void GuideHighlightMask::SetTarget(Ref<Node> target, Ref<Node> effectTarget, bool allowClickOtherUI) {
  _target = std::move(target);
  _effectTarget = std::move(effectTarget);
  _allowClickOtherUI = allowClickOtherUI;
  RefreshHole();
}

// Every frame, so that a target that moves or grows stays cut out; the layout redraws only when the hole changes.
void GuideHighlightMask::RefreshHole() {
  Rect hole{};
  float corner = 0;
  const bool hasTarget = _target && _target->ActiveInHierarchy();
  if (hasTarget) {
    const Rect own = GetNode().WorldRect(), target = _target->WorldRect();
    hole.Min = {std::clamp(target.Min.x - own.Min.x, 0.0f, own.Size().x),
                std::clamp(own.Max.y - target.Max.y, 0.0f, own.Size().y)};
    hole.Max = {std::clamp(target.Max.x - own.Min.x, 0.0f, own.Size().x),
                std::clamp(own.Max.y - target.Min.y, 0.0f, own.Size().y)};
    // A rounded control, such as a card, is lit to its own corners.
    for (const char* rounding : {"corner", "radius"}) {
      if (!_target->Has(rounding)) continue;
      corner =
          static_cast<float>(_target->Get(rounding).AsNumber()) * _target->WorldScale().y / GetNode().WorldScale().y;
      break;
    }
  }
  if (m_Effect) {
    const Ref<Node>& at = _effectTarget ? _effectTarget : _target;
    if (at && at->ActiveInHierarchy() && m_Effect->Position() != at->WorldRect().Center())
      m_Effect->SetPosition(at->WorldRect().Center());
  }
  if (hole == m_hole && corner == m_corner) return;
  m_hole = hole;
  m_corner = corner;
  Node& node = GetNode();
  node.Set("holeRadius", corner);
  node.Set("hasHole", hasTarget);
  node.Set("holeX", hole.Min.x);
  node.Set("holeY", hole.Min.y);
  node.Set("holeWidth", hole.Size().x);
  node.Set("holeHeight", hole.Size().y);
}

bool GuideHighlightMask::IsInTarget(Vec2 point) const {
  return _target && _target->ActiveInHierarchy() && _target->WorldRect().Contains(point);
}

void GuideHighlightMask::OnPointer(PointerAction action, const PointerEvent& event) {
  if (action == PointerAction::Click && !m_CanRaycast) {
    // The tap only leaves the step, but a field under it takes the keys all the same: a player who taps the name
    // field under a step of text means to type there next.
    if (const Ref<Node> hit = HitBeneath(event.Position))
      if (const auto field = FieldAt(hit, event.Position)) field->Focus();
    return OnClickEvent();
  }
  if (!m_CanRaycast || !IsInTarget(event.Position)) return;  // swallowed
  if (action == PointerAction::Click) {
    const bool beside = _allowClickOtherUI && _effectTarget && !_effectTarget->WorldRect().Contains(event.Position);
    beside ? OnClickNotTargetEvent() : OnClickEvent();
  }
  Forward(action, event);
}

// The first node under the point that is not the mask.
Ref<Node> GuideHighlightMask::HitBeneath(Vec2 point) const {
  for (const Ref<Node>& hit : Pointer::HitTest(point))
    if (!hit->IsInside(GetNode())) return hit;
  return nullptr;
}

// To that node, or the nearest one above it that takes this kind of event.
void GuideHighlightMask::Forward(PointerAction action, const PointerEvent& event) {
  const Ref<Node> hit = HitBeneath(event.Position);
  if (!hit) return;
  if (action == PointerAction::Click)
    if (const auto field = FieldAt(hit, event.Position)) field->Focus();
  Pointer::Send(hit, action, event);
}

}  // namespace client
