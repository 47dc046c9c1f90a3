#pragma once

#include "common/core/Namespaces.h"
#include "engine/assets/Sprites.h"

namespace client::SpriteAtlasHelper {

inline constexpr const char* BigBgp = "SpriteAtlas/Big Bgp";
inline constexpr const char* CommonUI = "SpriteAtlas/Common";
inline constexpr const char* Props = "SpriteAtlas/Props";
inline constexpr const char* PropsCard = "SpriteAtlas/PropsCard";
inline constexpr const char* PlayerHeadIcon = "SpriteAtlas/PlayerHeadIcon";
inline constexpr const char* GoodsIcon = "SpriteAtlas/GoodsIcon";
inline constexpr const char* DivisionIcons = "SpriteAtlas/Division";

// Empty, with an error in the log, when the atlas or the sprite is missing.
SpriteRef GetSprite(const std::string& atlasName, const std::string& spriteName);

}  // namespace client::SpriteAtlasHelper
