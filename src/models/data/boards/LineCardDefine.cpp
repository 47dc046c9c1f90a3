/*
 * Binds a face's icon, background, atlas and transition fields to its define.
 */
#include "models/data/boards/LineCardDefine.h"

#include "common/config/DefineManager.h"
#include "common/records/Describe.h"

namespace models {

DEFINE(LineCardDefine, Icon, Bgp, SpriteAtlas, SwitchEffect, TransitionSprites);

}  // namespace models
