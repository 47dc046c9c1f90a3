#pragma once

#include <optional>

#include "client/ui/views/ViewName.h"
#include "models/economy/Goods.h"
#include "models/progression/Mission.h"
#include "views/VIP.h"

namespace models {
struct DisguiseDefine;
}

namespace client {

// What many screens ask about goods and offers.
namespace ShopRules {

// The mission whose award a video earns once a day.
inline constexpr const char* FreeAwardMission = "Ad_FreeAward";
// Nothing without the player or their record of it.
std::optional<MissionState> FreeAwardState();

bool IsRole(const GoodsDefine& goods);
bool IsFashion(const GoodsDefine& goods);
// The goods that sells the role which wears this fashion, if any.
Shared<GoodsDefine> GetRoleByFashion(const GoodsDefine& fashion);
// Whether the player owns that cosmetic without an expiry.
bool IsForevery(const std::string& defineName);
// The role that a fashion's goods is worn on, while the player lacks it or has seen it expire; none for other goods.
Shared<DisguiseDefine> RoleLacked(const GoodsDefine& goods);

// Returns whether the view opened.
bool ShowPage(const ViewName& viewName, const std::string& page);
inline void ShowBuyVIP() { ShowPage(views::UIVIPView, "togBuyService"); }

}  // namespace ShopRules

}  // namespace client
