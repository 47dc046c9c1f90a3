/*
 * Passes an image's calls on to the SpriteItem behind its node, and turns the sprite paths of
 * layouts into references.
 */
#include "engine/widgets/Image.h"

#include "common/core/Format.h"
#include "engine/scene/Binding.h"
#include "engine/services/Picture.h"
#include "engine/widgets/detail/SpriteItem.h"

namespace engine {
namespace {

// The cast to a reference throws std::bad_cast if the node's item is of another kind.
SpriteItem& ItemOf(const Image& image) { return dynamic_cast<SpriteItem&>(image.GetNode().Item()); }

}  // namespace

COMPONENT(Image);

const SpriteRef& Image::Sprite() const { return ItemOf(*this).Sprite(); }
void Image::SetSprite(const SpriteRef& sprite) { ItemOf(*this).SetSprite(sprite); }

void Image::SetPicture(const Picture& picture) { ItemOf(*this).SetPicture(picture.Native()); }

void Image::SetAlphaHitThreshold(float threshold) { ItemOf(*this).SetHitThreshold(threshold); }

Vec2 Image::NaturalSize() const {
  const QSizeF size = ItemOf(*this).NaturalSize();
  return {float(size.width()), float(size.height())};
}

SpriteRef ParseSprite(std::string_view path) {
  const size_t slash = path.rfind('/');
  // Only the last slash splits: "SpriteAtlas/Props/Bomb" gives "SpriteAtlas/Props" and "Bomb". An
  // SVG path stays whole, slashes included.
  if (slash == std::string_view::npos || path.ends_with(".svg")) return {"", std::string(path)};
  return {std::string(path.substr(0, slash)), std::string(path.substr(slash + 1))};
}

void Read(const Setting& value, SpriteRef& field) {
  field = value.IsNull() ? SpriteRef() : ParseSprite(value.AsText());
  // The field is assigned before this check, so it holds the unknown sprite when the error is
  // thrown.
  if (field && !Sprites::Exists(field)) throw FormatError(Format("there is no sprite {0}", value.AsText()));
}

}  // namespace engine
