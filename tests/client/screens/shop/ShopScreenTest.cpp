/*
 * Drives the shop through its views and a scripted server, from the listing of pages to purchases
 * for diamonds and for money, limits on minors, stock, looks held for a time and gift codes. A
 * typical test opens a page, clicks an item by its node's name, answers the dialog, delivers the
 * server's reply and then compares the requests sent, the texts shown and the toasts. The server
 * changes no player data by itself, so a test that needs new data writes it to the player before
 * the reply.
 */
#include <gmock/gmock.h>

#include "appcore/account/AuthController.h"
#include "appcore/live/LiveController.h"
#include "appcore/platform/PlatformManager.h"
#include "client/screens/shop/GoodItem.h"
#include "client/screens/shop/GoodPreview.h"
#include "client/screens/shop/ShopResult.h"
#include "client/screens/shop/ShopTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Reactions.h"
#include "client/widgets/currency/CurrencyIcon.h"
#include "common/config/DefineManager.h"
#include "common/core/ScopeExit.h"
#include "common/timers/ServerTimestamp.h"
#include "models/cosmetics/Disguise.h"
#include "models/general/EC.h"
#include "models/general/TimeSpanExtensions.h"
#include "models/player/Player.h"
#include "serialisation/economy/CDkeyMessages.h"
#include "serialisation/economy/ShopMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Award.h"
#include "views/Lobby.h"
#include "views/Shop.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The balances do not cause the shortages in these tests, the scripted answers do: Goods_Hammer
// costs 10 of these 50 diamonds and is still answered with DiamondNotEnough once.
Shared<Player> Buyer() {
  auto me = New<Player>();
  me->Coin.Set(1000);
  me->Diamond.Set(50);
  return me;
}

struct ShopScreen : support::ScreenTest {
  // With the platform that pays, and the shell's reactions that finish a purchase, as the lobby starts them.
  ShopScreen() : ScreenTest(Buyer()) {
    PlatformManager::Instance().Start();
    AllReactions::StartAll();
  }
  // The age and the anti-addiction flag live in singletons that outlast the fixture, so what
  // AsMinor set is cleared here, lest the next test run under a minor's limits.
  ~ShopScreen() override {
    AllReactions::StopAll();
    PlatformManager::Instance().Stop();
    AuthController::Instance().Age = 0;
    LiveController::Instance().ClientConfig.EnabledAntiAddiction = false;
  }

  // Opens the shop first and then passes the name of a page's toggle, such as togTool, to the
  // view's CustomAction; the settling lets the page be listed before a test reads it.
  void OpenOn(const std::string& page) {
    Open(views::UIShopView);
    driver.Get("UIShopView").GetComponentInChildren<UIBaseView>()->CustomAction(page);
    Settle();
  }

  // The names of the goods listed, in order.
  std::vector<std::string> Listed() const {
    std::vector<std::string> names;
    for (const auto& item : driver.Get("UIShopView/m_GoodsRoot").Children())
      if (item->ActiveSelf()) names.push_back(item->Find("m_labName")->GetComponentInChildren<Label>()->Text());
    return names;
  }

  // Sets the flag together with the age, since an age limits nothing while the rules are off.
  // Adults go through here too: 18 is free of limits, while 0 is treated like an age under 8.
  static void AsMinor(int32_t age) {
    LiveController::Instance().ClientConfig.EnabledAntiAddiction = true;
    AuthController::Instance().Age = age;
  }
};

TEST_F(ShopScreen, EachTabListsItsGoodsInOrderAndTheLobbyOpensOnPicks) {
  Open(views::UILobbyView);
  // The shop is opened by the lobby's button and not through OpenOn, so the first list shows which
  // page that button leads to.
  Open("UILobbyView/togRecommend", "UIShopView");
  EXPECT_THAT(Listed(), ElementsAre("1000 Coins", "6000 Coins", "3 Hammers", "Dynamite", "2 Magic Wands", "Rank Guard",
                                    "Endless Energy"));
  Click("UIShopView/togDiamond");
  EXPECT_THAT(Listed(), ElementsAre("60 Diamonds", "330 Diamonds", "700 Diamonds", "1500 Diamonds"));
  EXPECT_TRUE(Shows("9.99", "UIShopView/m_GoodsRoot")) << "money in hundredths, with two decimals";
  Photograph("UIShopView-diamonds");
  Click("UIShopView/togTool");
  EXPECT_EQ(Listed().front(), "Hammer");
  Photograph(views::UIShopView);
}

// The day's free award leads to the shop's picks, and a currency's plus to its page.
TEST_F(ShopScreen, TheFreeAwardAndTheBalancesOpenTheirPages) {
  Open(views::UIAdTakeFreePointView);
  Open("UIAdTakeFreePointView/shop", "UIShopView");
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIAdTakeFreePointView)) << "it would cover the shop";
  EXPECT_TRUE(driver.Get<Toggle>("UIShopView/togRecommend").IsOn());
  UIViewManager::HidView(views::UIShopView);
  Settle();
  Open(views::UILobbyView);
  Open("UILobbyView/coins", "UIShopView");
  Settle();
  EXPECT_TRUE(driver.Get<Toggle>("UIShopView/togRecommend").IsOn());
  UIViewManager::HidView(views::UIShopView);
  Settle();
  LiveController::Instance().ClientConfig.ControlSwitches["ShopDiamondTog"] = true;
  Open("UILobbyView/diamonds", "UIShopView");
  Settle();
  EXPECT_TRUE(driver.Get<Toggle>("UIShopView/togDiamond").IsOn());
}

// A player short of coins is led, by the coins' plus or by the shortage, to a page that sells coins for diamonds.
TEST_F(ShopScreen, AShortageOfCoinsLeadsToCoinsForSale) {
  Open(views::UILobbyView);
  Open("UILobbyView/coins", "UIShopView");
  Settle();
  // Collects the visible goods that sell coins. A node's name is also the key of its GoodsDefine,
  // and the null check passes over a child that has no define.
  const auto coins = [this] {
    std::vector<std::string> names;
    for (const auto& item : driver.Get("UIShopView/m_GoodsRoot").Children()) {
      const auto goods = DefineManager::Instance().GetDefine<GoodsDefine>(item->Name());
      if (item->ActiveSelf() && goods && goods->EntityType == "CoinGoods") names.push_back(item->Name());
    }
    return names;
  };
  EXPECT_THAT(coins(), ElementsAre("Goods_Recommend_Coins_1000", "Goods_Recommend_Coins_6000"));
  Photograph("UIShopView-coins");

  Click("UIShopView/Goods_Recommend_RankGuard");
  Click("UIGoodsInfoView/buy");
  Answer();
  // The shortage is the server's word: CoinNotEnough brings up a question, and agreeing to it
  // closes the goods view and leaves the shop on a page that lists coins.
  Deliver(BuyGoodsRspMsg{EC::CoinNotEnough, "Goods_Recommend_RankGuard"});
  EXPECT_TRUE(Shows(Language::BuyCurrencyHint(Language::PointCurrency())));
  Answer();
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIGoodsInfoView));
  EXPECT_TRUE(driver.Get<Toggle>("UIShopView/togRecommend").IsOn());
  ASSERT_FALSE(coins().empty());

  Click("UIShopView/Goods_Recommend_Coins_1000");
  Click("UIGoodsInfoView/buy");
  // The pack costs 20 diamonds, so a player out of coins can still pay for it from the 50.
  EXPECT_TRUE(Shows(Language::BuyGoodHint("20", Language::Diamond(), "1000 Coins")));
  Answer();
  EXPECT_EQ(server.LastSent<BuyGoodsReqMsg>().DefineName, "Goods_Recommend_Coins_1000");
  Deliver(BuyGoodsRspMsg{EC::Success, "Goods_Recommend_Coins_1000"});
  Settle();
  EXPECT_TRUE(Shows("1000 Coins", "UIShopResultView"));
}

// A tool is shown first, and bought only once the player says so; the shell then tells the purchase once.
TEST_F(ShopScreen, AToolIsBoughtThroughItsViewAfterAQuestionAndEndsInTheResult) {
  OpenOn("togTool");
  Click("UIShopView/Goods_Hammer");
  ASSERT_TRUE(UIViewManager::ViewIsShow(views::UIGoodsInfoView));
  Photograph(views::UIGoodsInfoView);
  Click("UIGoodsInfoView/buy");
  EXPECT_TRUE(Shows(Language::BuyGoodHint("10", Language::Diamond(), "Hammer")));
  Answer("m_cancel");
  EXPECT_THAT(server.Sent<BuyGoodsReqMsg>(), IsEmpty());

  Click("UIGoodsInfoView/buy");
  Answer();
  EXPECT_EQ(server.LastSent<BuyGoodsReqMsg>().DefineName, "Goods_Hammer");
  EXPECT_TRUE(IsWaiting());
  // A refusal ends the waiting and toasts its code but leaves the goods view open, which the next
  // click on buy relies on.
  Deliver(BuyGoodsRspMsg{EC::DiamondNotEnough, "Goods_Hammer"});
  EXPECT_FALSE(IsWaiting());
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::DiamondNotEnough)));

  Click("UIGoodsInfoView/buy");
  Answer();
  Deliver(BuyGoodsRspMsg{EC::Success, "Goods_Hammer"});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIGoodsInfoView));
  ASSERT_TRUE(UIViewManager::ViewIsShow(views::UIShopResultView));
  EXPECT_TRUE(Shows("Hammer", "UIShopResultView"));
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::DiamondNotEnough), Language::BuySuccess()));
  Pass(2000);
  Photograph(views::UIShopResultView);
  Click("UIShopResultView/m_Item");  // the result's item is no button
  // Two purchases were confirmed, one refused and one accepted; a third request would mean that
  // the click on the result had bought again.
  EXPECT_EQ(server.Sent<BuyGoodsReqMsg>().size(), 2u);
}

// Goods for money skip the goods view and its question, so the click itself sends the order. The
// answer brings a request text, here "order", which the client sends back to confirm the payment.
// The purchase is then told by a notice of its own, after the confirmation's answer, and the
// result view follows it.
TEST_F(ShopScreen, DiamondsAreOrderedAtOnceAndDeliveredIntoTheResult) {
  OpenOn("togDiamond");
  Click("UIShopView/Goods_Diamond_330");
  EXPECT_EQ(server.LastSent<AddPayOrderReqMsg>().DefineName, "Goods_Diamond_330");
  Deliver(AddPayOrderRspMsg{EC::Success, "Goods_Diamond_330", "order", PayChannel::Undefined});
  EXPECT_EQ(server.LastSent<ConfirmPayOrderReqMsg>().RawRequest, "order");
  Deliver(ConfirmPayOrderRspMsg{EC::Success, PayChannel::Undefined});
  Deliver(NotifyBuyMoneyGoodsMsg{EC::Success, "Goods_Diamond_330"});
  Settle();
  EXPECT_TRUE(Shows("330 Diamonds", "UIShopResultView"));
  EXPECT_THAT(toasts, ElementsAre(Language::BuySuccess()));
}

// RefuseGuest is answered with a question and adds no toast, so after the second try the list
// holds InvalidArg alone. Neither order was accepted, hence nothing may be confirmed.
TEST_F(ShopScreen, AnOrderRefusedToAGuestAsksToBindAndOtherRefusalsAreToastedOnce) {
  OpenOn("togDiamond");
  Click("UIShopView/Goods_Diamond_60");
  Deliver(AddPayOrderRspMsg{EC::RefuseGuest, "Goods_Diamond_60", "", PayChannel::Undefined});
  EXPECT_TRUE(Shows(Language::BindAccountHint()));
  Answer("m_cancel");
  Click("UIShopView/Goods_Diamond_60");
  Deliver(AddPayOrderRspMsg{EC::InvalidArg, "Goods_Diamond_60", "", PayChannel::Undefined});
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::InvalidArg)));
  EXPECT_THAT(server.Sent<ConfirmPayOrderReqMsg>(), IsEmpty());
}

// The switch is obeyed on the client: the toast comes without a delivered answer and no order goes
// out. Goods_Hammer is priced in diamonds and still reaches the server.
TEST_F(ShopScreen, ClosedMoneyPayStopsOnlyMoneyGoods) {
  LiveController::Instance().ClientConfig.ControlSwitches["CloseMoneyPay"] = true;
  OpenOn("togDiamond");
  Click("UIShopView/Goods_Diamond_60");
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::CannotBuyDiamondGoods)));
  EXPECT_THAT(server.Sent<AddPayOrderReqMsg>(), IsEmpty());
  UIGoodPreviewBase::Buy("Goods_Hammer", false);
  EXPECT_EQ(server.LastSent<BuyGoodsReqMsg>().DefineName, "Goods_Hammer");
  // The switch sits in the shared config, and this fixture's destructor resets just the age and
  // the anti-addiction flag, so it is erased here to keep payment open for later tests.
  LiveController::Instance().ClientConfig.ControlSwitches.erase("CloseMoneyPay");
}

// Limits in whole units against prices and the month's charge in hundredths.
TEST_F(ShopScreen, MinorsPayWithinTheLimitsOfTheirAge) {
  struct Case {
    int32_t Age;
    int32_t Charged;
    int32_t Price;
    std::string Refusal;  // empty: it may be paid
  };
  // The rows lie on both sides of the limits. At 15 a single price of 5000 is exactly the 50
  // allowed and 5001 is over it; from 16 on the limit is 100, so 10001 is refused. For the month,
  // 19000 + 1000 is exactly the 200 allowed, while 19050 + 1000 is over it, and the 950 left are
  // told as 9 whole units, cut and not rounded. With 45000 charged the 400 are already passed, and
  // the rest is told as 0 and not as -50.
  const std::vector<Case> cases{
      {18, 0, 100000, ""},
      {0, 0, 100, Language::AntiAddictionChargeAgeLessThan8()},
      {7, 0, 100, Language::AntiAddictionChargeAgeLessThan8()},
      {15, 0, 5000, ""},
      {15, 0, 5001, Language::AntiAddictionChargeAgeBetween8And16(50, 200)},
      {16, 0, 10000, ""},
      {17, 0, 10001, Language::AntiAddictionChargeAgeGreaterThan16(100, 400)},
      {8, 19000, 1000, ""},
      {8, 19050, 1000, Language::AntiAddictionAccChargeAgeBetween8And16(200, 9)},
      {17, 45000, 1, Language::AntiAddictionAccChargeAgeGreaterThan16(400, 0)},
  };
  GoodsDefine goods;
  goods.CurrencyType = CurrencyType::Money;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "age " << c.Age << ", charged " << c.Charged << ", price " << c.Price);
    AsMinor(c.Age);
    player->MonthlyAccCharge.Set(c.Charged);
    goods.Price = c.Price;
    EXPECT_EQ(UIGoodPreviewBase::RefusalForMinors(goods).value_or(""), c.Refusal);
  }

  // The last row's state still stands: age 17, 45000 charged and a price of 1, just refused in
  // money. Changing one condition at a time shows that another currency, or the rules being off,
  // lifts the refusal by itself.
  goods.CurrencyType = CurrencyType::Diamond;
  EXPECT_FALSE(UIGoodPreviewBase::RefusalForMinors(goods)) << "only money is limited";
  goods.CurrencyType = CurrencyType::Money;
  LiveController::Instance().ClientConfig.EnabledAntiAddiction = false;
  EXPECT_FALSE(UIGoodPreviewBase::RefusalForMinors(goods)) << "nor without the rules";
}

TEST_F(ShopScreen, AMinorRefusedIsToldInADialogAndNothingIsOrdered) {
  AsMinor(12);
  player->MonthlyAccCharge.Set(19000);
  OpenOn("togDiamond");
  Click("UIShopView/Goods_Diamond_1500");  // 19.99 of the 10 left
  EXPECT_TRUE(Shows(Language::AntiAddictionAccChargeAgeBetween8And16(200, 10)));
  // There is nothing to decide, so the dialog has no cancel button, and agreeing to it must not
  // send the order.
  EXPECT_FALSE(Showing("UIConfirmDialogView/m_cancel"));
  Answer();
  EXPECT_THAT(server.Sent<AddPayOrderReqMsg>(), IsEmpty());
  Click("UIShopView/Goods_Diamond_330");  // 4.99 is within
  EXPECT_EQ(server.LastSent<AddPayOrderReqMsg>().DefineName, "Goods_Diamond_330");
}

// A quantity of 0 makes a sold-out entry, and soldOutAt then gives its place among the sold-out
// ones. Sync ids count up across calls, so two entries differ.
Shared<StockGoods> Stock(const std::string& goods, int32_t quantity, int64_t soldOutAt = 0) {
  static int64_t nextSyncId = 800;
  auto stock = New<StockGoods>();
  stock->SyncId.Set(nextSyncId++);
  stock->DefineName.Set(goods);
  stock->Quantity.Set(quantity);
  stock->SelloutTimestamp.Set(soldOutAt);
  return stock;
}

// In stock by the goods' order, then sold out by when; a refresh is free while free ones last.
TEST_F(ShopScreen, ThePassShopListsItsStockAndRefreshesIt) {
  // Added in another order than the one expected: the hammer and the magic wand are in stock and
  // lead, then come the cross rocket, sold out at 100, and the dynamite, sold out at 200.
  player->PassStockGoodses.Add("Goods_Pass_Explosive", Stock("Goods_Pass_Explosive", 0, 200));
  player->PassStockGoodses.Add("Goods_Pass_MagicStick", Stock("Goods_Pass_MagicStick", 2));
  player->PassStockGoodses.Add("Goods_Pass_CrossBomb", Stock("Goods_Pass_CrossBomb", 0, 100));
  player->PassStockGoodses.Add("Goods_Pass_Hammer", Stock("Goods_Pass_Hammer", 3));
  player->PassStockGoodsesFreeRefreshTimes.Set(1);
  OpenOn("togPVE");
  EXPECT_THAT(Listed(), ElementsAre("Hammer", "Magic Wand", "Cross Rocket", "Dynamite"));
  EXPECT_TRUE(Shows(Language::Stock(3), "UIShopView/Goods_Pass_Hammer"));
  EXPECT_TRUE(Showing("UIShopView/Goods_Pass_Explosive/m_imgBlock"));
  EXPECT_TRUE(Shows(Language::ShopRefresh(Language::GetText("Free")), "UIShopView/refresh"));
  Photograph("UIShopView-pass");

  Click("UIShopView/Goods_Pass_Explosive");
  ASSERT_TRUE(UIViewManager::ViewIsShow(views::UIGoodsInfoView));
  EXPECT_FALSE(Showing("UIGoodsInfoView/buy")) << "sold out";
  Shut(views::UIGoodsInfoView);

  Click("UIShopView/refresh");
  Answer();
  EXPECT_EQ(server.LastSent<RefreshStockGoodsesReqMsg>().Type, StockGoodsType::Pass);
  // The player's data changes before the answer is delivered, because the answer carries just a
  // code and a type, not the new stock. With no free refresh left the button must name its price
  // of 10 diamonds.
  player->PassStockGoodsesFreeRefreshTimes.Set(0);
  player->PassStockGoodses.Remove("Goods_Pass_Hammer");
  Deliver(RefreshStockGoodsesRspMsg{EC::Success, StockGoodsType::Pass});
  EXPECT_THAT(Listed(), ElementsAre("Magic Wand", "Cross Rocket", "Dynamite"));
  EXPECT_TRUE(Shows(Language::ShopRefresh("10 " + Language::Diamond()), "UIShopView/refresh"));
  Click("UIShopView/togTool");
  EXPECT_FALSE(Showing("UIShopView/refresh"));
}

// A look held for a time shows how long it has left beside the price that adds to it, until its time is up; one held
// for good shows no price at all, and one not held only its price.
TEST_F(ShopScreen, ALookHeldForATimeShowsItsTimeLeftBesideItsPrice) {
  // A clock that stands still until the test moves it, so the time left can be expected to the
  // second. It counts in milliseconds, while Now and the expiries below are in seconds.
  struct SteppedClock : IServerTimestamp {
    int64_t NowInMilliseconds() const override { return Milliseconds; }
    DateTime ConvertToDateTime(int64_t unix) const override {
      return DateTime::UnixEpoch() + TimeSpan::FromSeconds(static_cast<double>(unix));
    }
    int64_t Milliseconds = 1'800'000'000'000;
  } clock;
  ServerTimestamp::Install(&clock);
  // The installed pointer refers to a local object. The guard is declared after the clock and
  // therefore runs before the clock is destroyed, also when an exception ends the test early.
  const ScopeExit restore([] { ServerTimestamp::Install(nullptr); });
  // An expiry of 0 means held for good. The sync id is built from the name's length, 809 for
  // Role_Wolf and 808 for Role_Fox, so a further look needs a name of another length to keep its
  // id distinct.
  const auto held = [](const std::string& name, int64_t expiry) {
    auto owned = New<Disguise>();
    owned->SyncId.Set(800 + static_cast<int64_t>(name.size()));
    owned->DefineName.Set(name);
    owned->Type.Set(DisguiseType::Role);
    owned->ExpiredTimestamp.Set(expiry);
    return owned;
  };
  const int64_t now = ServerTimestamp::Instance().Now();
  player->Disguises.Add("Role_Wolf", held("Role_Wolf", now + 2 * 86400 + 3 * 3600 + 30));
  player->Disguises.Add("Role_Fox", held("Role_Fox", 0));
  OpenOn("togFashion");
  // Finds an item by the look that it sells, not by its goods' name. A look that is not listed
  // throws, which fails the test, as a reference cannot stand for nothing.
  const auto item = [this](const std::string& name) -> Node& {
    for (const auto& row : driver.Get("UIShopView/m_GoodsRoot").GetComponentsInChildren<UIGoodItem>())
      if (row->Define()->ItemName == name) return row->GetNode();
    throw std::runtime_error("no item of " + name);
  };
  // The background decides whether there is a tag, so a hidden one counts as no text even if its
  // label still holds an old one.
  const auto tag = [&](const std::string& name) {
    const Ref<Node> stock = item(name).Find("m_imgStockBG");
    return stock->ActiveSelf() ? item(name).Find("m_labStockCount")->GetComponent<Label>()->Text() : "";
  };
  const auto price = [&](const std::string& name) {
    return item(name).Find("m_labPrice")->GetComponent<Label>()->Text();
  };
  const auto wolf = DefineManager::Instance().GetDefine<GoodsDefine>("Goods_Role_Wolf");
  EXPECT_EQ(tag("Role_Wolf"), Language::HeldForATime(TimeSpanExtensions::ToStringWithUnit(
                                  TimeSpan::FromSeconds(2 * 86400 + 3 * 3600 + 30), true)));
  EXPECT_EQ(price("Role_Wolf"), CurrencyIcon::GetPrice(wolf->CurrencyType, wolf->Price));
  EXPECT_EQ(tag("Role_Fox"), "");
  EXPECT_EQ(price("Role_Fox"), Language::OwnForevery());
  EXPECT_EQ(tag("Role_Panda"), "");
  Photograph("UIShopView-looks");

  // The look had 2 * 86400 + 3 * 3600 + 30 = 183630 seconds left; one second more puts its expiry
  // in the past. The time passed next gives the open page the chance to redraw the tag.
  clock.Milliseconds += (2 * 86400 + 3 * 3600 + 31) * 1000;
  Pass(1500);
  EXPECT_EQ(tag("Role_Wolf"), "") << "its time is up";
}

// A look with nearly seven days left has the longest tag of time left; it stays within its card.
TEST_F(ShopScreen, ALooksLongestTimeLeftStaysWithinItsCard) {
  auto owned = New<Disguise>();
  owned->SyncId.Set(809);
  owned->DefineName.Set("Role_Wolf");
  owned->Type.Set(DisguiseType::Role);
  // Ten seconds short of seven days. The 50 seconds leave room for the clock to move on while the
  // view opens, without the 59 minutes becoming 58.
  owned->ExpiredTimestamp.Set(ServerTimestamp::Instance().Now() + 6 * 86400 + 23 * 3600 + 59 * 60 + 50);
  player->Disguises.Add("Role_Wolf", owned);
  OpenOn("togFashion");
  for (const auto& row : driver.Get("UIShopView/m_GoodsRoot").GetComponentsInChildren<UIGoodItem>()) {
    if (row->Define()->ItemName != "Role_Wolf") continue;
    const Ref<Node> tag = row->GetNode().Find("m_imgStockBG");
    ASSERT_TRUE(tag->ActiveSelf());
    const Rect card = row->GetNode().WorldRect();
    const Rect pill = tag->WorldRect();
    EXPECT_GE(pill.Min.x, card.Min.x) << "the tag reaches past the card's left edge";
    EXPECT_LE(pill.Max.x, card.Max.x);
    const Rect text = row->GetNode().Find("m_labStockCount")->WorldRect();
    EXPECT_GE(text.Min.x, pill.Min.x);
    EXPECT_LE(text.Max.x, pill.Max.x);
    // Returning at the first wolf leaves the FAIL below for a page without one, so an empty list
    // cannot pass.
    return;
  }
  FAIL() << "no wolf in the looks";
}

// An item's effect goes back to the pool whenever the item shows other goods, or its view closes.
TEST_F(ShopScreen, AnItemKeepsOnlyTheEffectOfTheGoodsThatItShows) {
  // Counts the active effects under the icons of visible items; an item hidden itself or through a
  // parent is left out. Adding a bool adds 0 or 1.
  const auto shines = [this](std::string_view view) {
    size_t shown = 0;
    for (const auto& item : driver.Get(view).GetComponentsInChildren<UIGoodItem>()) {
      if (!item->GetNode().ActiveInHierarchy()) continue;
      for (const auto& effect : item->GetNode().Find("m_imgGoodsIcon")->Children()) shown += effect->ActiveSelf();
    }
    return shown;
  };
  OpenOn("togDiamond");
  EXPECT_EQ(shines("UIShopView"), 1u);
  // One item of the diamond page shines. Two after leaving and coming back would mean that a new
  // effect was added beside the old one.
  Click("UIShopView/togTool");
  Click("UIShopView/togDiamond");
  EXPECT_EQ(shines("UIShopView"), 1u) << "a page shown again";

  const auto& defines = DefineManager::Instance();
  const auto result = UIViewManager::ShowView<UIShopResultView>();
  result->Refresh(defines.GetDefine<GoodsDefine>("Goods_Diamond_1500"));
  Settle();
  EXPECT_EQ(shines("UIShopResultView"), 1u);
  // The open view is given other goods: the pack of 1500 shines and the pack of 60 does not, so a
  // count of 1 would be the former effect left behind.
  result->Refresh(defines.GetDefine<GoodsDefine>("Goods_Diamond_60"));
  Settle();
  EXPECT_EQ(shines("UIShopResultView"), 0u);
}

using GiftCodeScreen = support::ScreenTest;

// An empty code is refused at once; any other goes without the blanks around it, and stays typed until one is taken,
// which empties the field and shows what it gave.
TEST_F(GiftCodeScreen, ACodeGoesTrimmedAndOnceTakenShowsItsAward) {
  Open(views::UIGiftCodeView);
  const TextField& field = driver.Get<TextField>("UIGiftCodeView/m_Code");
  const auto typed = [&] { return field.Text(); };
  Click("UIGiftCodeView/redeem");
  EXPECT_THAT(toasts, ElementsAre(Language::GiftCodeCanNotBeNull()));
  EXPECT_THAT(server.Sent<UseCDkeyReqMsg>(), IsEmpty());
  toasts.clear();

  // The field is compared with the text as typed, blanks included, so the trimming must work on
  // what is sent and leave the field alone.
  for (const auto& [code, sent] : {std::pair{"   ", ""}, {"  SPRING-27 ", "SPRING-27"}}) {
    Type("UIGiftCodeView/m_Code", code);
    Click("UIGiftCodeView/redeem");
    EXPECT_EQ(server.LastSent<UseCDkeyReqMsg>().Code, sent);
    EXPECT_TRUE(IsWaiting());
    Deliver(UseCDkeyRspMsg{EC::InvalidCDkey, {}});
    EXPECT_FALSE(IsWaiting());
    EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::InvalidCDkey)));
    EXPECT_EQ(typed(), code) << "kept for another try";
    toasts.clear();
  }
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIAwardView));

  // The field still holds the code of the last round, so this click sends it again without new
  // typing.
  Click("UIGiftCodeView/redeem");
  Deliver(UseCDkeyRspMsg{EC::Success, {"Award_Coin_500"}});
  Settle();
  EXPECT_THAT(toasts, IsEmpty());
  EXPECT_EQ(typed(), "");
  ASSERT_TRUE(UIViewManager::ViewIsShow(views::UIAwardView));
  EXPECT_TRUE(Shows(Language::GetAward(), views::UIAwardView));
  EXPECT_TRUE(Shows("500", views::UIAwardView));
}

}  // namespace
}  // namespace client
