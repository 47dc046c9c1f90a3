#include "models/data/Map.h"

#include "common/records/Describe.h"
#include "models/data/pve/PVEChapterManager.h"

namespace models {

ENUM_NAMES(MapUsage, Direct, Match, Room, All);
JSON_RECORD(Map, Name, Usage, Title, Description, Bgm, Controller, Enabled, Reused, MaxPlayerCount, GameType, GameMode,
            RoomScheme, IsTeamMode, IsPropsMode, SupplyRobotsInRoom, LineGridFile, PVELevelName);

Shared<PVELevel> Map::PVELevel() const { return PVEChapterManager::Instance().GetLevelByName(PVELevelName); }

}  // namespace models
