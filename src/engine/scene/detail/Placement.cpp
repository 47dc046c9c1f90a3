/*
 * Converts between Qt's position of an item, from the upper left with y down, and an anchored
 * position with y up. Anchor records where the item stands, and Apply puts it back there whenever
 * its size, its parent or its parent's size changes. The offset and stretch stay out of this: they
 * act only on the matrix at drawing.
 */
#include "engine/scene/detail/Placement.h"

#include <QMatrix4x4>

namespace engine {

Placement::Placement(QQuickItem& item) : QQuickTransform(&item), m_item(item) {
  // Qt counts from TopLeft, 0, to BottomRight, 8. Right is 5: row 1, column 2, so the pivot is {1,
  // 0.5}.
  const int origin = item.transformOrigin();  // three rows of three, from the upper left
  const int row = origin / 3, column = origin % 3;
  Pivot = {float(column) / 2, 1 - float(row) / 2};
  appendToItem(&item);
}

void Placement::applyTo(QMatrix4x4* matrix) const {
  matrix->translate(Offset.x, -Offset.y);
  if (Stretch == Vec2{1, 1}) return;
  const QVector3D origin(m_item.transformOriginPoint());
  const auto angle = float(m_item.rotation());
  // Qt applies this outside the item's own rotation, so the turn is undone, the stretch made along
  // the item's own axes, and the turn put back.
  matrix->translate(origin);
  matrix->rotate(angle, 0, 0, 1);
  matrix->scale(Stretch.x, Stretch.y);
  matrix->rotate(-angle, 0, 0, 1);
  matrix->translate(-origin);
}

bool Placement::IsArranged(const QQuickItem& item) {
  const QQuickItem* parent = item.parentItem();
  return parent && (parent->inherits("QQuickLayout") || parent->inherits("QQuickBasePositioner"));
}

Vec2 Placement::ParentSize() const { return m_item.parentItem() ? SizeOf(*m_item.parentItem()) : Vec2{}; }
Vec2 Placement::AnchorPoint() const { return (AnchorMin + (AnchorMax - AnchorMin) * Pivot) * ParentSize(); }

// The inverse of Apply. With parent height 200, y 30, height 50, and pivot and anchors at 0.5, the
// lower edge is at 120 and the result is 120 + 25 - 100 = 45.
Vec2 Placement::Measure() const {
  const Vec2 lowerLeft{float(m_item.x()), ParentSize().y - float(m_item.y() + m_item.height())};
  return lowerLeft + SizeOf(m_item) * Pivot - AnchorPoint();
}

void Placement::Anchor(Vec2 min, Vec2 max) {
  AnchorMin = min;
  AnchorMax = max;
  Position = Measure();
  // An item 150 wide, anchored from 0 to 1 in a parent 200 wide, gets -50; when the parent grows
  // to 300, Apply makes it 250.
  ExtraSize = SizeOf(m_item) - (max - min) * ParentSize();
  if (std::exchange(m_anchored, true)) return;
  connect(&m_item, &QQuickItem::widthChanged, this, &Placement::Apply, Qt::UniqueConnection);
  connect(&m_item, &QQuickItem::heightChanged, this, &Placement::Apply, Qt::UniqueConnection);
  connect(&m_item, &QQuickItem::parentChanged, this, &Placement::FollowParent, Qt::UniqueConnection);
  FollowParent();
}

void Placement::FollowParent() {
  disconnect(m_parentWidth);
  disconnect(m_parentHeight);
  const QQuickItem* parent = m_item.parentItem();
  if (!parent) return;
  m_parentWidth = connect(parent, &QQuickItem::widthChanged, this, &Placement::Apply);
  m_parentHeight = connect(parent, &QQuickItem::heightChanged, this, &Placement::Apply);
  Apply();
}

void Placement::Apply() {
  if (!m_anchored || IsArranged(m_item)) return;
  const Vec2 stretched = (AnchorMax - AnchorMin) * ParentSize() + ExtraSize;
  // The change signal calls Apply again from within; that call sets the same width, which emits
  // nothing, so it ends.
  if (AnchorMin.x != AnchorMax.x) m_item.setWidth(stretched.x);
  if (AnchorMin.y != AnchorMax.y) m_item.setHeight(stretched.y);
  const Vec2 lowerLeft = AnchorPoint() + Position - SizeOf(m_item) * Pivot;
  m_item.setPosition({lowerLeft.x, ParentSize().y - lowerLeft.y - m_item.height()});
}

}  // namespace engine
