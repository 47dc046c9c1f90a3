#pragma once

#include <vector>

#include "engine/assets/Sprites.h"
#include "models/economy/AwardDefine.h"
#include "models/general/GameMode.h"
#include "models/progression/DivisionSeason.h"
#include "models/progression/Mission.h"

namespace models {
class PlayerStanding;
}

namespace client {

// The season that the season screens show: the one being played or, outside its daily hours and after its last day,
// the last one that has begun, whose points and track the player still holds.
Shared<DivisionSeason> ShownSeason();

// The game mode of the season's map; `Undefined` for a map that the tables lack.
GameMode SeasonMode(const DivisionSeason& season);

// A node of the season's track. An index that the track does not have, which may come from the server, names none.
Shared<DivisionSeasonPointAward> TrackNode(const DivisionSeason& season, int32_t index);
// The award that stands for a node: its first.
Shared<AwardDefine> NodeFace(const DivisionSeasonPointAward& node);
// The node's picture: the fashion's own when its award is one, else the award's.
SpriteRef NodeIcon(const DivisionSeasonPointAward& node);

// Missions that earn the season's points: of its index and of its map's mode, and open.
bool IsSeasonMission(const MissionRecord& record, const DivisionSeason& season);
// The mission whose finish stands for the season pass.
bool IsSeasonVip(const MissionRecord& record);
// The season's missions, those finished first, those taken last; then, when asked, daily before weekly before the
// season's; then in their order.
std::vector<Shared<MissionRecord>> SeasonMissions(const PlayerStanding& me, const DivisionSeason& season,
                                                  bool byResetMode = false);

// "9:05".
std::string ClockText(TimeSpan time);
// The daily window of ranked play, "9:05" and "21:30".
std::string OpeningTime();
std::string ClosingTime();

}  // namespace client
