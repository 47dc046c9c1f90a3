/*
 * Loads the intimacy level table from its config file and finds the row for an intimacy.
 */
#include "models/social/friends/IntimacyLevelManager.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"
#include "models/general/LevelTable.h"

namespace models {

JSON_RECORD(IntimacyLevelItem, ThresholdIntimacy, Level, Icon, FightAddition, GivePowerAddition, HasFriendOnlineHint,
            Title, Help);

// Replaces the whole table with a copy of the configured one; until it has run, `GetItem` has no
// rows to search.
void IntimacyLevelManager::Start() {
  Table = *ConfigManager::Instance().Get<decltype(Table)>("IntimacyLevelTable.json");
}

Shared<IntimacyLevelItem> IntimacyLevelManager::GetItem(int32_t intimacy) const {
  return RowReached(Table, &IntimacyLevelItem::ThresholdIntimacy, intimacy);
}

}  // namespace models
