/*
 * Loads the family level table from its config file and looks up the row for a vitality.
 */
#include "models/social/family/FamilyLevelManager.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"
#include "models/general/LevelTable.h"

namespace models {

JSON_RECORD(FamilyLevelItem, ThresholdVitality, Level, UpVitality);

// Must run before `GetItem` or `MaxVitality` is used, since the table is empty until then and the
// latter reads its last row.
void FamilyLevelManager::Start() { Table = *ConfigManager::Instance().Get<decltype(Table)>("FamilyLevelTable.json"); }

Shared<FamilyLevelItem> FamilyLevelManager::GetItem(int32_t vitality) const {
  return RowReached(Table, &FamilyLevelItem::ThresholdVitality, vitality);
}

}  // namespace models
