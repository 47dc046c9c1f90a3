/*
 * Answers VIP questions from a growth value alone by passing them to the level manager.
 */
#include "models/economy/VipBadge.h"

#include "models/economy/VipLevelManager.h"

namespace models {

Shared<VipLevelItem> VipLevelItemOf(int32_t growth) { return VipLevelManager::Instance().GetItem(growth); }

// Uses the row unchecked, so the level table must be loaded before this is called.
int32_t VipLevelOf(int32_t growth) { return VipLevelItemOf(growth)->Level; }

Shared<VipPrivilege> ValidVipBasePrivilegeOf(int32_t growth, VipPrivilegeType type) {
  const Shared<VipPrivilege> privilege = VipLevelItemOf(growth)->GetBasePrivilegeByType(type);
  return privilege && privilege->IsValid ? privilege : nullptr;
}

}  // namespace models
