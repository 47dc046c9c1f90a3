/*
 * Fills the table of room schemes from JSON; before Start and after Stop, a lookup by name gives
 * empty.
 */
#include "models/play/RoomScheme.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"

namespace models {

JSON_RECORD(RoomScheme, Title, TeamCount, MemberCountPerTeam, TotalSeconds, CanMatch, CanFight, MinMemberCountForRobot);

void RoomSchemeManager::Start() { m_roomSchemes = *ConfigManager::Instance().Get<Table>("RoomSchemes.json"); }

}  // namespace models
