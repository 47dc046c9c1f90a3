/*
 * Makes typed resources from mounted paths; each `Load` tests the kind in its own way before it
 * creates an object, and gives null otherwise.
 */
#include "appcore/resources/Assets.h"

#include <algorithm>

#include "engine/assets/Resources.h"

namespace appcore {

Shared<TextAsset> TextAsset::Load(std::string_view path) {
  auto text = Resources::Read(path);
  return text ? New<TextAsset>(std::move(*text)) : nullptr;
}

Shared<TemplateAsset> TemplateAsset::Load(std::string_view path) {
  // The kind is judged by the ending of the resolved address, while the template keeps the path as
  // given.
  return Resources::Url(path).ends_with(".qml") ? New<TemplateAsset>(std::string(path)) : nullptr;
}

Shared<SpriteAtlas> SpriteAtlas::Load(std::string_view path) {
  auto names = Sprites::Names(path);
  return names ? New<SpriteAtlas>(std::string(path), std::move(*names)) : nullptr;
}

SpriteRef SpriteAtlas::GetSprite(const std::string& name) const {
  return std::ranges::find(Names, name) != Names.end() ? SpriteRef{Path, name} : SpriteRef{};
}

}  // namespace appcore
