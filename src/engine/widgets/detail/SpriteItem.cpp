#include "engine/widgets/detail/SpriteItem.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QSGImageNode>

#include "common/core/log/Logger.h"
#include "engine/assets/ResourceIndex.h"
#include "engine/assets/SpritePainter.h"
#include "engine/input/detail/PointerArea.h"
#include "engine/scene/detail/QtBridge.h"
#include "engine/scene/detail/Stage.h"
#include "engine/widgets/Image.h"

namespace engine {
namespace {

constexpr qsizetype CachedBytes = 64 << 20;

// A board shows the same few faces many times over. A bundle mounted or dropped may change what a name stands for.
QImage PaintCached(const SpriteRef& sprite, QSize bounds, const SpriteStyle& style) {
  static QCache<QString, QImage> cache(CachedBytes);
  static uint64_t revision = 0;
  if (std::exchange(revision, ResourceIndex::Revision()) != ResourceIndex::Revision()) cache.clear();
  const QString key = ToQt(Format("{0}|{1}|{2}|{3}|{4}|{5}", sprite.Atlas, sprite.Name, style.Tint, style.Grey,
                                  bounds.width(), bounds.height()));
  if (const QImage* known = cache.object(key)) return *known;
  QImage image = PaintSprite(sprite, bounds, style);
  if (!image.isNull()) cache.insert(key, std::make_unique<QImage>(image).release(), image.sizeInBytes());
  return image;
}

QPainterPath FilledPart(const QRectF& box, SpriteItem::FillMethod method, qreal fill) {
  QPainterPath path;
  if (method == SpriteItem::Radial) {
    path.moveTo(box.center());
    path.arcTo(box.adjusted(-box.width(), -box.height(), box.width(), box.height()), 90, 360 * fill);
  } else if (method == SpriteItem::Horizontal) {
    path.addRect(box.adjusted(0, 0, -box.width() * (1 - fill), 0));
  } else {
    path.addRect(box.adjusted(0, box.height() * (1 - fill), 0, 0));
  }
  return path;
}

}  // namespace

SpriteItem::SpriteItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &SpriteItem::lookChanged, this, &SpriteItem::Refresh);
  connect(&Stage::Current(), &Stage::pixelRatioChanged, this, &QQuickItem::update);
}

// A face outlives its card only while a layout is taken down, or when a card is replaced: it draws itself again.
SpriteItem::~SpriteItem() {
  if (m_face) {
    m_face->m_card = nullptr;
    m_face->update();
  }
}

QString SpriteItem::Path() const {
  return ToQt(m_sprite.Atlas.empty() ? m_sprite.Name : m_sprite.Atlas + '/' + m_sprite.Name);
}

void SpriteItem::SetPath(const QString& path) { SetSprite(ParseSprite(FromQt(path))); }

void SpriteItem::SetSprite(const SpriteRef& sprite) {
  if (sprite == m_sprite && m_picture.isNull()) return;
  m_sprite = sprite;
  m_picture = {};
  if (isComponentComplete()) Measure();
  emit spriteChanged();
}

void SpriteItem::SetPicture(QImage picture) {
  m_sprite = {};
  m_picture = std::move(picture);
  Measure();
  emit spriteChanged();
}

void SpriteItem::componentComplete() {
  QQuickItem::componentComplete();
  Measure();
}

void SpriteItem::Measure() {
  m_naturalSize = m_picture.size();
  if (m_sprite) {
    CheckLayout(*this, FromQt(Path()), [&] {
      const SpriteSize size = Sprites::NaturalSize(m_sprite);
      if (size.Width <= 0) throw FormatError("there is no such sprite");
      m_naturalSize = {size.Width, size.Height};
    });
  }
  Refresh();
}

void SpriteItem::Refresh() {
  setImplicitSize(m_size > 0 ? m_size : m_naturalSize.width(), m_size > 0 ? m_size : m_naturalSize.height());
  update();
}

void SpriteItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

QImage SpriteItem::Paint(QSize pixels) const {
  const QSize bounds = m_naturalSize.scaled(pixels, Qt::KeepAspectRatioByExpanding).toSize();
  if (!m_picture.isNull()) return m_picture.scaled(bounds, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const bool tinted = m_color.rgb() != QColor(Qt::white).rgb();
  return PaintCached(m_sprite, bounds, {tinted ? FromQt(m_color.name()) : "", m_grey});
}

// Applies what the painter of sprites does not: cropping, round corners, the fill and the colour's alpha.
QImage SpriteItem::Cut(const QImage& whole, QSize pixels, qreal pixelRatio) const {
  if (m_fit != Cover && m_radius <= 0 && m_fill >= 1 && m_color.alpha() == 255) return whole;
  const QRect box({}, pixels);
  QPainterPath shape;
  shape.addRoundedRect(box, m_radius * pixelRatio, m_radius * pixelRatio);
  if (m_fill < 1) shape &= FilledPart(box, m_fillMethod, m_fill);

  QBrush brush(m_fit == Stretch ? whole.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : whole);
  if (m_fit == Cover) {
    // Centred to whole pixels, which keeps the picture sharp.
    const int left = (box.width() - whole.width()) / 2, top = (box.height() - whole.height()) / 2;
    brush.setTransform(QTransform::fromTranslate(left, top));
  }
  QImage cut(pixels, QImage::Format_ARGB32_Premultiplied);
  cut.fill(Qt::transparent);
  QPainter painter(&cut);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setOpacity(m_color.alphaF());
  painter.fillPath(shape, brush);
  return cut;
}

QRectF SpriteItem::DrawnBox() const {
  QRectF box({}, m_fit == Contain ? m_naturalSize.scaled(size(), Qt::KeepAspectRatio) : size());
  box.moveCenter(boundingRect().center());
  return box;
}

void SpriteItem::SetFace(QQuickItem* face) {
  auto* sprite = qobject_cast<SpriteItem*>(face);
  if (sprite == m_face) return;
  if (m_face) {
    m_face->m_card = nullptr;
    m_face->disconnect(this);
    m_face->update();
  }
  m_face = sprite;
  if (m_face) {
    m_face->m_card = this;
    for (const auto change : {&SpriteItem::spriteChanged, &SpriteItem::lookChanged})
      connect(m_face, change, this, &QQuickItem::update);
    for (const auto change : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                              &QQuickItem::heightChanged, &QQuickItem::opacityChanged, &QQuickItem::visibleChanged})
      connect(m_face, change, this, &QQuickItem::update);
    m_face->update();
  }
  emit lookChanged();
}

// A face beside its card is placed by the two items' own geometry. Mapped through the window, its box is empty while
// an item around both is scaled to nothing, as a piece is when it begins to appear, and the card would keep a picture
// without its face once the piece has grown.
QRectF SpriteItem::FaceBox(const SpriteItem& face) const {
  const auto isPlain = [](const QQuickItem& item) {
    auto transforms = const_cast<QQuickItem&>(item).transform();
    return item.scale() == 1 && item.rotation() == 0 && transforms.count(&transforms) == 0;
  };
  if (face.parentItem() == parentItem() && isPlain(face) && isPlain(*this))
    return face.DrawnBox().translated(face.position() - position());
  return face.mapRectToItem(this, face.DrawnBox());
}

QImage SpriteItem::WithFace(QImage own, QRectF box, qreal pixelRatio) const {
  const SpriteItem* face = m_face;
  if (!face || !face->isVisible() || face->opacity() <= 0 || face->m_naturalSize.isEmpty() || face->m_fill <= 0)
    return own;
  const QRectF faceBox = FaceBox(*face).translated(-box.topLeft());
  const QSize pixels = (faceBox.size() * pixelRatio).toSize();
  if (pixels.isEmpty()) return own;
  const QImage picture = face->Cut(face->Paint(pixels), pixels, pixelRatio);
  if (picture.isNull()) return own;
  if (own.isNull()) {
    own = QImage((box.size() * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    own.fill(Qt::transparent);
  } else {
    own = own.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  QPainter painter(&own);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setOpacity(face->opacity());
  painter.drawImage(QRectF(faceBox.topLeft() * pixelRatio, QSizeF(pixels)), picture);
  return own;
}

void SpriteItem::SetHitThreshold(qreal threshold) {
  m_hitThreshold = threshold;
  // The press goes to the area that the picture is the face of: its own, or the nearest around it.
  for (QQuickItem* child : childItems())
    if (auto* area = qobject_cast<PointerArea*>(child)) return area->ShapeBy(this, *this);
  for (QQuickItem* item = parentItem(); item; item = item->parentItem())
    if (auto* area = qobject_cast<PointerArea*>(item)) return area->ShapeBy(this, *this);
}

bool SpriteItem::TakesPressAt(QPointF point) const {
  if (m_hitThreshold <= 0) return true;
  const QRectF box = DrawnBox();
  if (m_naturalSize.isEmpty() || !box.contains(point)) return false;
  // At the size that it is drawn at on the canvas, which the cache of painted sprites usually holds already.
  const QSize pixels = box.size().toSize();
  QImage image;
  if (!pixels.isEmpty()) TryAndLog([&] { image = Cut(Paint(pixels), pixels, 1); });
  if (image.isNull()) return false;
  const QSizeF scale(image.width() / box.width(), image.height() / box.height());
  const QPoint pixel(int((point.x() - box.left()) * scale.width()), int((point.y() - box.top()) * scale.height()));
  return image.rect().contains(pixel) && qAlpha(image.pixel(pixel)) >= m_hitThreshold * 255;
}

// Qt calls this while the main thread waits, so the resources are safe to read.
QSGNode* SpriteItem::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) {
  std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(previous));
  if (m_card) return nullptr;  // its card draws it
  const bool hasOwn = !m_naturalSize.isEmpty() && m_fill > 0;
  if (!hasOwn && !m_face) return nullptr;
  // A card without a picture of its own still shows its face, over the whole of its box.
  const QRectF box = hasOwn ? DrawnBox() : boundingRect();
  const qreal pixelRatio = Stage::Current().PixelRatio();
  const QSize pixels = (box.size() * pixelRatio).toSize();
  QImage image;
  if (!pixels.isEmpty()) {
    TryAndLog([&] {
      if (hasOwn) image = Cut(Paint(pixels), pixels, pixelRatio);
      image = WithFace(std::move(image), box, pixelRatio);
    });
  }
  if (image.isNull()) return nullptr;

  if (!node) node.reset(window()->createImageNode());
  node->setOwnsTexture(true);
  node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
  node->setFiltering(QSGTexture::Linear);
  node->setSourceRect(image.rect());
  node->setRect(box);
  return node.release();
}

}  // namespace engine
