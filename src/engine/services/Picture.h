#pragma once

#include <memory>

#include "common/core/FunctionRef.h"
#include "common/core/Strings.h"
#include "engine/scene/Color.h"

class QImage;

namespace engine {

// Pixels that never change, so copies share them. Rows count from the top. Operations on an empty picture give an empty
// one.
class Picture {
 public:
  Picture();
  explicit Picture(QImage image);

  // From a JPEG, PNG or GIF file's bytes, turned upright; empty for anything else.
  static Picture Decode(ByteSpan encoded);
  static Picture FromPixels(int width, int height, FunctionRef<Color(int x, int y)> colorAt);
  // What the window shows inside a rectangle of the world, at the window's own resolution.
  static Picture CaptureScreen(const Rect& world);

  explicit operator bool() const { return Width() > 0; }
  int Width() const;
  int Height() const;
  Color Pixel(int x, int y) const;

  // Smoothly, to exactly that size.
  Picture Scaled(int width, int height) const;
  // What is transparent becomes white.
  Bytes EncodeJpeg(int quality = 75) const;

  // For the engine's own code.
  const QImage& Native() const { return *m_image; }

 private:
  std::shared_ptr<const QImage> m_image;
};

}  // namespace engine
