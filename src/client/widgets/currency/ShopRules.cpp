/*
 * Answers questions about goods and cosmetics from two sources: the config tables, for what a
 * goods sells, and the signed-in player's standing, for what is owned. A missing player, record or
 * define leads to an empty or false answer or, in RoleLacked, to a role that counts as lacking.
 * ShowPage opens a view and then turns it to a page.
 */
#include "client/widgets/currency/ShopRules.h"

#include "appcore/account/PlayerManager.h"
#include "client/ui/views/UIViewManager.h"
#include "common/config/DefineManager.h"
#include "models/account/PlayerStanding.h"
#include "models/cosmetics/Disguise.h"

namespace client {

namespace {

// Goods and disguise are joined by ItemName. A disguise of another type counts as none, so callers
// need only test for null.
Shared<DisguiseDefine> DisguiseSoldBy(const GoodsDefine& goods, DisguiseType type) {
  const auto define = DefineManager::Instance().GetDefine<DisguiseDefine>(goods.ItemName);
  return define && define->Type == type ? define : nullptr;
}

}  // namespace

std::optional<MissionState> ShopRules::FreeAwardState() {
  const auto me = PlayerManager::MyStanding();
  const auto record = me ? me->MissionRecords.Find(FreeAwardMission) : nullptr;
  return record ? std::optional(record->State()) : std::nullopt;
}

bool ShopRules::IsRole(const GoodsDefine& goods) {
  return static_cast<bool>(DisguiseSoldBy(goods, DisguiseType::Role));
}

bool ShopRules::IsFashion(const GoodsDefine& goods) {
  return static_cast<bool>(DisguiseSoldBy(goods, DisguiseType::Fashion));
}

// Walks from the goods to its fashion, to the role that wears it, to the goods that sells that
// role; a gap at any step gives null.
Shared<GoodsDefine> ShopRules::GetRoleByFashion(const GoodsDefine& fashion) {
  const auto define = DisguiseSoldBy(fashion, DisguiseType::Fashion);
  const auto role = define ? define->RoleDefine() : nullptr;
  return role ? role->GoodsDefine() : nullptr;
}

bool ShopRules::IsForevery(const std::string& defineName) {
  const auto me = PlayerManager::MyStanding();
  const auto owned = me && !defineName.empty() ? me->Disguises.Find(defineName) : nullptr;
  // A cosmetic owned for a limited time gives false, the same as one not owned.
  return owned && !owned->IsTimeliness();
}

Shared<DisguiseDefine> ShopRules::RoleLacked(const GoodsDefine& goods) {
  const auto fashion = DisguiseSoldBy(goods, DisguiseType::Fashion);
  const auto role = fashion ? fashion->RoleDefine() : nullptr;
  if (!role) return nullptr;
  const auto me = PlayerManager::MyStanding();
  const auto owned = me ? me->Disguises.Find(role->Name) : nullptr;
  // Without a signed-in player nothing is owned, so the role is returned as lacking.
  return owned && !owned->IsExpired() ? nullptr : role;
}

bool ShopRules::ShowPage(const ViewName& viewName, const std::string& page) {
  const auto view = UIViewManager::ShowView(viewName);
  if (view) view->CustomAction(page);
  return static_cast<bool>(view);
}

}  // namespace client
