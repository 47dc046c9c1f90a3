/*
 * Converts between Qt's item coordinates, where y runs down from the top left corner, and node
 * coordinates, where y runs up from the pivot. Local positions count from the parent's pivot, and
 * world positions pass through the parent. The placing itself is kept in a `Placement`, whose
 * fields the setters change before they call `Apply` or `Redraw`. Who controls the item decides
 * what a setter may do: an arranged item ignores new positions, and one with Qt anchors moves only
 * by its offset.
 */
#include "common/core/Numbers.h"
#include "engine/scene/Node.h"
#include "engine/scene/detail/Placement.h"
#include "engine/scene/detail/QtBridge.h"

namespace engine {
namespace {

// In the item's own coordinates.
QPointF PivotPoint(const Node& node) {
  // The pivot is a fraction with y up, so y is flipped: on an item of 200 by 100, pivot (0.5, 1)
  // gives (100, 0), the middle of the top edge.
  return {node.Pivot().x * node.Item().width(), (1 - node.Pivot().y) * node.Item().height()};
}

Vec2 FromPivot(const Node& node, QPointF point) {
  const QPointF relative = point - PivotPoint(node);
  return {float(relative.x()), float(-relative.y())};
}

// The item must have a parent item, for the pointer is followed unchecked.
Node& Holder(const Node& node) { return Node::Of(*node.Item().parentItem()); }

bool IsPlacedByLayout(const QQuickItem& item) { return HasAnchors(item) || Placement::IsArranged(item); }

// Maps all four corners, since after a rotation any of them may be the outermost. The box starts
// as the mapped origin and grows from there.
Rect Bounds(const QQuickItem& item, FunctionRef<Vec2(QPointF)> map) {
  Rect bounds{map({}), map({})};
  for (const QPointF corner : {QPointF(item.width(), 0), {0, item.height()}, {item.width(), item.height()}}) {
    const Vec2 point = map(corner);
    bounds.Min = {std::min(bounds.Min.x, point.x), std::min(bounds.Min.y, point.y)};
    bounds.Max = {std::max(bounds.Max.x, point.x), std::max(bounds.Max.y, point.y)};
  }
  return bounds;
}

}  // namespace

// Made on first use, so even a plain getter may create the placement.
Placement& Node::Place() const {
  QQuickItem& item = Item();
  if (!m_placement) m_placement = std::make_unique<Placement>(item).release();
  return *m_placement;
}

void Node::HandOverPlacing() {
  ClearAnchors(Item());
  if (m_placement) m_placement->Release();
}

Vec2 Node::Position() const { return Holder(*this).ToWorld(LocalPosition()); }
void Node::SetPosition(Vec2 world) { SetLocalPosition(Holder(*this).ToLocal(world)); }

// Qt's position is the top left corner, so the pivot point is added before measuring from the
// parent's pivot. A centred child of 100 by 50 at (0, 0) in a centred parent of 400 by 300 has its
// pivot at (50, 25) against (200, 150), which gives (-150, 125).
Vec2 Node::LocalPosition() const {
  FinishLayout(Item());
  return FromPivot(Holder(*this), Item().position() + PivotPoint(*this)) + Offset();
}

void Node::SetLocalPosition(Vec2 position) {
  // Moves by the difference, in which the offset cancels out: from local x 10 and anchored x 30, a
  // request for local x 15 sets anchored x 35.
  if (!Placement::IsArranged(Item())) SetAnchoredPosition(position - LocalPosition() + AnchoredPosition());
}

Vec2 Node::AnchoredPosition() const {
  if (IsPlacedByLayout(Item())) return Offset();
  if (Place().IsAnchored()) return Place().Position + Offset();
  FinishLayout(Item());
  return Place().Measure() + Offset();
}

void Node::SetAnchoredPosition(Vec2 position) {
  if (Placement::IsArranged(Item())) return;
  if (HasAnchors(Item())) return SetOffset(position);
  Placement& place = Place();
  if (!place.IsAnchored()) place.Anchor(place.AnchorMin, place.AnchorMax);
  // The getter adds the offset again, so it is taken off here.
  place.Position = position - Offset();
  place.Apply();
}

Vec2 Node::Offset() const { return Place().Offset; }

void Node::SetOffset(Vec2 offset) {
  if (std::exchange(Place().Offset, offset) != offset) Place().Redraw();
}

Vec2 Node::Size() const {
  FinishLayout(Item());
  return SizeOf(Item());
}

void Node::SetSize(Vec2 size) {
  QQuickItem& item = Item();
  Placement& place = Place();
  if (Placement::IsArranged(item)) {
    item.setImplicitWidth(size.x);
    item.setImplicitHeight(size.y);
  } else if (!HasAnchors(item) && !place.IsAnchored()) {
    place.Anchor(place.AnchorMin, place.AnchorMax);  // so that it grows about its pivot
  }
  // Must come before `setSize`, as it needs the old size: with an extra width of -20 on an item
  // 380 wide, a width of 300 leaves -100.
  place.ExtraSize += size - SizeOf(item);
  item.setSize({size.x, size.y});
}

Vec2 Node::Pivot() const { return Place().Pivot; }

void Node::SetPivot(Vec2 pivot) {
  // Read before the pivot changes and set again after, so the anchored position stays and the item
  // shifts around it.
  const Vec2 position = AnchoredPosition();
  Place().Pivot = pivot;
  // Qt scales and turns about one of nine points; take the nearest.
  const auto third = [](float fraction) { return std::clamp(RoundToInt(fraction * 2), 0, 2); };
  // Qt numbers the points row by row from the top left: pivot (0, 1) gives 0, (0.5, 0.5) gives 4
  // and (1, 0) gives 8.
  Item().setTransformOrigin(QQuickItem::TransformOrigin(third(1 - pivot.y) * 3 + third(pivot.x)));
  SetAnchoredPosition(position);
}

Vec2 Node::AnchorMin() const { return Place().AnchorMin; }
Vec2 Node::AnchorMax() const { return Place().AnchorMax; }

void Node::SetAnchors(Vec2 min, Vec2 max) {
  FinishLayout(Item());
  ClearAnchors(Item());
  Place().Anchor(min, max);
}

void Node::FillParent() {
  SetAnchors({0, 0}, {1, 1});
  SetOffset({});
  Place().Position = Place().ExtraSize = {};
  Place().Apply();
}

void Node::SetInsetAndSize(Edge parentEdge, float inset, float size) {
  const auto axis = parentEdge == Edge::Left || parentEdge == Edge::Right ? &Vec2::x : &Vec2::y;
  const bool fromEnd = parentEdge == Edge::Right || parentEdge == Edge::Top;
  const auto with = [&](Vec2 vector, float value) {
    vector.*axis = value;
    return vector;
  };
  // Both anchors go to the same edge on this axis, 0 for left or bottom and 1 for right or top;
  // the other axis keeps its values.
  SetAnchors(with(AnchorMin(), fromEnd), with(AnchorMax(), fromEnd));
  SetSize(with(SizeOf(Item()), size));
  // For the right edge with inset 10, size 100 and pivot 0.5, the start is -110 and the position
  // -60, which puts the item's right side at -10.
  const float start = fromEnd ? -inset - size : inset;
  SetAnchoredPosition(with(AnchoredPosition(), start + size * (Pivot().*axis)));
}

Vec2 Node::Scale() const { return Place().Stretch * float(Item().scale()); }

// A Qt item has one scale for both axes, so only an uneven scale goes to `Stretch`. One of the two
// factors is then 1, and `Scale` can multiply them: (2, 2) is scale 2, (2, 1) is stretch (2, 1).
void Node::SetScale(Vec2 scale) {
  const bool even = scale.x == scale.y;
  const Vec2 stretch = even ? Vec2{1, 1} : scale;
  Item().setScale(even ? scale.x : 1);
  if (std::exchange(Place().Stretch, stretch) != stretch) Place().Redraw();
}

Vec2 Node::WorldScale() const {
  const Vec2 origin = engine::ToWorld(Item(), {});
  constexpr float Probe = 1000;  // long enough to keep single precision exact
  return Vec2{(engine::ToWorld(Item(), {Probe, 0}) - origin).Length(),
              (engine::ToWorld(Item(), {0, Probe}) - origin).Length()} /
         Probe;
}

// Qt turns clockwise for positive angles; nodes turn the other way, as their y runs up.
float Node::Rotation() const { return float(-Item().rotation()); }
void Node::SetRotation(float degrees) { Item().setRotation(-degrees); }

Rect Node::WorldRect() const {
  FinishLayout(Item());
  return Bounds(Item(), [&](QPointF corner) { return engine::ToWorld(Item(), corner); });
}

Rect Node::RectIn(NodeRef other) const {
  FinishLayout(Item());
  return Bounds(Item(), [&](QPointF corner) { return FromPivot(*other, Item().mapToItem(&other->Item(), corner)); });
}

Vec2 Node::ToWorld(Vec2 local) const {
  FinishLayout(Item());
  return engine::ToWorld(Item(), PivotPoint(*this) + QPointF(local.x, -local.y));
}

Vec2 Node::ToLocal(Vec2 world) const {
  FinishLayout(Item());
  return FromPivot(*this, FromWorld(Item(), world));
}

}  // namespace engine
