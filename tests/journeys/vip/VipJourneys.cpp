#include <gmock/gmock.h>

#include "appcore/managers/progression/MissionManager.h"
#include "client/screens/shop/ShopTexts.h"
#include "client/screens/vip/VIPTexts.h"
#include "client/screens/vip/VipViews.h"
#include "client/ui/Views.h"
#include "journeys/support/Journey.h"
#include "models/account/PlayerStanding.h"
#include "models/economy/Goods.h"
#include "models/general/EC.h"
#include "views/Award.h"
#include "views/Lobby.h"
#include "views/Shop.h"
#include "views/VIP.h"

namespace client {
namespace {

constexpr int64_t Day = 24 * 60 * 60;

using VipJourney = support::Journey;

// A newcomer with a VIP card.
struct VipCardJourney : support::Journey {
  VipCardJourney() : Journey({{"Server/Newcomer.json", R"({"Props": {"PlayerVip1DProps": 1}})"}}) {}
};

// A newcomer's first week of VIP: a VIP card used when asked, its levels browsed, both awards taken, and a week more
// bought from the view, which greets it and shows the privileges.
TEST_F(VipCardJourney, TheViewUsesACardBrowsesTheLevelsTakesBothAwardsAndBuysAMembership) {
  Play();
  const int64_t first = Me().VipExpiredTimestamp();
  Open("UILobbyView/togMyService", views::UIVIPView);
  AwaitText(Language::ConfirmUseVipCard());
  Answer();
  Await([&] { return Me().VipExpiredTimestamp() == first + Day; }, "a day more of VIP");
  EXPECT_EQ(Me().GetPropsRecord("PlayerVip1DProps"), nullptr);
  AwaitText(Language::VIPLevel(1), "UIVIPView/m_labMyLevel");
  Click("UIVIPView/next");
  AwaitText(Language::VIPDayAwardTitle(2), "UIVIPView/m_labDayAwardTitle");
  Click("UIVIPView/previous");
  AwaitText(Language::VIPDayAwardTitle(1), "UIVIPView/m_labDayAwardTitle");

  const int32_t diamonds = Me().Diamond(), coins = Me().Coin();
  Click("UIVIPView/dayAward");
  AwaitView(views::UIAwardView);
  Click("UIAwardView/m_buttonText");
  AwaitClosed(views::UIAwardView);
  Await([&] { return Me().Diamond() == diamonds + 5; }, "the daily award");
  Click("UIVIPView/weekAward");
  AwaitView(views::UIAwardView);
  Click("UIAwardView/m_buttonText");
  AwaitClosed(views::UIAwardView);
  Await([&] { return Me().Coin() == coins + 500; }, "the weekly award");
  AwaitText(Language::AwardBeTaked(), "UIVIPView/m_btnWeekAward");
  EXPECT_FALSE(Me().HasVipDailyAward() || Me().HasVipWeeklyAward());

  const int64_t end = Me().VipExpiredTimestamp();
  Click("UIVIPView/togBuyService");
  Click("UIVIPView/Goods_Vip_7");
  AwaitView(views::UIVIPBuySuccessView);
  EXPECT_EQ(Me().VipExpiredTimestamp(), end + 7 * Day);
  AwaitText("1", "UIVIPBuySuccessView/m_labLevel");
  Shut(views::UIVIPBuySuccessView);
  AwaitView(views::UIVIPrivilegeView);
  Shut(views::UIVIPrivilegeView);
  Click("UIVIPView/togMyService");
  AwaitText(Language::VIPGrowNextLevel(5, 2), "UIVIPView/m_labMyGrow");  // 50 to go at 10 a day
  Shut(views::UIVIPView);
}

// The offers with the shipped switches: behind the lobby's buttons, which show while an offer is open.
struct OfferJourney : support::Journey {
  using Journey::Journey;

  void OpenOffer(const std::string& button, const std::string& view) {
    Await([&] { return driver->Get("UILobbyView").Find(button)->ActiveSelf(); }, button);
    Open("UILobbyView/" + button, view);
  }
};

// Near the end of his first week of VIP, the newcomer finds the renewal behind the lobby's button, and buys the goods
// it shows.
struct RenewJourney : OfferJourney {
  RenewJourney() : OfferJourney({{"Server/Newcomer.json", R"({"VipDays": 2, "Diamond": 1000})"}}) {}
};

TEST_F(RenewJourney, TheLobbysButtonOpensTheRenewalWhichBuysTheGoodsItShows) {
  Play();
  OpenOffer("vipRenew", views::UIVIPRenewView);
  AwaitText("Keep VIP for 30 days", "UIVIPRenewView/m_labName");
  const int64_t end = Me().VipExpiredTimestamp();
  const int32_t diamonds = Me().Diamond();
  Click("UIVIPRenewView/buy");
  AwaitView(views::UIVIPBuySuccessView);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIVIPRenewView));
  EXPECT_EQ(Me().VipExpiredTimestamp(), end + 30 * Day);
  EXPECT_EQ(Me().Diamond(), diamonds - 240 + 50) << "with the award of a first membership bought";
  Shut(views::UIVIPBuySuccessView);
  AwaitView(views::UIVIPrivilegeView);
  Shut(views::UIVIPrivilegeView);
  EXPECT_FALSE(UIVIPRenewView::InVIPRenewDay(UIVIPRenewView::VIPRenewType::vrtBoth));
  Await([&] { return !driver->Get("UILobbyView").Find("vipRenew")->ActiveSelf(); }, "the lobby's renewal button gone");
}

// Two days after he ended the tour, a newcomer finds the first purchase behind the lobby's button, and buys the day's
// offer that it shows, which is not the first of its row.
TEST_F(OfferJourney, TheLobbysButtonOpensTheFirstPurchaseWhichBuysTodaysOffer) {
  Play();
  EXPECT_FALSE(driver->Get("UILobbyView").Find("vipFirstPay")->ActiveSelf()) << "not before the tutorial's end";
  EXPECT_EQ(MissionManager::Instance().ReportAddProgress("Guide_M_2_13"), EC::Success);  // as the lobby's tour ends
  Await([] { return Me().FinishGuideForDay() == 1; }, "the tour done");
  StepClock(TimeSpan::FromDays(2));  // the third day, whose offer is not the first
  ASSERT_EQ(Me().FinishGuideForDay(), 3);
  OpenOffer("vipFirstPay", views::UIVIPFirstPayView);
  AwaitText("VIP for 15 days", "UIVIPFirstPayView/m_labName");
  const int64_t end = Me().VipExpiredTimestamp();
  Click("UIVIPFirstPayView/buy");
  AwaitView(views::UIVIPBuySuccessView);
  AwaitClosed(views::UIVIPFirstPayView);
  EXPECT_EQ(Me().VipExpiredTimestamp(), end + 15 * Day) << "the seven days of a newcomer still running";
  EXPECT_EQ(Me().MonthlyAccCharge(), 300);
  EXPECT_FALSE(UIFirstPayView::InVIPFirstPayDay()) << "one first purchase only";
  Shut(views::UIVIPBuySuccessView);
  AwaitView(views::UIVIPrivilegeView);
  Shut(views::UIVIPrivilegeView);
  Await([&] { return !driver->Get("UILobbyView").Find("vipFirstPay")->ActiveSelf(); }, "the lobby's button gone");
}

// A goods of the VIP shop is sold from the member's own stock, and one above his level leads to the memberships.
TEST_F(VipJourney, TheVipShopSellsFromTheStockAndAGoodsAboveTheLevelLeadsToTheMemberships) {
  Play();
  Open("UILobbyView/togRecommend", views::UIShopView);
  Click("UIShopView/togVIPShop");
  AwaitText("Clever Ticket", views::UIShopView);
  const int32_t coins = Me().Coin();
  Open("UIShopView/Goods_VipShop_Hammers", views::UIGoodsInfoView);
  Click("UIGoodsInfoView/buy");
  Answer();
  AwaitView(views::UIShopResultView);
  Await([&] { return Me().Coin() == coins - 300; }, "the hammers' price");
  EXPECT_EQ(Me().VipGoodses.Find("Goods_VipShop_Hammers")->Quantity(), 2);
  Shut(views::UIShopResultView);
  AwaitText(Language::StockDay(2), "UIShopView/Goods_VipShop_Hammers");

  Click("UIShopView/Goods_VipShop_SmartTicket");
  AwaitText(Language::VIPLevelNotEnough());
  Answer();
  AwaitView(views::UIVIPView);
  EXPECT_TRUE(driver->Get<Toggle>("UIVIPView/togBuyService").IsOn());
  Shut(views::UIVIPView);
  Shut(views::UIShopView);
}

}  // namespace
}  // namespace client
