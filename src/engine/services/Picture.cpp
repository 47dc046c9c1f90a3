/*
 * Wraps a shared, constant `QImage` and converts between it and encoded bytes, computed pixels and
 * the window's contents. Both constructors set the pointer, so the methods use it unchecked; an
 * empty picture holds a null image of width 0. An operation that yields other pixels builds a new
 * image and leaves the shared one alone.
 */
#include "engine/services/Picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "engine/scene/detail/QtBridge.h"
#include "engine/scene/detail/Stage.h"

namespace engine {

Picture::Picture() : Picture(QImage()) {}
Picture::Picture(QImage image) : m_image(std::make_shared<QImage>(std::move(image))) {}

Picture Picture::Decode(ByteSpan encoded) {
  // Wraps the caller's bytes without a copy; they are needed only until `read` below is done.
  QByteArray bytes = QByteArray::fromRawData(AsText(encoded).data(), std::ssize(encoded));
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer);
  // Pictures come from other players, and an SVG file could name local files.
  if (!QByteArrayList{"jpeg", "png", "gif"}.contains(reader.format())) return {};
  reader.setAutoTransform(true);
  return Picture(reader.read());
}

Picture Picture::FromPixels(int width, int height, FunctionRef<Color(int, int)> colorAt) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixelColor(x, y, ToQt(colorAt(x, y)));
  return Picture(std::move(image));
}

Picture Picture::CaptureScreen(const Rect& world) {
  QQuickWindow& window = Stage::Current().Window();
  const QImage whole = window.grabWindow();
  const auto pixel = [&](Vec2 point) {
    // The grab is in device pixels: if it is 1920 wide for a window of 1280, 100 becomes 150.
    return FromWorld(*window.contentItem(), point) * whole.width() / window.width();
  };
  // `normalized` orders the corners if an axis flips, and the intersection cuts off what lies
  // outside the window. An empty result must not reach `copy`, which takes a null rectangle for
  // the whole image.
  const QRect area = QRectF(pixel(world.Min), pixel(world.Max)).normalized().toRect() & whole.rect();
  return area.isEmpty() ? Picture() : Picture(whole.copy(area));
}

int Picture::Width() const { return m_image->width(); }
int Picture::Height() const { return m_image->height(); }

Color Picture::Pixel(int x, int y) const {
  if (!m_image->valid(x, y)) throw std::out_of_range("The pixel lies outside the picture");
  return FromQt(m_image->pixelColor(x, y));
}

Picture Picture::Scaled(int width, int height) const {
  return *this ? Picture(m_image->scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)) : *this;
}

Bytes Picture::EncodeJpeg(int quality) const {
  if (!*this) return {};
  QImage opaque(m_image->size(), QImage::Format_RGB32);
  opaque.fill(Qt::white);
  // The painter is a temporary, so it has finished with the image before `save` reads it.
  QPainter(&opaque).drawImage(opaque.rect(), *m_image);
  QBuffer buffer;
  opaque.save(&buffer, "JPEG", quality);
  return Bytes(buffer.data().begin(), buffer.data().end());
}

}  // namespace engine
