#pragma once

#include <string>
#include <vector>

#include "common/core/Shared.h"
#include "engine/assets/Sprites.h"
#include "engine/scene/Template.h"

// The kinds of resource that the loader and the pools hand out, beside `AudioClip`. Each has a `Load` that answers
// null for a path that is not mounted or holds something else.
namespace appcore {

struct TextAsset {
  std::string Text;

  static Shared<TextAsset> Load(std::string_view path);
};

struct TemplateAsset : Template {
  using Template::Template;

  static Shared<TemplateAsset> Load(std::string_view path);
};

struct SpriteAtlas {
  std::string Path;
  std::vector<std::string> Names;

  static Shared<SpriteAtlas> Load(std::string_view path);
  // Empty when the atlas has no such sprite.
  SpriteRef GetSprite(const std::string& name) const;
};

}  // namespace appcore
