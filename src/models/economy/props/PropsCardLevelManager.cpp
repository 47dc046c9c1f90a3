/*
 * Sorts the card level rows into groups at Start, then answers for a group's highest level and for
 * single rows.
 */
#include "models/economy/props/PropsCardLevelManager.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"

namespace models {

JSON_RECORD(PropsCardLevelItem, Group, Level, UpFragmentCount, UpCurrencyType, UpPrice);

void PropsCardLevelManager::Start() {
  // Without this a second Start would append every row again and double the levels.
  Table.clear();
  const auto rows = ConfigManager::Instance().Get<List<Shared<PropsCardLevelItem>>>("PropsCardLevelTable.json");
  // The order in the file becomes the level.
  for (const auto& row : *rows) Table[row->Group].push_back(row);
}

int32_t PropsCardLevelManager::GetMaxLevel(const std::string& group) const {
  const auto* rows = Table.Find(group);
  return rows ? rows->Count() - 1 : MinLevel;
}

Shared<PropsCardLevelItem> PropsCardLevelManager::GetItem(const std::string& group, int32_t level) const {
  const auto* rows = Table.Find(group);
  // An empty group must leave here, as the clamp below would get an upper bound of -1.
  if (!rows || rows->empty()) return nullptr;
  return (*rows)[std::clamp(level, MinLevel, rows->Count() - 1)];
}

}  // namespace models
