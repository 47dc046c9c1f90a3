#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QQuickItem>

namespace engine {

// The colours of a glyph's four corners, which blend across it.
struct GlyphGradient {
  QColor TopLeft, TopRight, BottomLeft, BottomRight;
};

// A text as a label lays it out in its box.
struct TextLook {
  QString Text;
  QFont Font;
  QSizeF Box;
  Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
  bool Wrap = false;
  bool Shrink = false;  // a line too long takes a smaller font, down to `SmallestPixelSize`
  int SmallestPixelSize = 12;
  qreal Outline = 0;  // the width of an outline in the glyph's own gradient, which makes it chunky
};

struct GradientPainting {
  QImage Image;  // null for a text without glyphs
  int Glyphs = 0;
};

// Paints each glyph of the text in its own gradient, the corners of the glyph's box taking the four colours and the
// colour between them blending over the two triangles of the box, split from the top left to the bottom right.
GradientPainting PaintGradientText(const TextLook& look, const GlyphGradient& gradient, qreal pixelRatio);

// `GradientText` in the kit: lies over a label, whose own colour is then clear, and paints its text in a gradient.
class GradientText : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* follows READ Label WRITE SetLabel NOTIFY lookChanged)
  // Top left, top right, bottom left, bottom right.
  Q_PROPERTY(QVariantList corners READ Corners WRITE SetCorners NOTIFY lookChanged)

 public:
  explicit GradientText(QQuickItem* parent = nullptr);

 signals:
  void lookChanged();

 private:
  QQuickItem* Label() const { return m_label; }
  void SetLabel(QQuickItem* label);
  QVariantList Corners() const { return m_corners; }
  void SetCorners(const QVariantList& corners);

  TextLook Look() const;
  QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;

  QPointer<QQuickItem> m_label;
  QVariantList m_corners;
};

}  // namespace engine
