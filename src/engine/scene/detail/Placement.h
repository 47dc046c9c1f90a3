#pragma once

#include <QQuickItem>

#include "engine/scene/Geometry.h"

namespace engine {

// What a node adds to the geometry of its item: an offset, an uneven scale, and, once C++ has placed it, anchors that
// keep it in place while its own size or its parent's changes.
class Placement : public QQuickTransform {
 public:
  explicit Placement(QQuickItem& item);

  void applyTo(QMatrix4x4* matrix) const override;
  void Redraw() { update(); }

  // Takes the item over where it stands, with these anchors.
  void Anchor(Vec2 min, Vec2 max);
  void Release() { m_anchored = false; }
  // Puts an item that was taken over where the values below say.
  void Apply();

  bool IsAnchored() const { return m_anchored; }
  // The anchored position that the item's present geometry amounts to.
  Vec2 Measure() const;
  static bool IsArranged(const QQuickItem& item);

  Vec2 Offset;
  Vec2 Stretch{1, 1};  // on top of the item's even scale
  Vec2 Pivot;
  Vec2 AnchorMin{0.5f, 0.5f};
  Vec2 AnchorMax{0.5f, 0.5f};
  Vec2 Position;
  Vec2 ExtraSize;  // beyond the span of the anchors, on an axis where they differ

 private:
  Vec2 ParentSize() const;
  Vec2 AnchorPoint() const;
  void FollowParent();

  QQuickItem& m_item;
  QMetaObject::Connection m_parentWidth;
  QMetaObject::Connection m_parentHeight;
  bool m_anchored = false;
};

inline Vec2 SizeOf(const QQuickItem& item) { return {float(item.width()), float(item.height())}; }

}  // namespace engine
