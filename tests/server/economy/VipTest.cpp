// The memberships and the VIP shop's stock, as rules on a player record, on a stepped clock.

#include <gmock/gmock.h>

#include "common/config/DefineManager.h"
#include "common/timers/ServerTimestamp.h"
#include "models/economy/VipLevelManager.h"
#include "models/general/EC.h"
#include "models/general/Misc.h"
#include "models/player/Hint.h"
#include "models/player/Player.h"
#include "models/progression/Mission.h"
#include "server/core/Requests.h"
#include "server/economy/VipRenewals.h"
#include "server/economy/VipSales.h"
#include "server/progression/Missions.h"
#include "server/services/Newcomer.h"
#include "support/common/SteppedTime.h"
#include "support/models/ShippedTables.h"

namespace server {
namespace {

constexpr int64_t Day = 24 * 60 * 60;
constexpr int64_t DayMs = Day * 1000;

struct VipRules : testing::Test {
  support::ShippedTables tables;
  support::SteppedTime time;
  Shared<Player> player = MakeNewcomer(20001, "Maple");  // with a first week of VIP

  static const GoodsDefine& Goods(const std::string& name) {
    return *DefineManager::Instance().GetDefine<GoodsDefine>(name);
  }
  static int64_t Now() { return ServerTimestamp::Instance().Now(); }

  // The code that a sale is refused with; 0 when it is allowed.
  int32_t Refusal(const std::string& goods) const {
    try {
      VipSales::CheckMembership(*player, Goods(goods));
      return EC::Success;
    } catch (const server::Refusal& refusal) {
      return refusal.ErrorCode;
    }
  }
};

// A membership bought lengthens the one that runs, grows the level, and raises the hint anew after the new end is set.
TEST_F(VipRules, AMembershipLengthensTheRunningOneAndIsHintedAnewEachTime) {
  const int64_t end = player->VipExpiredTimestamp();
  std::vector<std::string> changes;
  const Object watcher;
  player->PropertyChanged.Add(&watcher, [&](std::string_view name) {
    if (name == "VipExpiredTimestamp" || name == "VipGrowth") changes.emplace_back(name);
  });
  player->Hints.OnAdd.Add(&watcher, [&] { changes.push_back("hint"); });
  player->Hints.OnRemove.Add(&watcher, [&] { changes.push_back("unhint"); });

  const auto hint = [&] { return player->Hints.Find(static_cast<int32_t>(HintType::PlayerVipRenew)); };
  ASSERT_EQ(Refusal("Goods_Vip_7"), EC::Success);
  VipSales::DeliverMembership(*player, Goods("Goods_Vip_7"));
  EXPECT_EQ(player->VipExpiredTimestamp(), end + 7 * Day);
  EXPECT_EQ(player->VipGrowth(), 50);
  EXPECT_EQ(player->GoodsLimits.Find("Goods_Vip_7")->BuyTimes(), 1);
  // The hint names what came with it, for the greeting: the first membership's award, then a later one's.
  EXPECT_EQ(hint()->Param2(), Misc::Get()->FirstOpenPlayerVipAward);
  VipSales::DeliverMembership(*player, Goods("Goods_Vip_7"));
  EXPECT_EQ(player->VipExpiredTimestamp(), end + 14 * Day);
  EXPECT_THAT(changes, testing::ElementsAre("VipGrowth", "VipExpiredTimestamp", "hint", "VipGrowth",
                                            "VipExpiredTimestamp", "unhint", "hint"));
  EXPECT_EQ(hint()->Param1(), "Goods_Vip_7");
  EXPECT_EQ(hint()->Param2(), Misc::Get()->OpenPlayerVipAward);
  VipSales::DeliverMembership(*player, Goods("Goods_Vip_30"));
  EXPECT_EQ(hint()->Param2(), Misc::Get()->OpenPlayerVipAward + ",Award_Diamond_100") << "and the goods' own";
}

// The season's pass is a membership whose purchase also does the season mission that asks for it.
TEST_F(VipRules, TheSeasonPassDoesItsSeasonMission) {
  Missions::AddMissing(*player);
  const auto pass = player->MissionRecords.Find("Season_Ranked_Vip");
  ASSERT_TRUE(pass);
  ASSERT_EQ(pass->State(), MissionState::Unlocked);
  VipSales::DeliverMembership(*player, Goods("Goods_Vip_7"));
  EXPECT_EQ(pass->State(), MissionState::Unlocked);
  VipSales::DeliverMembership(*player, Goods("PlayerVip1M_Season"));
  EXPECT_EQ(pass->State(), MissionState::Finished);
}

TEST_F(VipRules, OffersAreSoldOnlyInTheirWindows) {
  EXPECT_EQ(Refusal("Goods_FamilyVip_7"), EC::IsNotFamilyOwner);
  EXPECT_EQ(Refusal("Goods_FirstPay_Day1"), EC::InvalidOperation) << "the tutorial is not done";
  player->FinishGuideTimestamp.Set(Now() - 60);
  EXPECT_EQ(Refusal("Goods_FirstPay_Day1"), EC::Success);
  EXPECT_EQ(Refusal("Goods_FirstPay_Day2"), EC::InvalidOperation) << "tomorrow's";
  VipSales::DeliverMembership(*player, Goods("Goods_FirstPay_Day1"));
  time.Pass(DayMs);
  EXPECT_EQ(Refusal("Goods_FirstPay_Day2"), EC::InvalidOperation) << "one first purchase only";

  EXPECT_EQ(Refusal("Goods_VipRenew_Before"), EC::InvalidOperation) << "weeks left";
  player->VipExpiredTimestamp.Set(Now() + 2 * Day);
  EXPECT_EQ(Refusal("Goods_VipRenew_Before"), EC::Success);
  EXPECT_EQ(Refusal("Goods_VipRenew_After"), EC::InvalidOperation);
  player->VipExpiredTimestamp.Set(Now() - 2 * Day);
  EXPECT_EQ(Refusal("Goods_VipRenew_After"), EC::Success);
  player->VipExpiredTimestamp.Set(Now() - 5 * Day);
  EXPECT_EQ(Refusal("Goods_VipRenew_After"), EC::InvalidOperation) << "too late";
}

// Each day of a membership grows it and brings the daily award; each week the weekly one; after it, growth falls
// by the month.
TEST_F(VipRules, DaysWeeksAndMonthsRenewWhatTheMembershipBrings) {
  VipRenewals::Renew(*player);
  EXPECT_TRUE(player->HasVipDailyAward());
  EXPECT_TRUE(player->HasVipWeeklyAward());
  VipSales::DeliverMembership(*player, Goods("Goods_Vip_7"));  // 10 a day
  player->HasVipDailyAward.Set(false);
  player->HasVipWeeklyAward.Set(false);
  const int32_t growth = player->VipGrowth();

  time.Pass(DayMs);
  VipRenewals::Renew(*player);
  EXPECT_TRUE(player->HasVipDailyAward());
  EXPECT_EQ(player->VipGrowth(), growth + 10);
  VipRenewals::Renew(*player);
  EXPECT_EQ(player->VipGrowth(), growth + 10) << "once a day";

  time.Pass(3 * DayMs);  // away for three days
  VipRenewals::Renew(*player);
  EXPECT_EQ(player->VipGrowth(), growth + 40);
  time.Pass(7 * DayMs);
  VipRenewals::Renew(*player);
  EXPECT_TRUE(player->HasVipWeeklyAward());

  // Two weeks after the end, nothing is due and nothing grows; a month after it, growth falls once.
  time.Pass(20 * DayMs);
  player->HasVipDailyAward.Set(false);
  VipRenewals::Renew(*player);
  const int32_t lapsed = player->VipGrowth();
  EXPECT_FALSE(player->IsValidVip());
  EXPECT_FALSE(player->HasVipDailyAward());
  time.Pass(20 * DayMs);
  VipRenewals::Renew(*player);
  EXPECT_EQ(player->VipGrowth(), lapsed - Misc::Get()->VipMonthlyDownGrowth);
  VipRenewals::Renew(*player);
  EXPECT_EQ(player->VipGrowth(), lapsed - Misc::Get()->VipMonthlyDownGrowth) << "once a month";
}

// Growth falls by the months away until nothing is left, never below.
TEST_F(VipRules, LapsedMonthsTakeGrowthDownToNothingAndNoFurther) {
  VipRenewals::Renew(*player);
  player->VipExpiredTimestamp.Set(Now() - 1);
  const int32_t monthly = Misc::Get()->VipMonthlyDownGrowth;
  ASSERT_GT(monthly, 0);
  player->VipGrowth.Set(monthly + 1);
  time.Pass(31 * DayMs);
  VipRenewals::Renew(*player);
  EXPECT_EQ(player->VipGrowth(), 1);
  time.Pass(30 * DayMs);
  VipRenewals::Renew(*player);
  EXPECT_EQ(player->VipGrowth(), 0) << "a month's fall is more than what is left";
}

// Each day of a membership brings the free chest openings of its level, no more: none at a level without them, and
// none once it has ended.
TEST_F(VipRules, EachDayBringsTheFreeChestOpeningsOfTheLevel) {
  VipRenewals::Renew(*player);
  const auto nextDay = [&](int32_t growth, int32_t left) {
    time.Pass(DayMs);
    player->VipGrowth.Set(growth);
    player->VipFreeOpenBoxTimes.Set(left);
    VipRenewals::Renew(*player);
    return player->VipFreeOpenBoxTimes();
  };
  EXPECT_EQ(nextDay(300, 0), 1) << "level 3 opens one a day";
  player->VipFreeOpenBoxTimes.Set(0);
  VipRenewals::Renew(*player);
  EXPECT_EQ(player->VipFreeOpenBoxTimes(), 0) << "once a day";
  EXPECT_EQ(nextDay(300, 1), 1) << "unused ones do not add up";
  EXPECT_EQ(nextDay(3000, 0), 2) << "the top level opens two";
  EXPECT_EQ(nextDay(150, 1), 0) << "level 2 has none, whatever was left";

  time.Pass(7 * DayMs);
  EXPECT_EQ(nextDay(300, 0), 0) << "the membership has ended";
}

// The VIP shop sells from the member's own stock, to his level, and the day renews the daily stock.
TEST_F(VipRules, TheVipShopSellsFromTheMembersStockToHisLevel) {
  VipRenewals::Renew(*player);
  ASSERT_TRUE(player->VipGoodses.ContainsKey("Goods_VipShop_Hammers"));
  const auto sell = [&](const char* goods) {
    try {
      VipSales::SellVipShopGoods(*player, Goods(goods));
      return EC::Success;
    } catch (const server::Refusal& refusal) {
      return refusal.ErrorCode;
    }
  };
  const int32_t coins = player->Coin();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(sell("Goods_VipShop_Hammers"), EC::Success);
  EXPECT_EQ(sell("Goods_VipShop_Hammers"), EC::GoodsWasSellout);
  EXPECT_EQ(player->Coin(), coins - 900);
  EXPECT_EQ(sell("Goods_VipShop_VipCard"), EC::VipLevelNotEnough);
  time.Pass(DayMs);
  VipRenewals::Renew(*player);
  EXPECT_EQ(player->VipGoodses.Find("Goods_VipShop_Hammers")->Quantity(), 3);
  player->VipExpiredTimestamp.Set(Now() - 1);
  EXPECT_EQ(sell("Goods_VipShop_Hammers"), EC::VipHasExpired);
}

}  // namespace
}  // namespace server
