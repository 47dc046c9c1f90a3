/*
 * Turns VIP growth into a level and finds the privileges that the level carries. Start loads the
 * level table and has to run before GetItem or MaxGrowth is used. The preview table for the help
 * stands apart and is fetched from config at each call.
 */
#include "models/economy/VipLevelManager.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"
#include "models/general/LevelTable.h"

namespace models {

ENUM_NAMES(VipPrivilegeType, Undefined, SelectLineGridFile, ExclusiveHeadFrame, FreeLineCellFace, FreeRole, FreeFashion,
           FightAddition, ScoreFightAddition, CoinFightAddition, BuyRebornSave, FreeReborn, OpenBoxSave, FreeOpenBox,
           UpMaxFriend, UpMaxRestorePower);
JSON_RECORD(VipPrivilege, Type, Title, IsValid, Level, Amount, JumpView, JumpParam, Icon, IconAtlas, Preview,
            PreviewAtlas, IsNew);
JSON_RECORD(VipLevelItem, ThresholdGrowth, Level, UpGrowth, DailyAwardIcon, DailyAwardDescription, DailyAwards,
            WeeklyAwardIcon, WeeklyAwardDescription, WeeklyAwards, BasePrivileges, FamilyOwnerPrivileges,
            PlayerVipRenewMailTemplate, FamilyVipRenewMailTemplate, VipUpLevelMailTemplate);
JSON_RECORD(VipUpPreviewItem, Level, ThresholdGrowth, DailyDiamond, Award1, Award2, Service);

namespace {

// List order decides between duplicates. Whoever needs a privilege that is in force must still
// test IsValid, as ValidVipBasePrivilegeOf does.
Shared<VipPrivilege> FirstOfType(const List<Shared<VipPrivilege>>& privileges, VipPrivilegeType type) {
  const auto found = std::ranges::find(privileges, type, [](const auto& privilege) { return privilege->Type; });
  return found == privileges.end() ? nullptr : *found;
}

}  // namespace

Shared<VipPrivilege> VipLevelItem::GetBasePrivilegeByType(VipPrivilegeType type) const {
  return FirstOfType(BasePrivileges, type);
}

Shared<VipPrivilege> VipLevelItem::GetFamilyOwnerPrivilegeByType(VipPrivilegeType type) const {
  return FirstOfType(FamilyOwnerPrivileges, type);
}

const List<VipUpPreviewItem>& VipUpPreviewItem::Table() {
  return *ConfigManager::Instance().Get<List<VipUpPreviewItem>>("VipUpPreviewTable.json");
}

void VipLevelManager::Start() {
  // Copies the list of pointers; the rows themselves stay shared with the config's own list.
  Table = *ConfigManager::Instance().Get<List<Shared<VipLevelItem>>>("VipLevelTable.json");
}

Shared<VipLevelItem> VipLevelManager::GetItem(int32_t growth) const {
  // Depends on the rows ascending by threshold. With thresholds 0, 100 and 300, a growth of 250
  // gives the row at 100.
  return RowReached(Table, &VipLevelItem::ThresholdGrowth, growth);
}

}  // namespace models
