#pragma once

#include "common/core/Shared.h"
#include "models/general/Expiry.h"

namespace models {

struct VipLevelItem;
struct VipPrivilege;
enum class VipPrivilegeType : int32_t;

// The VIP level that a growth has reached, for the many records that show another player's badge.
Shared<VipLevelItem> VipLevelItemOf(int32_t growth);
int32_t VipLevelOf(int32_t growth);
// Empty unless that level has the privilege in force.
Shared<VipPrivilege> ValidVipBasePrivilegeOf(int32_t growth, VipPrivilegeType type);

}  // namespace models
