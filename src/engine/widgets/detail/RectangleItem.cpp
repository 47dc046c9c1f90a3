#include "engine/widgets/detail/RectangleItem.h"

#include <QtQuick/private/qquickrectangle_p_p.h>

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <memory>

namespace engine {

namespace {

struct RectangleLook {
  QRectF Box;
  qreal Radius = 0;
  QColor Fill;
  QGradientStops Stops;  // over the fill, when there are any
  Qt::Orientation Across = Qt::Vertical;
  qreal BorderWidth = 0;
  QColor Border;
};

// Paints the rectangle with the painter of the software renderer, in the item's own coordinates.
class WholeRectangleNode : public QSGRenderNode {
 public:
  explicit WholeRectangleNode(QQuickWindow& window) : m_window(window) {}

  void SetLook(RectangleLook look) {
    m_look = std::move(look);
    markDirty(QSGNode::DirtyMaterial);
  }

  void render(const RenderState* state) override {
    auto* painter = static_cast<QPainter*>(
        m_window.rendererInterface()->getResource(&m_window, QSGRendererInterface::PainterResource));
    if (!painter) return;
    // The region is in the window's pixels, so it goes before the item's transform. It is the part of the window that
    // this rectangle may paint: none where a clip hides all of it, as below the end of a scrolled list.
    if (const QRegion* clip = state->clipRegion()) {
      if (clip->isEmpty()) return;
      painter->setClipRegion(*clip, Qt::ReplaceClip);
    }
    painter->setTransform(matrix()->toTransform());
    painter->setOpacity(inheritedOpacity());
    painter->setRenderHint(QPainter::Antialiasing);
    // The renderer may have left the mode in which it copies opaque pieces, which would wipe out what lies beneath.
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setPen(Qt::NoPen);
    Paint(*painter);
  }

  StateFlags changedStates() const override { return {}; }
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return m_look.Box; }

 private:
  void Paint(QPainter& painter) const {
    const QRectF outer = m_look.Box;
    const qreal half = std::min(outer.width(), outer.height()) / 2;
    const qreal radius = std::clamp(m_look.Radius, 0.0, half);
    const qreal border = m_look.Border.alpha() > 0 ? std::clamp(m_look.BorderWidth, 0.0, half) : 0.0;
    const QRectF inner = outer.adjusted(border, border, -border, -border);
    const qreal innerRadius = std::max(radius - border, 0.0);

    QPainterPath whole;
    whole.addRoundedRect(outer, radius, radius);
    if (border <= 0) return Fill(painter, whole);
    QPainterPath face;
    face.addRoundedRect(inner, innerRadius, innerRadius);
    // An opaque face goes over the whole shape in the border's colour, so that no smoothed edge between the two lets
    // the back show through; one that is not goes inside a ring.
    if (IsFillOpaque()) {
      painter.fillPath(whole, m_look.Border);
    } else {
      QPainterPath ring = whole;
      ring.addPath(face);
      ring.setFillRule(Qt::OddEvenFill);
      painter.fillPath(ring, m_look.Border);
    }
    Fill(painter, face);
  }

  void Fill(QPainter& painter, const QPainterPath& shape) const {
    if (!m_look.Stops.isEmpty()) {
      const QRectF box = m_look.Box;
      QLinearGradient gradient(box.topLeft(), m_look.Across == Qt::Vertical ? box.bottomLeft() : box.topRight());
      gradient.setStops(m_look.Stops);
      painter.fillPath(shape, gradient);
    } else if (m_look.Fill.alpha() > 0) {
      painter.fillPath(shape, m_look.Fill);
    }
  }

  bool IsFillOpaque() const {
    if (m_look.Stops.isEmpty()) return m_look.Fill.alpha() == 255;
    return std::ranges::all_of(m_look.Stops, [](const QGradientStop& stop) { return stop.second.alpha() == 255; });
  }

  QQuickWindow& m_window;
  RectangleLook m_look;
};

}  // namespace

QSGNode* RectangleItem::updatePaintNode(QSGNode* previous, UpdatePaintNodeData* data) {
  // The pen is made when a layout first names the border, with a width of 1 that counts only once it is set.
  const QQuickPen* pen = static_cast<QQuickRectanglePrivate*>(QQuickItemPrivate::get(this))->pen;
  const bool bordered = pen && pen->isValid();
  const QJSValue gradientValue = gradient();
  auto* gradient = qobject_cast<QQuickGradient*>(gradientValue.toQObject());
  // A preset names its gradient by number or name, which only Qt reads.
  const bool preset = !gradient && !gradientValue.isUndefined() && !gradientValue.isNull();
  const bool inPieces = radius() > 0 || bordered;
  const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
  std::unique_ptr<QSGNode> node(previous);
  const bool isOwn = node && node->type() == QSGNode::RenderNodeType;
  if (!software || !inPieces || preset) {
    if (isOwn) node.reset();
    return QQuickRectangle::updatePaintNode(node.release(), data);
  }
  if (width() <= 0 || height() <= 0 || (!gradient && color().alpha() == 0 && !bordered)) return nullptr;
  if (!isOwn) node = std::make_unique<WholeRectangleNode>(*window());
  RectangleLook look{boundingRect(), radius(), color()};
  if (gradient) {
    look.Stops = gradient->gradientStops();
    look.Across = gradient->orientation() == QQuickGradient::Horizontal ? Qt::Horizontal : Qt::Vertical;
  }
  if (bordered) {
    look.BorderWidth = pen->width();
    look.Border = pen->color();
  }
  static_cast<WholeRectangleNode&>(*node).SetLook(std::move(look));
  return node.release();
}

}  // namespace engine
