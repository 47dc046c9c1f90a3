#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Names one picture of an atlas, such as {"SpriteAtlas/Props", "Bomb"}. Without an atlas the name is
// the picture itself: an emoji, or an SVG file under content/ ("Art/Roles/Fox.svg").
struct SpriteRef {
  std::string Atlas;
  std::string Name;

  explicit operator bool() const { return !Name.empty(); }
  bool operator==(const SpriteRef&) const = default;
};

// Effects that are painted into the picture, because the software renderer has no shaders.
struct SpriteStyle {
  std::string Tint;  // "#rrggbb", multiplied with the picture; empty for none
  bool Grey = false;
};

struct SpriteSize {
  float Width = 0;
  float Height = 0;
};

// Sprites are drawn on demand at the size asked for. docs/assets.md gives the form of an atlas.
namespace Sprites {

// False as well when the sprite's SVG file is missing or broken, or the font lacks its emoji.
bool Exists(const SpriteRef& sprite);
// 0 by 0 for a sprite that does not exist.
SpriteSize NaturalSize(const SpriteRef& sprite);
// An atlas's sprite names in file order; none when there is no such atlas.
std::optional<std::vector<std::string>> Names(std::string_view atlas);

}  // namespace Sprites
}  // namespace engine
