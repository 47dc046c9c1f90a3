/*
 * Checks and delivers memberships, and sells the goods of the VIP shop. A membership takes two
 * calls: CheckMembership tests the rules without changing the player, and DeliverMembership, which
 * does not call it, applies the purchase to the player or to the family. The two share
 * GoodsLimits, where each delivery is counted and later checks read the count. VIP shop goods go
 * through SellVipShopGoods in one step, from the stock that VipRenewals fills.
 */
#include "server/economy/VipSales.h"

#include <algorithm>

#include "common/config/DefineManager.h"
#include "common/timers/ServerTimestamp.h"
#include "common/util/UnixTimestamp.h"
#include "models/economy/VipLevelManager.h"
#include "models/general/Misc.h"
#include "models/player/Hint.h"
#include "models/player/Player.h"
#include "models/social/family/Family.h"
#include "serialisation/social/FamilyMessages.h"
#include "server/core/Feature.h"
#include "server/core/Session.h"
#include "server/progression/Missions.h"
#include "server/services/Bag.h"
#include "server/social/Families.h"

namespace server::VipSales {
namespace {

constexpr const char* PersonalVip = "VipGoods";
constexpr const char* FamilyVip = "FamilyVipGoods";
constexpr const char* RenewCategory = "togRenew";

bool HasCategory(const GoodsDefine& goods, std::string_view category) {
  return std::ranges::find(goods.Categories, category) != goods.Categories.end();
}

int32_t BuyTimes(const Player& player, const std::string& goodsName) {
  const auto limit = player.GoodsLimits.Find(goodsName);
  return limit ? limit->BuyTimes() : 0;
}

void CountPurchase(Player& player, const GoodsDefine& goods) {
  // A goods has no record until its first purchase; BuyTimes reads that absence as 0.
  if (const auto limit = player.GoodsLimits.Find(goods.Name)) return limit->BuyTimes.Add(1);
  const auto limit = New<GoodsLimit>();
  limit->DefineName.Set(goods.Name);
  limit->BuyTimes.Set(1);
  player.GoodsLimits.Add(goods.Name, limit);
}

// Whether a once-only goods, of any kind, has been bought: that closes the first-purchase offer for good.
bool HasBoughtOnceOnlyGoods(const Player& player) {
  return std::ranges::any_of(player.GoodsLimits.Values(), [](const Shared<GoodsLimit>& limit) {
    const auto goods = limit->Define();
    // A record whose goods can no longer be found does not count as a purchase here.
    return goods && goods->OnlyForDay >= 1;
  });
}

// A renewal is sold in the days before the end of a membership, or after it, as far as the goods says.
bool InRenewWindow(const GoodsDefine& goods, int64_t expiredTimestamp) {
  if (expiredTimestamp < 1) return false;
  const int64_t now = ServerTimestamp::Instance().Now();
  // Each side of the end has its own width in days, and a width below 1 closes that side. With
  // OnlyDaysBeforeVipExpiration at 3, an end 200,000 seconds away is within the 259,200 allowed.
  // At the very second of the end, the other side decides.
  if (now < expiredTimestamp)
    return goods.OnlyDaysBeforeVipExpiration >= 1 &&
           expiredTimestamp - now <= goods.OnlyDaysBeforeVipExpiration * UnixTimestamp::SecondsPerDay;
  return goods.OnlyDaysAfterVipExpiration >= 1 &&
         now - expiredTimestamp <= goods.OnlyDaysAfterVipExpiration * UnixTimestamp::SecondsPerDay;
}

Shared<Family> OwnedFamily(const Player& player) {
  Shared<Family> family = FamilyOf(player);
  Require(family && family->OwnerId() == player.UserId(), EC::IsNotFamilyOwner);
  return family;
}

// Time still left is kept: with now at 1,000, adding 100 to an end at 1,500 gives 1,600, while an
// end at 400 gives 1,100, so the lapsed time takes nothing from the purchase.
int64_t Lengthened(int64_t expiredTimestamp, int64_t seconds) {
  return std::max(expiredTimestamp, ServerTimestamp::Instance().Now()) + seconds;
}

// Returns the names of the awards given, in order.
std::vector<std::string> GiveAwards(Player& player, const GoodsDefine& goods, const std::string& opening) {
  std::vector<std::string> given;
  // An empty opening award is left out, so neither Bag nor the returned list gets a blank name.
  if (!opening.empty()) given.push_back(opening);
  given.insert(given.end(), goods.ExtraAwards.begin(), goods.ExtraAwards.end());
  for (const std::string& award : given) Bag::GiveAward(player, award);
  return given;
}

void DeliverFamilyMembership(Player& player, const GoodsDefine& goods) {
  const Shared<Family> family = OwnedFamily(player);
  family->VipExpiredTimestamp.Set(Lengthened(family->VipExpiredTimestamp(), goods.ValidityTime));
  family->VipExpiredNotified.Set(false);
  family->VipDailyUpGrowth.Set(goods.VipDailyUpGrowth);
  const Misc& misc = *Misc::Get();
  // The flag is read here and set only afterwards, so the first family membership that this player
  // opens brings the first-time award. The flag is the player's, not the family's: heading another
  // family does not bring that award again.
  GiveAwards(player, goods, player.IsOnceOpenFamilyVip() ? misc.OpenFamilyVipAward : misc.FirstOpenFamilyVipAward);
  player.IsOnceOpenFamilyVip.Set(true);
  // The family's awards are each member's to take from now on.
  const SystemMessageOpenFamilyVipMsg news{player.UserId(), std::string(player.NickName()),
                                           static_cast<int32_t>(goods.ValidityTime / UnixTimestamp::SecondsPerDay)};
  for (const auto& member : family->FamilyMembers.Values()) {
    const Ref<Session> session = Sessions::Instance().Find(member->UserId());
    // A member without a session gets no flags here; RenewDay and RenewWeek in VipRenewals work
    // them out from the family's membership when that player next has a day or a week to renew.
    if (session && session->Player) {
      session->Player->HasVipDailyAward.Set(true);
      session->Player->HasVipWeeklyAward.Set(true);
    }
    Send(member->UserId(), news);
  }
}

}  // namespace

bool IsMembership(const GoodsDefine& goods) { return goods.EntityType == PersonalVip || goods.EntityType == FamilyVip; }

bool IsVipShopGoods(const GoodsDefine& goods) {
  return goods.EntityType == "PropsGoods" && goods.VipGoodsType != VipGoodsType::Undefined;
}

void CheckMembership(const Player& player, const GoodsDefine& goods) {
  Require(IsMembership(goods) && goods.ValidityTime > 0 && !goods.IsSubscription, EC::InvalidArg);
  // A MaxBuyTimes below 1 means no limit; at 1, a single counted purchase closes the goods.
  Require(goods.MaxBuyTimes < 1 || BuyTimes(player, goods.Name) < goods.MaxBuyTimes, EC::GoodsWasSellout);
  // The player's day must equal the goods' day and also lie in the range that Misc gives, both
  // ends included.
  if (goods.OnlyForDay >= 1) {
    const Misc& misc = *Misc::Get();
    const int32_t day = player.FinishGuideForDay();
    Require(day == goods.OnlyForDay && day >= misc.MinFinishGuideForDay && day <= misc.MaxFinishGuideForDay &&
                !HasBoughtOnceOnlyGoods(player),
            EC::InvalidOperation);
  }
  const bool family = goods.EntityType == FamilyVip;
  // Called only for its refusal. Once it has passed, the player has a family, so FamilyOf below is
  // used without a test.
  if (family) OwnedFamily(player);
  if (HasCategory(goods, RenewCategory)) {
    Require(player.VipLevel() >= goods.VipLevel, EC::VipLevelNotEnough);
    const int64_t expiry = family ? FamilyOf(player)->VipExpiredTimestamp() : player.VipExpiredTimestamp();
    Require(InRenewWindow(goods, expiry), EC::InvalidOperation);
  }
}

void AddMembership(Player& player, int64_t seconds, int32_t dailyGrowth) {
  // Read before the end moves: afterwards it would speak of the new membership, and the early
  // return would skip the awards of one that starts anew.
  const bool wasValid = player.IsValidVip();
  player.VipExpiredTimestamp.Set(Lengthened(player.VipExpiredTimestamp(), seconds));
  player.VipExpiredNotified.Set(false);
  player.VipDailyUpGrowth.Set(player.VipGrowth() >= VipLevelManager::Instance().MaxGrowth() ? 0 : dailyGrowth);
  if (wasValid) return;
  // A membership that starts anew brings its awards and privileges at once.
  player.ResetVipPrivileges();
  player.HasVipDailyAward.Set(true);
  player.HasVipWeeklyAward.Set(true);
}

void DeliverMembership(Player& player, const GoodsDefine& goods) {
  CountPurchase(player, goods);
  if (goods.EntityType == FamilyVip) return DeliverFamilyMembership(player, goods);

  // Added before AddMembership, which compares the growth with its maximum: with a maximum of
  // 1,000, a player at 950 who buys 100 gets a daily growth of 0.
  player.VipGrowth.Add(goods.Amount);
  AddMembership(player, goods.ValidityTime, goods.VipDailyUpGrowth);
  const Misc& misc = *Misc::Get();
  const std::vector<std::string> given =
      GiveAwards(player, goods, player.IsOnceOpenPlayerVip() ? misc.OpenPlayerVipAward : misc.FirstOpenPlayerVipAward);
  player.IsOnceOpenPlayerVip.Set(true);
  // A mission that asks for this goods, as the season's pass does, is done by buying it.
  Missions::Advance(player, "BuyGoodsMission",
                    [&](const MissionDefine& mission) { return mission.ItemNames.Contains(goods.Name); });
  // Last, once the new growth and end have been told: the client greets the membership when the hint comes, with the
  // goods bought and the awards that came with it.
  player.RemoveHint(HintType::PlayerVipRenew);
  const auto hint = New<Hint>();
  hint->Type.Set(HintType::PlayerVipRenew);
  hint->Param1.Set(goods.Name);
  hint->Param2.Set(Join(given, ","));
  // Hints are keyed by their type, so a player holds one renewal hint at most; the removal above
  // frees the key for this purchase's.
  player.Hints.Add(static_cast<int32_t>(HintType::PlayerVipRenew), hint);
}

void SellVipShopGoods(Player& player, const GoodsDefine& goods) {
  Require(player.IsValidVip(), EC::VipHasExpired);
  Require(player.VipLevel() >= goods.VipLevel, EC::VipLevelNotEnough);
  const auto stock = player.VipGoodses.Find(goods.Name);
  Require(stock && stock->Quantity() >= 1, EC::GoodsWasSellout);
  // Charged before the stock is touched, so a refused payment leaves the quantity as it was. A
  // quantity that reaches 0 stays in the player's stock, and VipRenewals refills it if the goods
  // is a daily or weekly one.
  Bag::Charge(player, goods.CurrencyType, goods.Price);
  stock->Quantity.Add(-1);
  Bag::GiveProps(player, goods.ItemName, goods.Amount);
}

}  // namespace server::VipSales
