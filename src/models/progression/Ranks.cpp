#include "models/progression/Ranks.h"

#include "common/core/Logger.h"
#include "common/records/Describe.h"
#include "models/progression/DivisionManager.h"

namespace models {

ENUM_NAMES(DivisionRankType, ThisSeason, LastSeason, Top);
ENUM_NAMES(PassRankType, ThisWeek, LastWeek);
ENUM_NAMES(StarRankType, ThisWeek, LastWeek);
RECORD(ScoreRank, Place, UserId, NickName, HeadIcon, HeadFrame, Sex, Fashion, Score, WinRate, VipExpiredTimestamp,
       VipGrowth);
RECORD(DivisionRank, Place, UserId, NickName, HeadIcon, HeadFrame, Sex, Fashion, DivisionExp, WinRate,
       VipExpiredTimestamp, VipGrowth);
RECORD(PassRank, Place, UserId, NickName, HeadIcon, HeadFrame, Sex, Fashion, ChapterIndex, LevelIndex,
       VipExpiredTimestamp, VipGrowth);
RECORD(StarRank, Place, UserId, NickName, HeadIcon, HeadFrame, Sex, Fashion, Star, VipExpiredTimestamp, VipGrowth);

std::string ScoreRank::ScoreName() const { return ScoreManager::Instance().GetItem(Score)->Name; }

std::string DivisionRank::DivisionName() const { return DivisionManager::Instance().GetItem(DivisionExp)->Name; }

}  // namespace models
