/*
 * Describes the rows of the two help tables, field guides and tutorials.
 */
#include "models/data/pve/PVEHelp.h"

#include "common/records/Describe.h"

namespace models {

JSON_RECORD(LineCellFieldGuide, DisplayName, Description, SpriteAtlas, Icon, Video);
JSON_RECORD(PVETutorial, Name, Order, PVELevelIndex, DisplayName, SpriteAtlas, Icon);

}  // namespace models
