#pragma once

#include <QtQuick/private/qquickrectangle_p.h>

namespace engine {

// `Rectangle` in layouts. Qt's software renderer draws a rounded or bordered rectangle in pieces, its corners and its
// sides, each rounded to whole pixels on its own and without smoothing: at a canvas scale that is not whole, the
// pieces part by a pixel or overlap, and thin lines run through badges, pills and cards. In software this one is
// painted as one smooth shape; other renderers draw it as Qt does.
class RectangleItem : public QQuickRectangle {
  Q_OBJECT

 public:
  explicit RectangleItem(QQuickItem* parent = nullptr) : QQuickRectangle(parent) {}

 protected:
  QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData* data) override;
};

}  // namespace engine
