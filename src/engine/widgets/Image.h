#pragma once

#include "engine/assets/Sprites.h"
#include "engine/scene/Widget.h"

namespace engine {

class Picture;

// A `Sprite` of a layout: shows a sprite, or a picture such as a player's photo.
class Image : public Widget {
 public:
  const SpriteRef& Sprite() const;
  // An empty one shows nothing. One that does not exist is logged with the layout's file.
  void SetSprite(const SpriteRef& sprite);
  void SetPicture(const Picture& picture);

  // Multiplied with a sprite.
  void SetColor(Color color) { Set("color", color); }
  void SetGrey(bool grey) { Set("grey", grey); }
  // The share that is drawn, in the manner of the layout's `fillMethod`.
  void SetFillAmount(float share) { Set("fill", share); }

  Vec2 NaturalSize() const;

  // Presses on pixels less opaque than this (0 to 1) pass through the button that the image is the face of.
  void SetAlphaHitThreshold(float threshold);
};

// How layouts write a sprite: an emoji, an SVG file, or "SpriteAtlas/Props/Bomb".
SpriteRef ParseSprite(std::string_view path);
// For a field; throws when there is no such sprite.
void Read(const Setting& value, SpriteRef& field);

}  // namespace engine
