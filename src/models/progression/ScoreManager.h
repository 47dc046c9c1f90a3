#pragma once

#include "common/core/Singleton.h"
#include "common/records/Record.h"

namespace models {

enum class ScoreRankType : int32_t { ThisWeek, LastWeek, Top };

// One tier of the PVP score.
struct ScoreItem {
  int32_t ThresholdScore{};  // the tier's lowest score
  int32_t ScoreLevel{};
  int32_t UpScore{};  // the tier's width
  std::string Name;
  std::string SpriteAtlas;
  std::string Icon;
};

// The tiers of the PVP score. A question about a tier that the table lacks throws.
class ScoreManager : public Singleton<ScoreManager> {
 public:
  static constexpr int32_t MinScore = INT32_MIN;

  List<Shared<ScoreItem>> ScoreTable;  // ascending

  void Start();
  void Stop() {}

  int32_t MaxScore() const;
  // Every score has a tier: those outside the table belong to its first or last.
  Shared<ScoreItem> GetItem(int32_t score) const;
  // These two only ever lower a value.
  int32_t ClampScore(int32_t score) const;
  int32_t ClampScoreLevel(int32_t level) const;
  // A score that differs from the tier's threshold by at most that share of it.
  int32_t RandScore(int32_t level, float fluctuation) const;
};

}  // namespace models
