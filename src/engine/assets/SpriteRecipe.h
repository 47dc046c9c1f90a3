#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Sprites.h"

namespace engine {

// One emoji or SVG file of a sprite.
struct SpriteLayer {
  std::string Source;
  double Scale = 1;
  double X = 0;         // from the centre, in sprite widths to the right
  double Y = 0;         // from the centre, in sprite heights downwards
  double Rotation = 0;  // degrees, clockwise
  double Opacity = 1;
  std::map<std::string, std::string> Colors;  // replacements in the SVG's text

  bool IsSvg() const { return Source.ends_with(".svg"); }
};

// Back to front. The first layer gives the sprite its natural size.
using SpriteRecipe = std::vector<SpriteLayer>;

// Empty when the atlas or the name is unknown. Throws for an atlas of the wrong form.
SpriteRecipe FindSpriteRecipe(const SpriteRef& sprite);

}  // namespace engine
