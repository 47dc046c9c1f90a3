#include <gmock/gmock.h>

#include "appcore/account/PlayerManager.h"
#include "appcore/live/LiveController.h"
#include "appcore/managers/progression/GuideManager.h"
#include "appcore/managers/social/FamilyManager.h"
#include "appcore/platform/PlatformManager.h"
#include "client/platform/OpenManager.h"
#include "client/screens/shop/ShopTexts.h"
#include "client/screens/vip/VIPTexts.h"
#include "client/screens/vip/VipViews.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Reactions.h"
#include "client/ui/settings/PlayerSettings.h"
#include "common/timers/ServerTimestamp.h"
#include "models/economy/Goods.h"
#include "models/economy/VipLevelManager.h"
#include "models/general/EC.h"
#include "models/general/Misc.h"
#include "models/general/TimeSpanExtensions.h"
#include "models/player/Hint.h"
#include "models/player/Player.h"
#include "models/social/family/Family.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/economy/PropsMessages.h"
#include "serialisation/economy/ShopMessages.h"
#include "serialisation/economy/VipMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Award.h"
#include "views/Box.h"
#include "views/Family.h"
#include "views/Guide.h"
#include "views/Lobby.h"
#include "views/Shop.h"
#include "views/VIP.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t Day = 24 * 60 * 60;

int64_t Now() { return ServerTimestamp::Instance().Now(); }

// A VIP of level 2 (growth 150 of the table's 100 to 300) whose membership runs for `daysLeft` more days; a negative
// number has it ended that long ago, and 0 never started.
Shared<Player> Member(double daysLeft) {
  auto me = New<Player>();
  me->Diamond.Set(500);
  me->VipDailyUpGrowth.Set(20);
  if (daysLeft != 0) me->VipExpiredTimestamp.Set(Now() + static_cast<int64_t>(daysLeft * Day));
  return me;
}

struct VipScreen : support::ScreenTest {
  explicit VipScreen(double daysLeft = 20) : ScreenTest(Member(daysLeft)) {
    player->VipGrowth.Set(150);  // once the table is read
    PlatformManager::Instance().Start();
    AllReactions::StartAll();
    for (const char* name : {"VIPService", "VIPBuyBtn", "VIPFirstPayBtn", "VIPRenewBtn"}) Switches()[name] = true;
  }
  ~VipScreen() override {
    AllReactions::StopAll();
    PlatformManager::Instance().Stop();
    for (const char* name : {"VIPService", "VIPBuyBtn", "VIPFirstPayBtn", "VIPRenewBtn", "IsSubscription",
                             "ForceShowVIPFirstPay", "ForceShowVIPRenew"})
      Switches()[name] = false;
  }

  static Dictionary<std::string, bool>& Switches() { return LiveController::Instance().ClientConfig.ControlSwitches; }

  void OpenOn(const std::string& page) {
    Open(views::UIVIPView).CustomAction(page);
    Settle();
  }

  std::string Text(const std::string& path) const { return driver.Get<Label>(path).Text(); }

  // The names of the rows under a container, in order.
  std::vector<std::string> Rows(const std::string& container) const {
    std::vector<std::string> names;
    for (const auto& row : driver.Get(container).Children())
      if (row->ActiveSelf()) names.push_back(row->Name());
    return names;
  }

  void AddHint(HintType type, const char* param1 = "", const char* param2 = "") {
    auto hint = New<Hint>();
    hint->Type.Set(type);
    hint->Param1.Set(param1);
    hint->Param2.Set(param2);
    player->Hints.Add(static_cast<int32_t>(type), hint);
    driver.Step();
  }
};

// Opened as "view more" does, without a page, the view shows the goods; the lobby's button turns to the player's own.
TEST_F(VipScreen, ItOpensOnTheGoodsUnlessItsOpenerNamesAPage) {
  Open(views::UIVIPView);
  EXPECT_TRUE(driver.Get<Toggle>("UIVIPView/togBuyService").IsOn());
  EXPECT_TRUE(Showing("UIVIPView/m_ShopPage"));
  EXPECT_FALSE(Showing("UIVIPView/m_MyVipPage"));
  EXPECT_THAT(Rows("UIVIPView/m_ItemRoot"), ElementsAre("Goods_Vip_7", "Goods_Vip_30", "Goods_Vip_90"));
  Photograph("UIVIPView-buy");
  Shut(views::UIVIPView);

  Open(views::UILobbyView);
  Open("UILobbyView/togMyService", views::UIVIPView);
  EXPECT_TRUE(Showing("UIVIPView/m_MyVipPage"));
  EXPECT_FALSE(Showing("UIVIPView/m_ShopPage"));
  Photograph("UIVIPView-mine");
}

// The own page leaves its privileges room for more than one row, in the window's first size and on 4:3.
TEST_F(VipScreen, TheOwnPageLeavesRoomForItsPrivileges) {
  for (const auto& [width, height] : {std::pair{1333, 750}, {1024, 768}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    driver.Resize(width, height);
    Open(views::UILobbyView);
    Open("UILobbyView/togMyService", views::UIVIPView);
    const auto rows = driver.Get("UIVIPView/m_pnlPrivileges").Children();
    ASSERT_GE(rows.size(), 2u);
    const float shown =
        driver.Get("UIVIPView/m_pnlPrivileges").GetComponentInParent<ScrollView>()->GetNode().WorldRect().Size().y;
    EXPECT_GT(shown, 1.5F * rows.front()->WorldRect().Size().y);
    Photograph(Format("UIVIPView-mine-{0}x{1}", width, height));
    Shut(views::UIVIPView);
  }
}

// The level previewed moves within the table, and a VIP's award buttons show on his own level only.
TEST_F(VipScreen, BrowsingTheLevelsStopsAtBothEndsAndShowsTheAwardsOnTheOwnLevel) {
  OpenOn("togMyService");
  EXPECT_EQ(Text("UIVIPView/m_labMyLevel"), Language::VIPLevel(2));
  EXPECT_EQ(Text("UIVIPView/m_labSlide"), "50/200");
  EXPECT_EQ(Text("UIVIPView/m_labMyGrow"), Language::VIPGrowNextLevel(7, 3)) << "150 needed at 20 a day";
  EXPECT_TRUE(Showing("UIVIPView/m_btnDayAward"));

  Click("UIVIPView/previous");
  EXPECT_EQ(Text("UIVIPView/m_labDayAwardTitle"), Language::VIPDayAwardTitle(1));
  EXPECT_FALSE(Showing("UIVIPView/m_btnPre"));
  EXPECT_FALSE(Showing("UIVIPView/m_btnDayAward")) << "not his level";
  const int32_t top = VipLevelManager::Instance().Table.Count();
  for (int32_t level = 1; level < top; ++level) Click("UIVIPView/next");
  EXPECT_EQ(Text("UIVIPView/m_labPrivilegesTitle"), Language::VIPPrivilegesTitle(top));
  EXPECT_FALSE(Showing("UIVIPView/m_btnNext"));
  EXPECT_TRUE(Showing("UIVIPView/m_btnPre"));
}

struct NeverVipScreen : VipScreen {
  NeverVipScreen() : VipScreen(0) {}
};
struct LapsedVipScreen : VipScreen {
  LapsedVipScreen() : VipScreen(-5) {}
};

// Without a membership the awards lead to the buy route, asking first; a VIP takes them and sees them.
TEST_F(NeverVipScreen, ThePageAsksToBuyAndItsAwardsLeadToTheOffers) {
  OpenOn("togMyService");
  EXPECT_EQ(Text("UIVIPView/m_labMyLevel"), Language::NotBuyVIP());
  EXPECT_EQ(Text("UIVIPView/m_labMyGrow"), Language::VIPGrowStop());
  EXPECT_TRUE(Shows(Language::BuyNowVIP(), "UIVIPView/m_btnBuy"));
  EXPECT_TRUE(Shows(Language::NotOpenAwardVIP(), "UIVIPView/m_btnDayAward"));
  EXPECT_FALSE(Showing("UIVIPView/m_imgSliderHandle"));
  EXPECT_FALSE(Showing("UIVIPView/m_labTimeOut"));
  EXPECT_EQ(driver.Get<Slider>("UIVIPView/m_Slider").Value(), 0);

  // On the first guide day the buy route is the first purchase.
  player->FinishGuideTimestamp.Set(Now() - 60);
  Click("UIVIPView/dayAward");
  EXPECT_TRUE(Shows(Language::NotVIPHint()));
  Answer();
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIVIPFirstPayView));
  EXPECT_THAT(server.Sent<TakeVipDailyAwardReqMsg>(), IsEmpty());
}

TEST_F(LapsedVipScreen, ALapsedMembershipLosesGrowthAndItsPrivilegesLeadToTheBuyRoute) {
  OpenOn("togMyService");
  EXPECT_EQ(Text("UIVIPView/m_labMyLevel"), Language::VIPTimeOut());
  EXPECT_EQ(Text("UIVIPView/m_labMyGrow"), Language::VIPGrowDown(Misc::Get()->VipMonthlyDownGrowth));
  EXPECT_TRUE(Showing("UIVIPView/m_imgSliderHandle"));
  EXPECT_TRUE(Shows(Language::BuyAgainVIP(), "UIVIPView/m_pnlPrivileges"));
  Click("UIVIPView/m_pnlPrivileges/use");
  EXPECT_TRUE(driver.Get<Toggle>("UIVIPView/togBuyService").IsOn()) << "no offer is open: the goods";
}

TEST_F(VipScreen, AVipTakesEachAwardOnceAndSeesWhatItBrought) {
  player->HasVipDailyAward.Set(true);
  OpenOn("togMyService");
  EXPECT_TRUE(Shows(Language::TakeAward(), "UIVIPView/m_btnDayAward"));
  EXPECT_TRUE(Shows(Language::AwardBeTaked(), "UIVIPView/m_btnWeekAward"));
  EXPECT_TRUE(Showing("UIVIPView/m_labTimeOut"));
  Click("UIVIPView/dayAward");
  EXPECT_EQ(server.Sent<TakeVipDailyAwardReqMsg>().size(), 1);
  EXPECT_TRUE(IsWaiting());
  player->HasVipDailyAward.Set(false);
  Deliver(TakeVipDailyAwardRspMsg{EC::Success});
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIAwardView));
  EXPECT_TRUE(Shows(Language::GetText("TakeIt"), "UIAwardView")) << "awards received, not a preview";
  Click("UIAwardView/m_buttonText");
  EXPECT_TRUE(Shows(Language::AwardBeTaked(), "UIVIPView/m_btnDayAward"));
}

// Privileges above the player's level only tell which level unlocks them.
TEST_F(VipScreen, APrivilegeAboveTheLevelOnlyTellsItsLevel) {
  OpenOn("togMyService");
  Click("UIVIPView/next");
  for (const auto& row : driver.Get("UIVIPView/m_pnlPrivileges").Children()) {
    const auto use = row->Find("use");
    const auto captions = use->GetComponentsInChildren<Label>();
    const bool locked =
        std::ranges::any_of(captions, [](const auto& caption) { return caption->Text() == Language::VIPUnlock(3); });
    if (!row->ActiveSelf() || !locked) continue;
    driver.Click(*use);
    Settle();
    EXPECT_THAT(toasts, ElementsAre(Language::VIPUnlock(3)));
    return;
  }
  ADD_FAILURE() << "no privilege of level 3";
}

// The second level's saving on chests is among its privileges, and its use leads to the chests.
TEST_F(VipScreen, TheChestSavingIsAPrivilegeWhoseUseOpensTheChests) {
  OpenOn("togMyService");
  const auto saving = VipLevelManager::Instance().GetItem(150)->GetBasePrivilegeByType(VipPrivilegeType::OpenBoxSave);
  ASSERT_TRUE(saving && saving->IsValid);
  for (const auto& row : driver.Get("UIVIPView/m_pnlPrivileges").Children()) {
    if (!row->ActiveSelf() || row->Find("m_labTitle")->GetComponent<Label>()->Text() != saving->Title) continue;
    driver.Click(*row->Find("use"));
    Settle();
    EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIBoxView));
    return;
  }
  ADD_FAILURE() << "the saving is not listed";
}

// The privileges with something to see, the choice of boards and the chests', show it; the others offer no preview.
TEST_F(VipScreen, ThePrivilegesWithAPictureShowItInTheirPreview) {
  OpenOn("togMyService");
  std::vector<std::string> previewed;
  Ref<Node> boards;
  for (const auto& row : driver.Get("UIVIPView/m_pnlPrivileges").Children()) {
    if (!row->ActiveSelf() || !row->Find("preview")->ActiveSelf()) continue;
    previewed.push_back(row->Find("m_labTitle")->GetComponent<Label>()->Text());
    if (!boards) boards = row;
  }
  const auto title = [](VipPrivilegeType type) {
    return VipLevelManager::Instance().GetItem(150)->GetBasePrivilegeByType(type)->Title;
  };
  EXPECT_THAT(previewed, ElementsAre(title(VipPrivilegeType::SelectLineGridFile), title(VipPrivilegeType::OpenBoxSave),
                                     title(VipPrivilegeType::FreeOpenBox)));
  ASSERT_TRUE(boards);
  driver.Click(*boards->Find("preview"));
  Settle();
  ASSERT_TRUE(UIViewManager::ViewIsShow(views::UIVIPPrivilegePreviewView));
  EXPECT_EQ(Text("UIVIPPrivilegePreviewView/m_labText"), title(VipPrivilegeType::SelectLineGridFile));
  EXPECT_EQ(driver.Get<Image>("UIVIPPrivilegePreviewView/m_imgPreview").Sprite(),
            SpriteAtlasHelper::GetSprite("SpriteAtlas/VIP", "PreviewBoards"));
  Photograph(views::UIVIPPrivilegePreviewView);
}

// A VIP card is offered at each opening, and used when the player agrees; once declined, it is not offered again.
TEST_F(VipScreen, AHeldVipCardIsOfferedUntilDeclined) {
  auto card = New<PropsRecord>();
  card->Id.Set(77);
  card->DefineName.Set("PlayerVip1DProps");
  card->Count.Set(1);
  player->PropsRecords.Add(77, card);
  EXPECT_TRUE(UIVIPView::HintProps());
  Open(views::UIVIPView);
  Answer();
  EXPECT_EQ(server.LastSent<UsePropsReqMsg>().Id, 77);
  EXPECT_EQ(server.LastSent<UsePropsReqMsg>().Count, 1);
  Deliver(UsePropsRspMsg{EC::Success, "PlayerVip1DProps"});
  Shut(views::UIVIPView);

  Open(views::UIVIPView);
  Answer("m_cancel");
  Shut(views::UIVIPView);
  Open(views::UIVIPView);
  EXPECT_FALSE(Shows(Language::ConfirmUseVipCard()));
  EXPECT_FALSE(UIVIPView::HintProps());
}

// The server's hint greets each membership bought, with what it gave as the hint names it, and the privileges follow.
TEST_F(VipScreen, AMembershipBoughtIsGreetedThenItsPrivilegesShown) {
  OpenOn("togBuyService");
  Click("UIVIPView/Goods_Vip_7");
  EXPECT_EQ(server.LastSent<BuyGoodsReqMsg>().DefineName, "Goods_Vip_7");
  Deliver(BuyGoodsRspMsg{EC::Success, "Goods_Vip_7"});
  AddHint(HintType::PlayerVipRenew, "Goods_Vip_7", "Award_Diamond_50,Award_Diamond_100");
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIVIPBuySuccessView));
  EXPECT_EQ(Text("UIVIPBuySuccessView/m_labLevel"), "2");
  EXPECT_EQ(Text("UIVIPBuySuccessView/gave"), "7 more days of VIP, +50 Diamonds, +100 Diamonds");
  Photograph(views::UIVIPBuySuccessView);
  Shut(views::UIVIPBuySuccessView);
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIVIPrivilegeView));
  EXPECT_FALSE(Rows("UIVIPrivilegeView/m_VIPPSP").empty());
  // Each icon says which privilege it is.
  for (const auto& privilege : VipLevelManager::Instance().Table[1]->BasePrivileges)
    EXPECT_TRUE(Shows(privilege->Title, "UIVIPrivilegeView/m_VIPPSP")) << privilege->Title;
  Photograph(views::UIVIPrivilegeView);
  Shut(views::UIVIPrivilegeView);
}

// The overview of the player's level lists every privilege of its row, and marks those that the level does not grant
// yet with the level that does, as the own page does: a first level's VIP is shown no room for 120 friends.
TEST_F(VipScreen, TheOverviewMarksWhatTheLevelDoesNotGrantYet) {
  for (const int32_t growth : {0, 150, 300}) {
    player->VipGrowth.Set(growth);
    const VipLevelItem& level = *VipLevelManager::Instance().GetItem(growth);
    SCOPED_TRACE(Format("VIP {0}", level.Level));
    Open(views::UIVIPrivilegeView);
    std::map<std::string, std::string> locks, expected;
    for (const auto& row : driver.Get("UIVIPrivilegeView/m_VIPPSP").Children()) {
      if (!row->ActiveSelf()) continue;
      const Ref<Node> lock = row->Find("m_lock");
      locks[row->Find("m_labTitle")->GetComponent<Label>()->Text()] =
          lock->ActiveSelf() ? lock->Get("text").AsText() : "";
    }
    for (const auto& privilege : level.BasePrivileges)
      expected[privilege->Title] = privilege->IsValid ? "" : Language::VIPUnlock(privilege->Level);
    EXPECT_EQ(locks, expected);
    if (level.Level == 1) Photograph(Format("{0}-locked", views::UIVIPrivilegeView));
    Shut(views::UIVIPrivilegeView);
  }
}

// The family's shop lists only family goods, the first chosen, and buys the one chosen.
TEST_F(VipScreen, TheShopsFamilyTabChoosesItsFirstGoodsAndBuysTheOneChosen) {
  Open(views::UIVIPShopView).CustomAction("togFamilyVIP");
  Settle();
  EXPECT_THAT(Rows("UIVIPShopView/m_ItemRoot"), ElementsAre("Goods_FamilyVip_7", "Goods_FamilyVip_30"));
  EXPECT_TRUE(driver.Get<Toggle>("UIVIPShopView/Goods_FamilyVip_7").IsOn());
  EXPECT_EQ(Text("UIVIPShopView/m_labHint"), Language::NotSubscriptionHint());
  Photograph(views::UIVIPShopView);
  Click("UIVIPShopView/togVIP");
  EXPECT_THAT(Rows("UIVIPShopView/m_ItemRoot"), ElementsAre("Goods_Vip_7", "Goods_Vip_30", "Goods_Vip_90"));
  Click("UIVIPShopView/buy");
  EXPECT_EQ(server.LastSent<BuyGoodsReqMsg>().DefineName, "Goods_Vip_7");
  Deliver(BuyGoodsRspMsg{EC::Success, "Goods_Vip_7"});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIVIPShopView));
}

TEST_F(VipScreen, OnlyTheHeadOfAFamilyIsSentToBuyItsVip) {
  UIVIPView::ShowBuyFamilyVipView();
  Settle();
  EXPECT_THAT(toasts, ElementsAre("Only the head of the family can do that."));
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIVIPShopView));

  auto family = New<Family>();
  family->SyncId.Set(77);
  family->FamilyId.Set(5);
  family->OwnerId.Set(Me);
  FamilyManager::Instance().SetMyFamily(family);
  OpenOn("togFamily");
  Click("UIVIPView/familyPage/buy");
  Settle();
  EXPECT_THAT(Rows("UIVIPShopView/m_ItemRoot"), ElementsAre("Goods_FamilyVip_7", "Goods_FamilyVip_30"));
  EXPECT_TRUE(driver.Get<Toggle>("UIVIPShopView/togFamilyVIP").IsOn());
  FamilyManager::Instance().SetMyFamily(nullptr);
}

// The family page lists what a VIP family head has, lit only while the player is a VIP who heads his family.
TEST_F(VipScreen, TheFamilyPageLightsTheHeadsPrivilegesForAVipWhoHeadsHisFamily) {
  const auto badges = [&] {
    std::vector<std::string> shown;
    for (const auto& row : driver.Get("UIVIPView/familyPage/privileges").Children())
      if (row->ActiveSelf()) shown.push_back(row->Find("m_imgFrame")->GetComponent<Image>()->Sprite().Name);
    return shown;
  };
  auto family = New<Family>();
  family->SyncId.Set(77);
  family->OwnerId.Set(Me + 1);
  FamilyManager::Instance().SetMyFamily(family);
  OpenOn("togFamily");
  const size_t count = VipLevelManager::Instance().GetItem(150)->FamilyOwnerPrivileges.Count();
  ASSERT_GT(count, 0);
  EXPECT_EQ(badges(), std::vector<std::string>(count, "BadgeOff")) << "a member, not the head";

  auto headed = New<Family>();
  headed->SyncId.Set(78);
  headed->OwnerId.Set(Me);
  FamilyManager::Instance().SetMyFamily(headed);
  driver.Step();
  EXPECT_EQ(badges(), std::vector<std::string>(count, "Badge2"));
  Shut(views::UIVIPView);

  // The family's own page leads here too.
  auto head = New<FamilyMember>();
  head->SyncId.Set(79);
  head->UserId.Set(Me);
  head->Identity.Set(FamilyIdentity::Owner);
  headed->FamilyMembers.Add(Me, head);
  Open(views::UIFamilyView);
  Click("vipTab");
  Open("buyVip", views::UIVIPView);
  EXPECT_TRUE(Showing("UIVIPView/familyPage"));
  EXPECT_EQ(badges(), std::vector<std::string>(count, "Badge2"));
  EXPECT_TRUE(Shows(VipLevelManager::Instance().GetItem(150)->FamilyOwnerPrivileges[0]->Title, "UIVIPView"));
  Photograph("UIVIPView-family");
  Shut(views::UIVIPView);

  player->VipExpiredTimestamp.Set(Now() - Day);
  OpenOn("togFamily");
  EXPECT_EQ(badges(), std::vector<std::string>(count, "BadgeOff")) << "his VIP has ended";
  FamilyManager::Instance().SetMyFamily(nullptr);
}

// The first purchase: open from the first to the last guide day, until a once-only goods is bought.
TEST_F(NeverVipScreen, TheFirstPurchaseIsOpenOnItsDaysUntilOneIsBought) {
  const Misc& misc = *Misc::Get();
  for (const auto& [day, open] : std::vector<std::pair<int32_t, bool>>{{0, false},
                                                                       {misc.MinFinishGuideForDay, true},
                                                                       {misc.MaxFinishGuideForDay, true},
                                                                       {misc.MaxFinishGuideForDay + 1, false}}) {
    player->FinishGuideTimestamp.Set(day == 0 ? 0 : Now() - (day - 1) * Day - 60);
    EXPECT_EQ(UIFirstPayView::InVIPFirstPayDay(), open) << "day " << day;
  }
  player->FinishGuideTimestamp.Set(Now() - Day - 60);  // day 2
  auto bought = New<GoodsLimit>();
  bought->DefineName.Set("Goods_FirstPay_Day1");
  bought->BuyTimes.Set(1);
  player->GoodsLimits.Add("Goods_FirstPay_Day1", bought);
  EXPECT_FALSE(UIFirstPayView::InVIPFirstPayDay());
}

// Today's offer is the one on sale, named and counted down; the others are grey, and buying takes today's.
TEST_F(NeverVipScreen, TheFirstPurchaseSellsTodaysOfferOnly) {
  player->FinishGuideTimestamp.Set(Now() - 2 * Day - 60);  // day 3
  Open(views::UIVIPFirstPayView);
  EXPECT_TRUE(OpenManager::HasOpened(Me, views::UIVIPFirstPayView));
  EXPECT_EQ(Text("UIVIPFirstPayView/Goods_FirstPay_Day1/m_labTitle"), Language::MissFirstPay());
  EXPECT_EQ(Text("UIVIPFirstPayView/Goods_FirstPay_Day3/m_labTitle"), Language::VipOnSale());
  EXPECT_EQ(Text("UIVIPFirstPayView/Goods_FirstPay_Day4/m_labTitle"), Language::NotOpenAwardVIP());
  EXPECT_EQ(driver.Get("UIVIPFirstPayView/Goods_FirstPay_Day4").Scale().x, 0.8f);
  EXPECT_EQ(Text("UIVIPFirstPayView/m_labName"), "VIP for 15 days");
  EXPECT_THAT(Text("UIVIPFirstPayView/m_labCountDown"), testing::StartsWith(Language::VipFirstPayTimeOut("")));
  Photograph(views::UIVIPFirstPayView);
  Click("UIVIPFirstPayView/buy");
  EXPECT_EQ(server.LastSent<AddPayOrderReqMsg>().DefineName, "Goods_FirstPay_Day3");
}

struct RenewScreen : VipScreen {
  RenewScreen() : VipScreen(2.5) {}
};

// Within the window around the end, the renewals of the player's membership are offered, the first bought.
TEST_F(RenewScreen, TheRenewalIsOfferedAroundTheEndAndBuysTheGoodsItShows) {
  const int32_t days = Misc::Get()->MinVIPRenewDay;
  for (const auto& [left, open] : std::vector<std::pair<double, bool>>{
           {days + 0.01, false}, {days - 0.01, true}, {-2, true}, {-(days + 0.5), false}}) {
    player->VipExpiredTimestamp.Set(Now() + static_cast<int64_t>(left * Day));
    EXPECT_EQ(UIVIPRenewView::InVIPRenewDay(UIVIPRenewView::VIPRenewType::vrtBoth), open) << left << " days";
    EXPECT_FALSE(UIVIPRenewView::InVIPRenewDay(UIVIPRenewView::VIPRenewType::vrtFamily)) << "no family";
    EXPECT_FALSE(UIVIPRenewView::InVIPRenewDay(static_cast<UIVIPRenewView::VIPRenewType>(7)));
  }

  player->VipExpiredTimestamp.Set(Now() + 2 * Day);
  Open(views::UIVIPRenewView);
  EXPECT_THAT(Rows("UIVIPRenewView/m_ItemRoot"), ElementsAre("Goods_VipRenew_Before"));
  EXPECT_TRUE(Showing("UIVIPRenewView/m_imgTimeOutBefore"));
  EXPECT_EQ(Text("UIVIPRenewView/m_labName"), "Keep VIP for 30 days");
  EXPECT_THAT(Text("UIVIPRenewView/m_labCountDown"), testing::StartsWith(Language::VipFirstPayTimeOut("")));
  Photograph(views::UIVIPRenewView);
  Click("UIVIPRenewView/buy");
  EXPECT_EQ(server.LastSent<BuyGoodsReqMsg>().DefineName, "Goods_VipRenew_Before");
  Deliver(BuyGoodsRspMsg{EC::Success, "Goods_VipRenew_Before"});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIVIPRenewView)) << "bought, it goes";

  player->VipExpiredTimestamp.Set(Now() - Day);
  Open(views::UIVIPRenewView);
  EXPECT_THAT(Rows("UIVIPRenewView/m_ItemRoot"), ElementsAre("Goods_VipRenew_After"));
  EXPECT_TRUE(Showing("UIVIPRenewView/m_imgTimeOutAfter"));
  Click("UIVIPRenewView/viewMore");
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIVIPRenewView));
  EXPECT_TRUE(driver.Get<Toggle>("UIVIPView/togBuyService").IsOn());
}

// An offer's dot goes off for a day once its view was opened, while the offer stays open.
TEST_F(RenewScreen, TheOffersDotRestsForADayOnceItsViewWasOpened) {
  Open(views::UILobbyView);
  Pass(2500);
  EXPECT_TRUE(Showing("UILobbyView/vipRenew"));
  EXPECT_TRUE(Showing("UILobbyView/vipRenewDot"));
  EXPECT_FALSE(Showing("UILobbyView/vipFirstPay"));
  EXPECT_TRUE(Shows(Language::VIPTimeOutDate("2" + Language::GetText("Day")))) << "2.5 days: the whole days";
  Photograph("UILobbyView-vip");
  Open("UILobbyView/vipRenew", views::UIVIPRenewView);
  Shut(views::UIVIPRenewView);
  Pass(2500);
  EXPECT_TRUE(Showing("UILobbyView/vipRenew"));
  EXPECT_FALSE(Showing("UILobbyView/vipRenewDot"));
}

// The lobby's entry pushes an offer only where the pop-up's own switch asks; the button opens it whatever that says.
TEST_F(RenewScreen, TheEntryQueuesAnOpenOfferOnlyUnderItsPopUpSwitchAndTheButtonOpensItAnyway) {
  player->FinishGuideTimestamp.Set(Now() - 60);  // the first guide day, which opens the first purchase too
  const struct {
    const ViewName& view;
    void (*show)(bool forcePop);
    const char* popUpSwitch;
    const char* button;
  } offers[] = {
      {views::UIVIPFirstPayView, &UIFirstPayView::ShowVIPFirstPay, "ForceShowVIPFirstPay", "UILobbyView/vipFirstPay"},
      {views::UIVIPRenewView, &UIVIPRenewView::ShowVIPRenew, "ForceShowVIPRenew", "UILobbyView/vipRenew"}};
  Open(views::UILobbyView);
  Pass(2500);
  for (const auto& [width, height] : {std::pair{1333, 750}, {800, 450}}) {
    driver.Resize(width, height);
    Photograph(Format("UILobbyView-offers-{0}x{1}", width, height));
  }
  driver.Resize(1280, 720);
  for (const auto& offer : offers) {
    for (const bool popUpOn : {false, true}) {
      Switches()[offer.popUpSwitch] = popUpOn;
      offer.show(true);
      Settle();
      EXPECT_EQ(UIViewManager::ViewIsShow(offer.view), popUpOn) << offer.popUpSwitch << " " << popUpOn;
      if (popUpOn) Shut(offer.view);
    }
    Open(offer.button, offer.view);
    Shut(offer.view);
  }
}

// The VIP shop's page of the shop: each goods locked above the member's level, with what is left of its stock.
TEST_F(VipScreen, TheShopsVipPageLocksWhatIsAboveTheLevelAndCountsTheStock) {
  for (const auto& [name, quantity] : std::vector<std::pair<std::string, int32_t>>{
           {"Goods_VipShop_Hammers", 2}, {"Goods_VipShop_SmartTicket", 0}, {"Goods_VipShop_VipCard", 1}}) {
    auto stock = New<VipGoods>();
    stock->DefineName.Set(name);
    stock->Quantity.Set(quantity);
    player->VipGoodses.Add(name, stock);
  }
  Open(views::UIShopView).CustomAction("togVIPShop");
  Settle();
  EXPECT_FALSE(Showing("UIShopView/Goods_VipShop_Hammers/m_pnlVipLock"));
  EXPECT_EQ(Text("UIShopView/Goods_VipShop_Hammers/m_labStockCount"), Language::StockDay(2));
  EXPECT_FALSE(Showing("UIShopView/Goods_VipShop_SmartTicket/m_pnlVipLock")) << "level 2 is his";
  EXPECT_TRUE(Showing("UIShopView/Goods_VipShop_SmartTicket/m_imgBlock"));
  EXPECT_EQ(Text("UIShopView/Goods_VipShop_SmartTicket/m_labStockCount"), Language::WeekRefresh());
  EXPECT_TRUE(Showing("UIShopView/Goods_VipShop_VipCard/m_pnlVipLock"));
  Photograph("UIShopView-vip");
  Click("UIShopView/Goods_VipShop_VipCard");
  Answer();
  Settle();
  EXPECT_TRUE(driver.Get<Toggle>("UIVIPView/togBuyService").IsOn());
}

TEST_F(VipScreen, TheHelpListsEveryLevelOfItsTableAndOpensOnItsFirstTab) {
  Open(views::UIVIPHelpView);
  EXPECT_EQ(Rows("UIVIPHelpView/m_ItemRoot").size(), VipUpPreviewItem::Table().Count());
  Click("UIVIPHelpView/rules");
  Shut(views::UIVIPHelpView);
  Open(views::UIVIPHelpView);
  EXPECT_TRUE(driver.Get<Toggle>("UIVIPHelpView/levels").IsOn());
  Photograph(views::UIVIPHelpView);
}

// A player who has finished the lobby's tour meets the VIP guide.
struct VipGuideScreen : VipScreen {
  VipGuideScreen() {
    PlayerSettings::Add(PlayerSettings::Settings().GuideComplete, "Guide_Lobby");
    GuideManager::Instance().Init();
  }
  ~VipGuideScreen() override { GuideManager::Instance().UnInit(); }

  static std::string Current() {
    const auto& step = GuideManager::Instance().CurrentStep();
    return step->IsEmpty() ? "" : Format("{0}:{1}", step->Name, step->StepIndex);
  }
  // A tap where the player sees the node, whatever lies over it.
  void TapOn(std::string_view path) {
    driver.ClickAt(driver.Get(path).WorldRect().Center());
    Settle();
  }
  static bool Stored() { return PlayerSettings::Contains(PlayerSettings::Settings().GuideComplete, "Guide_VIP"); }
};

// The first visit without a card starts the guide; it points at the help, whose click goes through, and once done
// it stays away.
TEST_F(VipGuideScreen, TheGuideStartsOnTheFirstVisitLeadsToTheHelpAndStaysAwayOnceDone) {
  OpenOn("togMyService");
  ASSERT_EQ(Current(), "Guide_VIP:0");
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIGuideView));
  Photograph("UIGuideView-vip");
  Click("UIGuideView/m_Mask");
  EXPECT_EQ(Current(), "Guide_VIP:1");
  EXPECT_TRUE(Showing("UIGuideView/_btnSkip"));
  Photograph("UIGuideView-vip-help");
  TapOn("UIVIPView/help");
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIVIPHelpView)) << "the click went through";
  EXPECT_EQ(Current(), "");
  EXPECT_TRUE(Stored());
  EXPECT_THAT(std::string(server.LastSent<ModifySettingsReqMsg>().Settings), testing::HasSubstr("Guide_VIP"));
  Shut(views::UIVIPHelpView);
  Shut(views::UIVIPView);

  OpenOn("togMyService");
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIGuideView));
  EXPECT_EQ(Current(), "");
}

// The guide can be skipped at its second step; skipped, it stays away too.
TEST_F(VipGuideScreen, ASkippedGuideStaysAway) {
  OpenOn("togBuyService");
  Click("UIGuideView/m_Mask");
  ASSERT_EQ(Current(), "Guide_VIP:1");
  Click("UIGuideView/_btnSkip");
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIGuideView));
  EXPECT_EQ(Current(), "");
  EXPECT_TRUE(Stored());
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIVIPHelpView));
  Shut(views::UIVIPView);
  OpenOn("togBuyService");
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIGuideView));
}

// A player who opens the view with a card is asked to use it first; the guide begins once the card is used.
TEST_F(VipGuideScreen, WithACardTheGuideBeginsOnceTheCardIsUsed) {
  auto card = New<PropsRecord>();
  card->Id.Set(77);
  card->DefineName.Set("PlayerVip1DProps");
  card->Count.Set(1);
  player->PropsRecords.Add(77, card);
  OpenOn("togMyService");
  EXPECT_EQ(Current(), "");
  Answer();
  player->PropsRecords.Remove(77);
  Deliver(UsePropsRspMsg{EC::Success, "PlayerVip1DProps"});
  Settle();
  EXPECT_EQ(Current(), "Guide_VIP:0");
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIGuideView));
}

// Only the view's own use of the card begins the guide: a card used by another request, while the question still
// waits, does not.
TEST_F(VipGuideScreen, OnlyTheViewsOwnUseOfTheCardBeginsTheGuide) {
  auto card = New<PropsRecord>();
  card->Id.Set(77);
  card->DefineName.Set("PlayerVip1DProps");
  card->Count.Set(1);
  player->PropsRecords.Add(77, card);
  OpenOn("togMyService");
  Deliver(UsePropsRspMsg{EC::Success, "PlayerVip1DProps"});
  Settle();
  EXPECT_EQ(Current(), "");
  Answer();
  player->PropsRecords.Remove(77);
  Deliver(UsePropsRspMsg{EC::Success, "PlayerVip1DProps"});
  Settle();
  EXPECT_EQ(Current(), "Guide_VIP:0");
}

// A player's tap lasts a few frames. Confirmed at once, the card's question and its answer come and go while the view
// is still coming in; the first tap that the screen takes must not be lost to a control that moves under it.
TEST_F(VipScreen, ATapAsSoonAsTheCardsQuestionHasGoneIsNotLost) {
  auto card = New<PropsRecord>();
  card->Id.Set(77);
  card->DefineName.Set("PlayerVip1DProps");
  card->Count.Set(1);
  player->PropsRecords.Add(77, card);
  UIViewManager::ShowView(views::UIVIPView)->CustomAction("togMyService");  // as the lobby's button does
  driver.Click("UIConfirmDialogView/m_confirm");
  player->PropsRecords.Remove(77);
  Deliver(UsePropsRspMsg{EC::Success, "PlayerVip1DProps"});

  const Ref<Node> next = &driver.Get("UIVIPView/next");
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        const auto hits = Pointer::HitTest(next->WorldRect().Center());
        return !hits.empty() && hits.front() == next;
      },
      3));
  // Near its edge, as a thumb may land; the view came in from that side.
  const Rect area = next->WorldRect();
  driver.Press({area.Max.x - 4, area.Center().y});
  driver.Step(6);
  driver.Release();
  Settle();
  EXPECT_EQ(Text("UIVIPView/m_labDayAwardTitle"), Language::VIPDayAwardTitle(3));
}

}  // namespace
}  // namespace client
