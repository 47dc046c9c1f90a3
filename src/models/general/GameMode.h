#pragma once

#include "common/core/Enum.h"

namespace models {

enum class GameType : int32_t { PVP, PVE };

// The mode of a PVP fight.
enum class GameMode : int32_t { Undefined = -1, Fun, Competition, Room, Contest, LastStand, PvpGuide };

}  // namespace models
