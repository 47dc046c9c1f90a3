#pragma once

#include "models/progression/RankedPlayer.h"
#include "models/progression/ScoreManager.h"

namespace models {

struct PVELevel;

enum class DivisionRankType : int32_t { ThisSeason, LastSeason, Top };
enum class PassRankType : int32_t { ThisWeek, LastWeek };
enum class StarRankType : int32_t { ThisWeek, LastWeek };

struct ScoreRank : RankRow {
  int32_t Score{};
  float WinRate{};  // in percent

  std::string ScoreName() const;
};

struct DivisionRank : RankRow {
  int32_t DivisionExp{};
  float WinRate{};  // in percent

  std::string DivisionName() const;
};

// How far a player has come in the chapters.
struct PassRank : RankRow {
  int32_t ChapterIndex{};
  int32_t LevelIndex{};

  // Empty for a negative index; one beyond the chapters is also logged.
  Shared<PVELevel> Level() const;
};

struct StarRank : RankRow {
  int32_t Star{};
};

}  // namespace models
