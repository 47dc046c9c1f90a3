/*
 * Finds the layers of a sprite in an atlas, a JSON object whose keys are sprite names and whose
 * values are one layer or an array of them. FindSpriteRecipe and Names both go through FindAtlas,
 * which keeps parsed atlases until the revision of the resource index changes.
 */
#include "engine/assets/SpriteRecipe.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ResourceIndex.h"
#include "engine/assets/Resources.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

const Json* FindAtlas(std::string_view path) {
  static std::map<std::string, Json, std::less<>> atlases;
  static uint64_t revision = 0;
  // The exchange stores the current revision and yields the last one seen. Clearing invalidates
  // pointers returned earlier, so callers use them at once and don't store them.
  if (std::exchange(revision, ResourceIndex::Revision()) != ResourceIndex::Revision()) atlases.clear();

  auto found = atlases.find(path);
  // Text that does not parse gives a discarded value instead of an exception. It is kept as well,
  // so a missing atlas is not read again until the revision changes.
  if (found == atlases.end())
    found = atlases.emplace(path, Json::parse(Resources::Read(path).value_or(""), nullptr, false)).first;
  return found->second.is_object() ? &found->second : nullptr;
}

SpriteLayer ReadLayer(const Json& json) {
  SpriteLayer layer;
  if (json.is_string()) {
    layer.Source = json;
    return layer;
  }
  // A missing source throws, while the other keys fall back to the defaults of SpriteLayer.
  layer.Source = json.at("source");
  layer.Scale = json.value("scale", layer.Scale);
  layer.X = json.value("x", layer.X);
  layer.Y = json.value("y", layer.Y);
  layer.Rotation = json.value("rotation", layer.Rotation);
  layer.Opacity = json.value("opacity", layer.Opacity);
  layer.Colors = json.value("colors", layer.Colors);
  return layer;
}

}  // namespace

SpriteRecipe FindSpriteRecipe(const SpriteRef& sprite) {
  if (!sprite) return {};
  // The name converts to a JSON string, so ReadLayer makes it the source of a single layer with
  // default placement.
  if (sprite.Atlas.empty()) return {ReadLayer(sprite.Name)};
  const Json* atlas = FindAtlas(sprite.Atlas);
  if (!atlas || !atlas->contains(sprite.Name)) return {};

  const Json& entry = atlas->at(sprite.Name);
  if (!entry.is_array()) return {ReadLayer(entry)};
  SpriteRecipe recipe;
  for (const auto& layer : entry) recipe.push_back(ReadLayer(layer));
  return recipe;
}

std::optional<std::vector<std::string>> Sprites::Names(std::string_view atlas) {
  const Json* json = FindAtlas(atlas);
  if (!json) return std::nullopt;
  std::vector<std::string> names;
  for (const auto& entry : json->items()) names.push_back(entry.key());
  return names;
}

}  // namespace engine
