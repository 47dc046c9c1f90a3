/*
 * Turns the bare numbers of leaderboard rows into what they stand for: a score or division
 * experience into the name of its tier, and a pair of indexes into a level. The lookups read the
 * tables of the manager singletons, so those have to be loaded first.
 */
#include "models/progression/Ranks.h"

#include "common/core/log/Logger.h"
#include "common/records/Describe.h"
#include "models/data/pve/PVEChapterManager.h"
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

// Experience above the table's last row makes DivisionManager build that rung, so even reading a
// name can extend its ladder.
std::string DivisionRank::DivisionName() const { return DivisionManager::Instance().GetItem(DivisionExp)->Name; }

Shared<PVELevel> PassRank::Level() const {
  if (ChapterIndex < 0 || LevelIndex < 0) return nullptr;
  const auto& chapters = PVEChapterManager::Instance().Chapters();
  // The chapter is tested first because its Levels can be read only if it exists. With 3 chapters,
  // a ChapterIndex of 3 stops at the first test and goes on to the warning.
  if (chapters.HasIndex(ChapterIndex) && chapters[ChapterIndex]->Levels.HasIndex(LevelIndex))
    return chapters[ChapterIndex]->Levels[LevelIndex];
  Logger::LogWarning("A rank names level {0} of chapter {1}, which does not exist", LevelIndex, ChapterIndex);
  return nullptr;
}

}  // namespace models
