/*
 * Registers the icon, the one field added to the base define.
 */
#include "models/cosmetics/HeadIconDefine.h"

#include "common/config/DefineManager.h"
#include "common/records/Describe.h"

namespace models {

DEFINE(HeadIconDefine, Icon);

}  // namespace models
