/*
 * Maps a PVP score to its tier and draws random scores near a tier's threshold. The methods read
 * the table that Start loads, so Start has to come first.
 */
#include "models/progression/ScoreManager.h"

#include "common/config/ConfigManager.h"
#include "common/core/Numbers.h"
#include "common/random/SafeRandom.h"
#include "common/records/Describe.h"
#include "models/general/LevelTable.h"

namespace models {

ENUM_NAMES(ScoreRankType, ThisWeek, LastWeek, Top);
JSON_RECORD(ScoreItem, ThresholdScore, ScoreLevel, UpScore, Name, SpriteAtlas, Icon);

void ScoreManager::Start() { ScoreTable = *ConfigManager::Instance().Get<List<Shared<ScoreItem>>>("ScoreTable.json"); }

int32_t ScoreManager::MaxScore() const {
  const ScoreItem& last = *ScoreTable[ScoreTable.Count() - 1];
  // The last score that still lies within the last tier: a threshold of 2000 and a width of 100
  // give 2099.
  return last.ThresholdScore + last.UpScore - 1;
}

Shared<ScoreItem> ScoreManager::GetItem(int32_t score) const {
  return RowReached(ScoreTable, &ScoreItem::ThresholdScore, score);
}

int32_t ScoreManager::ClampScore(int32_t score) const { return std::min(score, MaxScore()); }

// Levels are taken as positions in the table, so 10 rows make 9 the highest.
int32_t ScoreManager::ClampScoreLevel(int32_t level) const { return std::min(level, ScoreTable.Count() - 1); }

int32_t ScoreManager::RandScore(int32_t level, float fluctuation) const {
  const auto threshold = static_cast<float>(ScoreTable[level]->ThresholdScore);
  // A fluctuation of 0.1 around a threshold of 1000 draws from 900 to 1100, and ClampScore then
  // caps the result at the table's end.
  return ClampScore(RoundToInt((1 + SafeRandom::Instance().Next(-fluctuation, fluctuation)) * threshold));
}

}  // namespace models
