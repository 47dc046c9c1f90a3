#pragma once

#include "common/records/Record.h"

namespace models {

struct Map;
struct PVELevel;

struct PVEChapter : Object {
  std::string Name;
  std::string Title;
  std::string Description;
  std::string Image;
  std::string Prefab;
  std::string ChapterCover;  // the name of a `ChapterCoverDefine`
  std::string BgmPath;

  // Set by `PVEChapterManager`.
  List<Shared<PVELevel>> Levels;
  int32_t Index{};
  Ref<PVEChapter> Prior, Next;
};

enum class LevelType : int32_t { Normal, Boss, Teaching };

struct PVELevel : Object {
  std::string Name;
  std::string Title;
  std::string Title2;
  int32_t HP{};
  std::string Description;
  int32_t ChuZhiDurationMs{};  // the time allowed
  // The time that must be left for each star, in milliseconds.
  int32_t Star1Score{};
  int32_t Star2Score{};
  int32_t Star3Score{};
  std::string ChapterName;
  std::string MapName;
  List<std::string> SpawnerNames;
  List<std::string> Targets;
  std::string DropName;
  std::string StartStoryLineName;
  std::string MiddleStoryLineName;
  std::string EndStoryLineName;
  models::LevelType LevelType{};
  int32_t MaxFailCount{};
  std::string AdPropsAward;
  List<std::string> TeachingProps;

  // Set by `PVEChapterManager`. What is absolute runs across the chapters; the rest stays within this level's own.
  int32_t Index{};
  int32_t AbsoluteIndex{};
  Ref<PVEChapter> Chapter;
  Shared<models::Map> Map;
  Ref<PVELevel> Prior, Next;
  Ref<PVELevel> AbsolutePrior, AbsoluteNext;
};

}  // namespace models
