/*
 * Lists the mode names; GameMode starts at -1, so Fun is 0.
 */
#include "models/general/GameMode.h"

namespace models {

ENUM_NAMES(GameType, PVP, PVE);
ENUM_NAMES(GameMode, Undefined, Fun, Competition, Room, Contest, LastStand, PvpGuide);

}  // namespace models
