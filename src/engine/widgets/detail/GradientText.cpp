/*
 * Paints a label's text into an image, with a four-corner gradient stretched over each glyph, and
 * shows that image as a scene graph node. A change in the label, the corners or the pixel ratio
 * asks for an update; updatePaintNode then reads the label into a TextLook and calls
 * PaintGradientText. That function fits and lays out the text, then paints the glyphs one by one.
 * Layout is reckoned in the label's units and painting in device pixels, with the pixel ratio
 * between them.
 */
#include "engine/widgets/detail/GradientText.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QMetaProperty>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QTextLayout>
#include <cmath>

#include "engine/scene/detail/Stage.h"

namespace engine {
namespace {

// Lays the text out as the label does: wrapped at its width or on one line, elided or shrunk to fit.
std::vector<QTextLine> LayOut(QTextLayout& layout, const TextLook& look) {
  QTextOption option;
  option.setWrapMode(look.Wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  // The lines refer to the layout's own data, so they must not outlive it.
  std::vector<QTextLine> lines;
  qreal top = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    if (look.Wrap) line.setLineWidth(look.Box.width());
    line.setPosition({0, top});
    top += line.height();
    lines.push_back(line);
  }
  layout.endLayout();
  return lines;
}

// Shrinks the caller's font in place, one pixel at a time, until the text fits or the smallest
// size is reached; what is still too wide is elided. The layout has to use that same font.
QString Fitted(const TextLook& look, QFont& font) {
  if (look.Wrap || look.Box.width() <= 0) return look.Text;
  if (look.Shrink) {
    while (QFontMetricsF(font).horizontalAdvance(look.Text) > look.Box.width() &&
           font.pixelSize() > look.SmallestPixelSize)
      font.setPixelSize(font.pixelSize() - 1);
  }
  return QFontMetricsF(font).elidedText(look.Text, Qt::ElideRight, look.Box.width());
}

QRgb Blend(const GlyphGradient& gradient, qreal across, qreal down) {
  // Above the diagonal the glyph's first triangle (top left, top right, bottom right), below it the second.
  const auto mix = [](const QColor& a, qreal wa, const QColor& b, qreal wb, const QColor& c, qreal wc) {
    const auto channel = [&](auto get) {
      return std::clamp(int(std::lround(get(a) * wa + get(b) * wb + get(c) * wc)), 0, 255);
    };
    return qRgba(channel([](const QColor& x) { return x.red(); }), channel([](const QColor& x) { return x.green(); }),
                 channel([](const QColor& x) { return x.blue(); }), channel([](const QColor& x) { return x.alpha(); }));
  };
  // The weights add up to 1 in both triangles. At 0.75 across and 0.25 down they are 0.25 top
  // left, 0.5 top right and 0.25 bottom right. On the diagonal both formulas agree, so no seam
  // shows.
  if (across >= down)
    return mix(gradient.TopLeft, 1 - across, gradient.TopRight, across - down, gradient.BottomRight, down);
  return mix(gradient.TopLeft, 1 - down, gradient.BottomLeft, down - across, gradient.BottomRight, across);
}

// One glyph, white on clear, then tinted pixel by pixel.
QImage PaintGlyph(const QRawFont& font, quint32 glyph, QPointF origin, QSize pixels, qreal pixelRatio, qreal outline,
                  const GlyphGradient& gradient) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    // The painter ends with this block, so the glyph is finished before its pixels are read and
    // rewritten.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixelRatio, pixelRatio);
    const QPainterPath shape = font.pathForGlyph(glyph).translated(origin);
    painter.fillPath(shape, Qt::white);
    if (outline > 0) painter.strokePath(shape, QPen(Qt::white, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Measured at the pixel's centre: four rows give 0.125, 0.375, 0.625 and 0.875.
    const qreal down = (y + 0.5) / image.height();
    for (int x = 0; x < image.width(); ++x) {
      const int coverage = qAlpha(row[x]);
      if (coverage == 0) continue;
      const QRgb tint = Blend(gradient, (x + 0.5) / image.width(), down);
      const int alpha = qAlpha(tint) * coverage / 255;
      // The format holds colours already multiplied by alpha. An opaque tint with red 200 at a
      // coverage of 128 gives alpha 128 and red 100; a plain 200 would exceed its alpha and be
      // invalid.
      row[x] = qRgba(qRed(tint) * alpha / 255, qGreen(tint) * alpha / 255, qBlue(tint) * alpha / 255, alpha);
    }
  }
  return image;
}

}  // namespace

GradientPainting PaintGradientText(const TextLook& look, const GlyphGradient& gradient, qreal pixelRatio) {
  const QSize pixels = (look.Box * pixelRatio).toSize();
  // The null image in an empty result tells updatePaintNode that there is nothing to draw.
  if (look.Text.isEmpty() || pixels.isEmpty()) return {};
  QFont font = look.Font;
  // The font is passed by reference, so the layout gets the shrunken size whichever argument is
  // evaluated first.
  QTextLayout layout(Fitted(look, font), font);
  const std::vector<QTextLine> lines = LayOut(layout, look);
  if (lines.empty()) return {};

  const qreal height = lines.back().y() + lines.back().height();
  qreal top = 0;
  // A block 40 high in a box of 100 starts at 30, or at 60 when aligned to the bottom. Text higher
  // than the box gets a negative start and is cut by the image's edge.
  if (look.Alignment & Qt::AlignVCenter) top = (look.Box.height() - height) / 2;
  if (look.Alignment & Qt::AlignBottom) top = look.Box.height() - height;

  GradientPainting painting{QImage(pixels, QImage::Format_ARGB32_Premultiplied)};
  painting.Image.fill(Qt::transparent);
  QPainter canvas(&painting.Image);
  for (const QTextLine& line : lines) {
    qreal left = 0;
    if (look.Alignment & Qt::AlignHCenter) left = (look.Box.width() - line.naturalTextWidth()) / 2;
    if (look.Alignment & Qt::AlignRight) left = look.Box.width() - line.naturalTextWidth();
    for (const QGlyphRun& run : line.glyphRuns()) {
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const QRectF glyph = run.rawFont().boundingRect(glyphs[i]);
        if (glyph.isEmpty()) continue;  // a space has no quad
        // The outline's pen is centred on the glyph's edge, so only half its width lies outside.
        const qreal rim = look.Outline / 2;
        const QRectF box = glyph.adjusted(-rim, -rim, rim, rim).translated(positions[i] + QPointF(left, top));
        ++painting.Glyphs;
        // Grows the box to whole pixels, so the glyph's image can be drawn without resampling.
        const QRect onCanvas = QRectF(box.topLeft() * pixelRatio, box.size() * pixelRatio).toAlignedRect();
        // Measured from the rounded corner, which keeps the glyph's exact place. At a pixel ratio
        // of 2, a box starting at 10.3 falls on pixel 20, which is 10 in units, and the glyph
        // starts 0.3 into its image.
        const QPointF origin = positions[i] + QPointF(left, top) - QPointF(onCanvas.topLeft()) / pixelRatio;
        canvas.drawImage(onCanvas.topLeft(), PaintGlyph(run.rawFont(), glyphs[i], origin, onCanvas.size(), pixelRatio,
                                                        look.Outline, gradient));
      }
    }
  }
  return painting;
}

GradientText::GradientText(QQuickItem* parent) : QQuickItem(parent) {
  // Without this flag Qt doesn't call updatePaintNode.
  setFlag(ItemHasContents);
  connect(this, &GradientText::lookChanged, this, &QQuickItem::update);
  // The image is made in device pixels, so a new ratio needs a new one.
  connect(&Stage::Current(), &Stage::pixelRatioChanged, this, &QQuickItem::update);
}

void GradientText::SetLabel(QQuickItem* label) {
  // Otherwise the former label would go on causing repaints.
  if (m_label) disconnect(m_label, nullptr, this, nullptr);
  m_label = label;
  if (label) {
    // Whatever changes how the label lays its text out paints it again.
    const QMetaMethod repaint = metaObject()->method(metaObject()->indexOfSlot("update()"));
    const QMetaObject& type = *label->metaObject();
    for (const char* name : {"text", "font", "width", "height", "horizontalAlignment", "verticalAlignment", "wrapMode",
                             "fontSizeMode", "chunky"}) {
      const QMetaProperty property = type.property(type.indexOfProperty(name));
      // A property that the label lacks comes back invalid and without a notify signal, so it is
      // skipped.
      if (property.hasNotifySignal()) connect(label, property.notifySignal(), this, repaint);
    }
  }
  emit lookChanged();
}

void GradientText::SetCorners(const QVariantList& corners) {
  m_corners = corners;
  emit lookChanged();
}

TextLook GradientText::Look() const {
  // For both `wrapMode` and `fontSizeMode`, 0 is the plain mode: no wrapping and a fixed size.
  TextLook look{.Text = m_label->property("text").toString(),
                .Font = m_label->property("font").value<QFont>(),
                .Box = m_label->size(),
                .Wrap = m_label->property("wrapMode").toInt() != 0,
                .Shrink = m_label->property("fontSizeMode").toInt() != 0,
                .SmallestPixelSize = m_label->property("minimumPixelSize").toInt(),
                .Outline = m_label->property("chunky").toBool() ? 2.0 : 0.0};
  look.Alignment =
      Qt::Alignment(m_label->property("horizontalAlignment").toInt() | m_label->property("verticalAlignment").toInt());
  return look;
}

// Qt calls this while the main thread waits, so the label is safe to read.
QSGNode* GradientText::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) {
  // Owning the previous node here deletes it on the early returns, as Qt expects when null is
  // returned in its place. Otherwise it is used again and released to Qt at the end.
  std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(previous));
  if (!m_label || m_corners.size() != 4) return nullptr;
  const auto corner = [&](int i) { return m_corners[i].value<QColor>(); };
  const qreal pixelRatio = Stage::Current().PixelRatio();
  const GradientPainting painting = PaintGradientText(Look(), {corner(0), corner(1), corner(2), corner(3)}, pixelRatio);
  if (painting.Image.isNull()) return nullptr;
  if (!node) node.reset(window()->createImageNode());
  // Set before the texture, so the node deletes the one it held when it gets the next, and the
  // last one with itself.
  node->setOwnsTexture(true);
  node->setTexture(window()->createTextureFromImage(painting.Image, QQuickWindow::TextureCanUseAtlas));
  node->setFiltering(QSGTexture::Linear);
  node->setSourceRect(painting.Image.rect());
  // The source is in device pixels and this rectangle in the label's units, so the image is scaled
  // back by the pixel ratio.
  node->setRect(QRectF({}, m_label->size()));
  return node.release();
}

}  // namespace engine
