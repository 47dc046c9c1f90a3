#pragma once

#include "engine/assets/Sprites.h"

class QImage;
class QSize;

namespace engine {

// Draws a sprite as large as fits into `bounds`, keeping its proportions. A side of 0 is no limit, and
// two give the natural size. The image is null for a sprite that does not exist.
QImage PaintSprite(const SpriteRef& sprite, const QSize& bounds, const SpriteStyle& style = {});

}  // namespace engine
