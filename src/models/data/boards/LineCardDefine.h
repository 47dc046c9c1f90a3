#pragma once

#include "common/config/Define.h"

namespace models {

// A face.
struct LineCardDefine : Define {
  std::string Icon;  // for an ordinary piece, the view takes it from the player's chosen set of faces
  std::string Bgp;   // the sprite behind the face, if any
  std::string SpriteAtlas;
  std::string SwitchEffect;
  List<std::string> TransitionSprites;  // shown in turn when a cell takes this face
};

}  // namespace models
