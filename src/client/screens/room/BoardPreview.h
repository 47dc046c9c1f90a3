#pragma once

#include "client/ui/effects/SpriteAtlasHelper.h"
#include "models/data/boards/LineGridFileDefine.h"

namespace client {

// Without a board, the picture of a random one.
inline SpriteRef BoardPreview(const Shared<LineGridFileDefine>& board) {
  return SpriteAtlasHelper::GetSprite("SpriteAtlas/Boards", board ? board->PreviewImage : "RandomMap");
}

}  // namespace client
