/*
 * Loads the score ranges and finds the highest one that a score has reached.
 */
#include "models/data/boards/LineGridRangeManager.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"

namespace models {

JSON_RECORD(LineGridRange, LineGridFiles, Score);

void LineGridRangeManager::Start() {
  m_ranges = *ConfigManager::Instance().Get<List<Shared<LineGridRange>>>("LineGridRanges.json");
}

Shared<LineGridRange> LineGridRangeManager::GetUnlockedRange(int32_t score) const {
  Shared<LineGridRange> unlocked;
  for (const auto& range : m_ranges) {
    // Stopping here relies on the ascending order: with ranges at 0, 100 and 300, a score of 150
    // gives the one at 100.
    if (range->Score > score) break;
    unlocked = range;
  }
  return unlocked;
}

}  // namespace models
