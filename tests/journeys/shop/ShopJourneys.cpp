/*
 * Drives the client through the shop's tabs against a running server and checks what each purchase
 * does to the player's record. Each test signs in with Play, goes from the lobby to the shop, buys
 * through the goods view or straight from a tab, and shuts the views it leaves open. Balances are
 * read just before a purchase and compared as differences, except for coins, whose starting sum
 * the second fixture fixes. A record is mostly awaited rather than expected at once, as the
 * server's change arrives only while frames are stepped.
 */
#include <gmock/gmock.h>

#include "client/screens/shop/ShopTexts.h"
#include "client/ui/Views.h"
#include "journeys/support/Journey.h"
#include "models/economy/Goods.h"
#include "models/economy/props/Props.h"
#include "models/player/Player.h"
#include "views/Lobby.h"
#include "views/Shop.h"

namespace client {
namespace {

using ShopJourney = support::Journey;

// From the lobby through every tab; a tool for diamonds, then diamonds for money through a pay order.
TEST_F(ShopJourney, ToolsAreBoughtForDiamondsAndDiamondsForMoney) {
  Play();
  Open("UILobbyView/togRecommend", views::UIShopView);
  AwaitText("3 Hammers", views::UIShopView);
  Click("UIShopView/togDiamond");
  AwaitText("60 Diamonds", views::UIShopView);
  Click("UIShopView/togTool");
  AwaitText("Cross Rocket", views::UIShopView);

  // Taken before the purchase, so the checks below hold whatever a new player starts with.
  const int32_t diamonds = MyRecord().Diamond();
  // A player without hammers may have no record of them, which counts as 0; after the purchase the
  // record must exist.
  const int32_t hammers =
      MyRecord().GetPropsRecord("HammerProps") ? MyRecord().GetPropsRecord("HammerProps")->Count() : 0;
  Open("UIShopView/Goods_Hammer", views::UIGoodsInfoView);
  Click("UIGoodsInfoView/buy");
  Answer();
  AwaitView(views::UIShopResultView);
  AwaitToast(Language::BuySuccess());
  // The purchase itself has to close the goods view, since the test never shuts it.
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIGoodsInfoView));
  Await([&] { return MyRecord().Diamond() == diamonds - 10; }, "the hammer's price");
  EXPECT_EQ(MyRecord().GetPropsRecord("HammerProps")->Count(), hammers + 1);
  Shut(views::UIShopResultView);

  Click("UIShopView/togDiamond");
  // Diamonds skip the goods view and the question: the click alone leads to the result.
  Click("UIShopView/Goods_Diamond_330");
  AwaitView(views::UIShopResultView);
  AwaitText("330 Diamonds", views::UIShopResultView);
  // Both purchases count: a player who began with 100 diamonds would now hold 100 - 10 + 330 =
  // 420.
  Await([&] { return MyRecord().Diamond() == diamonds - 10 + 330; }, "the diamonds paid for");
  EXPECT_EQ(MyRecord().MonthlyAccCharge(), 499);
  Photograph("UIShopResultView-diamonds");
  Shut(views::UIShopResultView);
  Shut(views::UIShopView);
}

// A newcomer with few coins.
struct ShortOfCoinsJourney : support::Journey {
  // 100 coins are too few for the hammers at 600, and they fix the sums checked below: 100 + 1000
  // = 1100, then 1100 - 600 = 500.
  ShortOfCoinsJourney() : Journey({{"Server/Newcomer.json", R"({"Coin": 100})"}}) {}
};

// A purchase that the coins do not cover leads to the page that sells coins, where diamonds buy them.
TEST_F(ShortOfCoinsJourney, CoinsThatFallShortAreBoughtForDiamonds) {
  Play();
  Open("UILobbyView/coins", views::UIAdTakeFreePointView);  // while the day's video is still to watch
  Open("UIAdTakeFreePointView/shop", views::UIShopView);
  Open("UIShopView/Goods_Recommend_Hammers", views::UIGoodsInfoView);
  Click("UIGoodsInfoView/buy");
  AwaitText(Language::BuyGoodHint("600", Language::Coin(), "3 Hammers"));
  // Answer would wait for the dialog to close, which the second question may prevent, so this is a
  // bare click.
  Click("UIConfirmDialogView/m_confirm");  // the server's answer asks again at once
  // Waiting for the second question's text keeps the next Answer from confirming the first one
  // again.
  AwaitText(Language::BuyCurrencyHint(Language::PointCurrency()));
  Answer();
  AwaitClosed(views::UIGoodsInfoView);
  AwaitView(views::UIShopView);
  EXPECT_TRUE(driver->Get<Toggle>("UIShopView/togRecommend").IsOn());
  driver->Advance(3);  // the shortage's toast passes
  // AwaitToast searches every toast collected so far, so old ones must go before the next
  // purchase's toast is awaited.
  toasts.clear();

  const int32_t diamonds = MyRecord().Diamond();
  Open("UIShopView/Goods_Recommend_Coins_1000", views::UIGoodsInfoView);
  Click("UIGoodsInfoView/buy");
  Answer();
  AwaitView(views::UIShopResultView);
  AwaitToast(Language::BuySuccess());
  // Both balances stand in one condition, so the wait ends only when the coins have come and the
  // diamonds have gone.
  Await([&] { return MyRecord().Coin() == 1100 && MyRecord().Diamond() == diamonds - 20; },
        "a thousand coins for 20 diamonds");
  Photograph("UIShopResultView-coins");
  Shut(views::UIShopResultView);

  Open("UIShopView/Goods_Recommend_Hammers", views::UIGoodsInfoView);
  Click("UIGoodsInfoView/buy");
  Answer();
  AwaitView(views::UIShopResultView);
  Await([] { return MyRecord().Coin() == 500; }, "the hammers paid in coins");
  Shut(views::UIShopResultView);
  Shut(views::UIShopView);
}

// The adventure page's stock: one of it bought for pass coins, then a new stock, free once and then for diamonds.
TEST_F(ShopJourney, ThePassStockIsBoughtFromAndRefreshedFreeThenForDiamonds) {
  Play();
  Open("UILobbyView/togRecommend", views::UIShopView);
  Click("UIShopView/togPVE");
  AwaitText(Language::ShopRefresh(Language::GetText("Free")), "UIShopView/refresh");
  // Takes whichever goods stands first, so the test does not depend on what the stock holds.
  const auto first = MyRecord().PassStockGoodses.Values().front();
  const std::string name = first->DefineName();
  const int32_t left = first->Quantity();
  Open("UIShopView/" + name, views::UIGoodsInfoView);
  Click("UIGoodsInfoView/buy");
  Answer();
  AwaitView(views::UIShopResultView);
  Shut(views::UIShopResultView);
  // Looks the goods up again by name, since the record may hold another object for it after the
  // purchase.
  Await([&] { return MyRecord().PassStockGoodses.Find(name)->Quantity() == left - 1; }, "one fewer in stock");
  AwaitText(Language::Stock(left - 1), "UIShopView/" + name);

  const int32_t diamonds = MyRecord().Diamond();
  Click("UIShopView/refresh");
  Answer();
  // The new price on the button shows that the free refresh is done; only then does an unchanged
  // balance prove that it cost nothing.
  AwaitText(Language::ShopRefresh("10 " + Language::Diamond()), "UIShopView/refresh");
  EXPECT_EQ(MyRecord().Diamond(), diamonds);
  Click("UIShopView/refresh");
  Answer();
  Await([&] { return MyRecord().Diamond() == diamonds - 10; }, "the refresh's price");
  Shut(views::UIShopView);
}

}  // namespace
}  // namespace client
