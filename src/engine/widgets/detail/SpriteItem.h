#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include "engine/assets/Sprites.h"
#include "engine/input/detail/PointerArea.h"

namespace engine {

// `Sprite` in layouts: the item behind `Image`. It paints its picture only when it is drawn, at its size on the screen.
class SpriteItem : public QQuickItem, public PressShape {
  Q_OBJECT
  Q_PROPERTY(QString widget READ WidgetClass CONSTANT)
  // An emoji, an SVG file, or an atlas and a name: "SpriteAtlas/Props/Bomb".
  Q_PROPERTY(QString sprite READ Path WRITE SetPath NOTIFY spriteChanged)
  // The side of the square that it takes by default; 0 for the picture's natural size.
  Q_PROPERTY(qreal size MEMBER m_size NOTIFY lookChanged)
  Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
  Q_PROPERTY(bool grey MEMBER m_grey NOTIFY lookChanged)
  Q_PROPERTY(Fit fit MEMBER m_fit NOTIFY lookChanged)
  Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)
  Q_PROPERTY(qreal fill MEMBER m_fill NOTIFY lookChanged)
  Q_PROPERTY(FillMethod fillMethod MEMBER m_fillMethod NOTIFY lookChanged)
  // A sprite beside this one, drawn over it in this one's picture, so that the two are a single node of the scene: the
  // face of a card. The face keeps its place, size, opacity and sprite, and draws nothing of its own; what falls
  // outside this sprite's box is cut off.
  Q_PROPERTY(QQuickItem* face READ Face WRITE SetFace NOTIFY lookChanged)

 public:
  enum Fit { Contain, Stretch, Cover };
  enum FillMethod { Horizontal, Vertical, Radial };
  Q_ENUM(Fit)
  Q_ENUM(FillMethod)

  explicit SpriteItem(QQuickItem* parent = nullptr);
  ~SpriteItem() override;

  const SpriteRef& Sprite() const { return m_sprite; }
  void SetSprite(const SpriteRef& sprite);
  // Shown in place of a sprite.
  void SetPicture(QImage picture);
  QSizeF NaturalSize() const { return m_naturalSize; }

  // Pixels less opaque than this (0 to 1) let a press through to what lies below; 0 takes every press on the item.
  void SetHitThreshold(qreal threshold);
  // Whether a point of the item is opaque enough to take a press.
  bool TakesPressAt(QPointF point) const override;

 signals:
  void spriteChanged();
  void lookChanged();

 private:
  QString WidgetClass() const { return "Image"; }
  QQuickItem* Face() const { return m_face; }
  void SetFace(QQuickItem* face);
  // The face's picture over this one's, in pixels of this one's box.
  QImage WithFace(QImage own, QRectF box, qreal pixelRatio) const;
  // Where the face is drawn, in this one's coordinates.
  QRectF FaceBox(const SpriteItem& face) const;
  QString Path() const;
  void SetPath(const QString& path);

  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;

  void Measure();
  void Refresh();
  QImage Paint(QSize pixels) const;
  QImage Cut(const QImage& whole, QSize pixels, qreal pixelRatio) const;
  QRectF DrawnBox() const;

  SpriteRef m_sprite;
  QImage m_picture;
  QSizeF m_naturalSize;
  qreal m_size = 48;
  QColor m_color = Qt::white;
  bool m_grey = false;
  Fit m_fit = Contain;
  qreal m_radius = 0;
  qreal m_fill = 1;
  FillMethod m_fillMethod = Horizontal;
  qreal m_hitThreshold = 0;
  QPointer<SpriteItem> m_face;
  QPointer<SpriteItem> m_card;  // the sprite that this one is the face of
};

}  // namespace engine
