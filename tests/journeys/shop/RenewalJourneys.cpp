#include <gmock/gmock.h>

#include "appcore/managers/progression/SignedinManager.h"
#include "client/screens/shop/ShopTexts.h"
#include "client/screens/signedin/SignedinTexts.h"
#include "client/screens/vip/VIPTexts.h"
#include "client/ui/Views.h"
#include "client/ui/text/Language.h"
#include "journeys/support/FightJourney.h"
#include "models/economy/Goods.h"
#include "models/economy/drops/Box.h"
#include "models/player/BoxHelper.h"
#include "models/player/Player.h"
#include "views/Award.h"
#include "views/Box.h"
#include "views/Card.h"
#include "views/Lobby.h"
#include "views/Settlement.h"
#include "views/Shop.h"
#include "views/Signedin.h"
#include "views/VIP.h"

namespace client {
namespace {

const TimeSpan Day = TimeSpan::FromDays(1);

// What the screens offer once a day, a week or a month, taken or spent, and then found again on a stepped clock.
template <class Base>
struct Renewing : Base {
  using Base::Base;

  void Collect() {
    this->Click("UIAwardView/m_buttonText");
    this->AwaitClosed(views::UIAwardView);
  }

  // The VIP view's daily or weekly award, which waits, taken by its button.
  void TakeVipAward(const std::string& button) {
    this->Open("UILobbyView/togMyService", views::UIVIPView);
    this->AwaitText(Language::TakeAward(), "UIVIPView/" + button);
    EXPECT_TRUE(this->driver->template Get<Button>("UIVIPView/" + button).IsInteractable());
    this->Click("UIVIPView/" + button);
    this->AwaitView(views::UIAwardView);
    Collect();
    this->AwaitText(Language::AwardBeTaked(), "UIVIPView/" + button);
    this->Shut(views::UIVIPView);
  }

  // From the shop's page of VIP goods, which is left open.
  void BuyVipGoods(const std::string& goods) {
    this->Open("UILobbyView/togRecommend", views::UIShopView);
    this->Click("UIShopView/togVIPShop");
    this->Open("UIShopView/" + goods, views::UIGoodsInfoView);
    this->Click("UIGoodsInfoView/buy");
    this->Answer();
    this->AwaitView(views::UIShopResultView);
    this->Shut(views::UIShopResultView);
  }

  void AwaitVipStock(const std::string& goods, const std::string& text) {
    this->Open("UILobbyView/togRecommend", views::UIShopView);
    this->Click("UIShopView/togVIPShop");
    this->AwaitText(text, "UIShopView/" + goods);
    this->Shut(views::UIShopView);
  }
};

// A month of VIP, which grows by 100 each day: the second day reaches level 2, whose goods the VIP shop sells weekly.
struct RenewalJourney : Renewing<support::Journey> {
  RenewalJourney() : Renewing({{"Server/Newcomer.json", R"({"VipDays": 30, "VipDailyUpGrowth": 100})"}}) {}
};

TEST_F(RenewalJourney, WhatADayAndAWeekGiveComesBackWithTheNextDayAndWeek) {
  Play();
  TakeVipAward("dayAward");
  Open("UILobbyView/draw", views::UISlotCardView);
  AwaitText("3", "UISlotCardView/m_labFreeCount");
  Click("UISlotCardView/chase");
  AwaitView(views::UIFragmentAwardView);
  Shut(views::UIFragmentAwardView);
  AwaitNode("UISlotCardView/m_labFreeCountDown");  // to the next free draw, of two left
  EXPECT_FALSE(driver->Find("UISlotCardView/m_labFreeOpen"));
  EXPECT_EQ(MyRecord().ChaseFreeDrawTimes(), 2);
  Shut(views::UISlotCardView);
  BuyVipGoods("Goods_VipShop_Hammers");
  AwaitText(Language::StockDay(2), "UIShopView/Goods_VipShop_Hammers");
  Click("UIShopView/togPVE");
  Click("UIShopView/refresh");
  Answer();
  AwaitText(Language::ShopRefresh("10 " + Language::Diamond()), "UIShopView/refresh");
  Shut(views::UIShopView);

  StepClock(Day);
  TakeVipAward("dayAward");
  Open("UILobbyView/draw", views::UISlotCardView);
  AwaitText("3", "UISlotCardView/m_labFreeCount");
  AwaitNode("UISlotCardView/m_labFreeOpen");
  Shut(views::UISlotCardView);
  AwaitVipStock("Goods_VipShop_Hammers", Language::StockDay(3));
  Open("UILobbyView/togRecommend", views::UIShopView);
  Click("UIShopView/togPVE");
  AwaitText(Language::ShopRefresh(Language::GetText("Free")), "UIShopView/refresh");
  Shut(views::UIShopView);

  TakeVipAward("weekAward");                 // this week's, which has waited since the first day
  BuyVipGoods("Goods_VipShop_SmartTicket");  // for level 2, which the day's growth reached
  AwaitText(Language::StockWeek(1), "UIShopView/Goods_VipShop_SmartTicket");
  Shut(views::UIShopView);

  StepClock(TimeSpan::FromDays(7));
  TakeVipAward("weekAward");
  AwaitVipStock("Goods_VipShop_SmartTicket", Language::StockWeek(2));
}

// A day of VIP, at 100 a day, and the sign-in and the renewal at every entry.
struct MonthlyRenewalJourney : Renewing<support::Journey> {
  MonthlyRenewalJourney() : Renewing({{"Server/Newcomer.json", R"({"VipDays": 1, "VipDailyUpGrowth": 100})"}}) {
    Configure(R"({"ControlSwitches": {"SignInView": true, "ForceShowVIPRenew": true}})");
  }

  // The sign-in view opens at entry, and signs in for today.
  void SignIn() {
    AwaitView(views::UISignedinView);
    Await([] { return MyRecord().GetSignedinAwardState(SignedinManager::Instance().Today()); }, "today's sign-in");
    AwaitText(Language::SignedinTitle(SignedinManager::Instance().Month()), "UISignedinView/m_labTitle");
    Shut(views::UISignedinView);
    AwaitView(views::UIAwardView);  // what the day gave, after its calendar
    Collect();
  }
};

TEST_F(MonthlyRenewalJourney, AMonthStartsTheSignInAndTheChargeAnewAndALapsedMembershipLosesGrowth) {
  Play();  // a newcomer's first entry brings no pop-ups
  StepClock(Day);
  SignIn();
  AwaitView(views::UIVIPRenewView);  // the membership has just ended
  driver->Step(30);                  // until the offer, which opens as the sign-in closes, has come to rest
  Shut(views::UIVIPRenewView);
  const int32_t month = SignedinManager::Instance().Month();
  Open("UILobbyView/togRecommend", views::UIShopView);
  Click("UIShopView/togDiamond");
  Click("UIShopView/Goods_Diamond_60");
  AwaitView(views::UIShopResultView);
  Shut(views::UIShopResultView);
  Shut(views::UIShopView);
  EXPECT_EQ(MyRecord().MonthlyAccCharge(), 99);
  Open("UILobbyView/togMyService", views::UIVIPView);
  AwaitText(Language::VIPTimeOut(), "UIVIPView/m_labMyLevel");
  AwaitText("0/200", "UIVIPView/m_labSlide");  // the day's 100 reached level 2
  Shut(views::UIVIPView);

  StepClock(TimeSpan::FromDays(31));  // into another month, whatever the calendar
  SignIn();
  EXPECT_NE(SignedinManager::Instance().Month(), month);
  EXPECT_EQ(MyRecord().SignedinDays(), 1);
  EXPECT_EQ(MyRecord().MonthlyAccCharge(), 0);
  Open("UILobbyView/togMyService", views::UIVIPView);
  AwaitText("50/100", "UIVIPView/m_labSlide");
  AwaitText(Language::VIPGrowDown(50), "UIVIPView/m_labMyGrow");
  Shut(views::UIVIPView);
}

// Every fight won gives a Golden Chest, which the server unlocks in three days; a month of VIP grows by 300 a day, so
// that the second day reaches level 3 and its free chest opening each day.
std::map<std::string, std::string> ChestsAndGrowth() {
  auto overrides = support::BriskFights();
  support::Patch(overrides, "BoxDefines/Boxes.json",
                 R"({"WoodenBox": {"Probability": 0}, "SilverBox": {"Probability": 0}, "MagicBox": {"Probability": 0},
                     "GoldenBox": {"Probability": 100, "UnlockDuration": 259200}})");
  support::Patch(overrides, "Server/Newcomer.json", R"({"VipDays": 30, "VipDailyUpGrowth": 300})");
  return overrides;
}

struct ChestRenewalJourney : Renewing<support::FightJourney> {
  ChestRenewalJourney() : Renewing(ChestsAndGrowth()) {}

  void WinAChest() {
    const int32_t held = MyRecord().Boxes.Count();
    StartMatch("Map_Fun_Solo");
    ClearBoard();
    Click("UISoloModeMVPSettlementView/continue");
    Click("UITakePVPDropPointView/continue");
    Click("UIFunModePersonalFightResultView/lobby");
    AwaitClosed(views::UIFunModePersonalFightResultView);
    if (held == 0) Shut(views::UISubsystemUnlockHintView);  // the first match unlocks a feature
    Await([&] { return MyRecord().Boxes.Count() == held + 1; }, "the fight's chest");
  }

  // The chest in the bar's first slot starts unlocking, and its view stays open.
  void StartUnlocking() {
    Open("UILobbyView/boxes", views::UIBoxView);
    Open("UIBoxView/slot0/state", views::UIOpenBoxView);
    Click("UIOpenBoxView/unlock");
    Await([] { return MyRecord().GetBoxByState(BoxState::Unlocking) != nullptr; }, "a chest unlocking");
  }

  // By the open-now button of a member, who is asked nothing when it is free.
  void OpenFree() {
    AwaitText(Language::Free(), "UIOpenBoxView/openNowVip");
    const int32_t held = MyRecord().Boxes.Count();
    Click("UIOpenBoxView/openNowVip");
    Await([&] { return MyRecord().Boxes.Count() == held - 1; }, "the chest opened");
    Await(
        [] {
          return UIViewManager::ViewIsShow(views::UIAwardView) || UIViewManager::ViewIsShow(views::UIFragmentAwardView);
        },
        "the chest's award");
    if (UIViewManager::ViewIsShow(views::UIFragmentAwardView))
      Shut(views::UIFragmentAwardView);
    else
      Collect();
    Shut(views::UIBoxView);
  }
};

TEST_F(ChestRenewalJourney, AMembersFreeChestOpeningIsSpentAndComesBackTheNextDay) {
  Play();
  WinAChest();
  WinAChest();
  StepClock(Day);
  StartUnlocking();
  OpenFree();
  EXPECT_EQ(MyRecord().VipFreeOpenBoxTimes(), 0);

  StartUnlocking();
  const BoxHelper::OpenNowQuote quote =
      BoxHelper::QuoteOpenNow(MyRecord(), *MyRecord().GetBoxByState(BoxState::Unlocking));
  EXPECT_FALSE(quote.IsFree);
  AwaitText(std::to_string(quote.Price), "UIOpenBoxView/openNowVip");  // the day's free opening spent
  Shut(views::UIOpenBoxView);
  Shut(views::UIBoxView);

  StepClock(Day);
  Open("UILobbyView/boxes", views::UIBoxView);
  Open("UIBoxView/slot0/openNow", views::UIOpenBoxView);  // still unlocking
  OpenFree();
}

}  // namespace
}  // namespace client
