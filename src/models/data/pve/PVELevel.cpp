/*
 * Describes chapters and levels as their files give them. Indexes, links, Levels, Chapter and Map
 * are not listed, because PVEChapterManager fills them in after loading.
 */
#include "models/data/pve/PVELevel.h"

#include "common/records/Describe.h"

namespace models {

ENUM_NAMES(LevelType, Normal, Boss, Teaching);
JSON_RECORD(PVEChapter, Name, Title, Description, Image, Prefab, ChapterCover, BgmPath);
JSON_RECORD(PVELevel, Name, Title, Title2, HP, Description, ChuZhiDurationMs, Star1Score, Star2Score, Star3Score,
            ChapterName, MapName, SpawnerNames, Targets, DropName, StartStoryLineName, MiddleStoryLineName,
            EndStoryLineName, LevelType, MaxFailCount, AdPropsAward, TeachingProps);

}  // namespace models
