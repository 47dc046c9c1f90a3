/*
 * Names the race enums, lists the record fields, and finds the board file of a race by its
 * DefineName.
 */
#include "models/progression/LineGridRace.h"

#include "common/config/DefineManager.h"
#include "common/records/Describe.h"
#include "models/data/boards/LineGridFileDefine.h"

namespace models {

ENUM_NAMES(LineGridRaceRankType, ThisWeek, Top);
ENUM_NAMES(SingleLineGridRaceRankType, All, Friend);
// The player's looks and VIP fields are inherited from RankedPlayer, and this list and the next
// each spell them out.
RECORD(LineGridRace, DefineName, UserId, NickName, HeadIcon, HeadFrame, Sex, Fashion, Duration, VipExpiredTimestamp,
       VipGrowth);
RECORD(SingleLineGridRaceRank, Place, UserId, NickName, HeadIcon, HeadFrame, Sex, Fashion, Duration,
       VipExpiredTimestamp, VipGrowth);
RECORD(PersonalLineGridRace, SyncId, UserId, DefineName, Duration);

Shared<LineGridFileDefine> LineGridRace::Define() const {
  return DefineManager::Instance().GetDefine<LineGridFileDefine>(DefineName);
}

}  // namespace models
