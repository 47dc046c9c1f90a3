/*
 * Finds a sprite in two steps, the atlas through the resource pool and then the sprite inside it,
 * and logs each failure in its own words, so that the log tells which step failed.
 */
#include "client/ui/effects/SpriteAtlasHelper.h"

#include "appcore/resources/pools/ResourcePool.h"
#include "common/core/log/Logger.h"

namespace client {

SpriteRef SpriteAtlasHelper::GetSprite(const std::string& atlasName, const std::string& spriteName) {
  const auto atlas = ResourcePool::LoadResource<SpriteAtlas>(atlasName);
  if (!atlas) {
    Logger::LogError("SpriteAtlas Name:{0} Can Not Be Loaded!", atlasName);
    return {};
  }
  SpriteRef sprite = atlas->GetSprite(spriteName);
  if (!sprite) Logger::LogError("Sprite-`{0}` From SpriteAtlas:`{1}` Can Not Be Loaded!", spriteName, atlasName);
  return sprite;
}

}  // namespace client
