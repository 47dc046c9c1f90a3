/*
 * Registers the names of the map usages and the fields of a map for JSON.
 */
#include "models/data/Map.h"

#include "common/records/Describe.h"

namespace models {

ENUM_NAMES(MapUsage, Direct, Match, Room, All);
JSON_RECORD(Map, Name, Usage, Title, Description, Bgm, Controller, Enabled, Reused, MaxPlayerCount, GameType, GameMode,
            RoomScheme, IsTeamMode, IsPropsMode, SupplyRobotsInRoom, LineGridFile, PVELevelName);

}  // namespace models
