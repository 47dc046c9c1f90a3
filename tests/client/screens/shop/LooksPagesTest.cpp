/*
 * Opens the shop's look and tile pages and checks what is listed, what is tried on in the panel
 * and which buy requests go out. Choosing an item previews it, and a purchase normally takes the
 * panel's buy button and a confirmation. The tests play the server's part: they add the bought
 * look to the player and then deliver the reply, after which the page is drawn again and tries on
 * its first item. That automatic choice is why the tests count requests as well as read the last
 * one.
 */
#include <gmock/gmock.h>

#include "appcore/platform/PlatformManager.h"
#include "client/screens/shop/GoodPreview.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Reactions.h"
#include "models/cosmetics/Disguise.h"
#include "models/player/Player.h"
#include "serialisation/economy/ShopMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Shop.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both balances cover the purchases made here, so none is held back for want of money. The test of
// unaffordable prices lowers the diamonds itself.
Shared<Player> Shopper() {
  auto me = New<Player>();
  me->Coin.Set(5000);
  me->Diamond.Set(500);
  return me;
}

// The shop's looks and tiles, each tried on in a panel beside its list.
struct LooksPages : support::ScreenTest {
  // The tables map a file name to its JSON text, which lets a derived fixture supply its own
  // goods. They go to the base constructor, so the goods are settled before any page opens.
  explicit LooksPages(std::map<std::string, std::string> tables = {}) : ScreenTest(Shopper(), std::move(tables)) {
    PlatformManager::Instance().Start();
    AllReactions::StartAll();
  }
  ~LooksPages() override {
    AllReactions::StopAll();
    PlatformManager::Instance().Stop();
  }

  // The page is chosen by the name of its tab, handed to the shop view once it is open.
  void OpenOn(const std::string& page) {
    Open(views::UIShopView);
    driver.Get("UIShopView").GetComponentInChildren<UIBaseView>()->CustomAction(page);
    Settle();
  }
  // Names come back in the order of the list's children, without inactive items, so comparing with
  // ElementsAre checks the order as well as the content.
  std::vector<std::string> Listed() const {
    std::vector<std::string> names;
    for (const auto& item : driver.Get("UIShopView/m_GoodsRoot").Children())
      if (item->ActiveSelf()) names.push_back(item->Name());
    return names;
  }
  // Returns all items that are switched on, not just the first, so a test would notice two chosen
  // at once. Each active item must have a Toggle, since the result is used without a check.
  std::vector<std::string> Chosen() const {
    std::vector<std::string> names;
    for (const auto& item : driver.Get("UIShopView/m_GoodsRoot").Children())
      if (item->ActiveSelf() && item->GetComponent<Toggle>()->IsOn()) names.push_back(item->Name());
    return names;
  }
  // Looks only inside the panel, because the same words may also stand on an item in the list.
  bool Previews(std::string_view text) const { return Shows(text, "UIShopView/m_PreivewParent"); }
  // Writes straight into the player's model, keyed by the look's name, without sending anything.
  void Own(const std::string& look, DisguiseType type) {
    auto owned = New<Disguise>();
    owned->DefineName.Set(look);
    owned->Type.Set(type);
    player->Disguises.Add(look, owned);
  }
};

TEST_F(LooksPages, LooksAndTilesAreTriedOnBesideTheirListAndABoughtLookIsGreeted) {
  // The fox's fashion can only be bought by someone who has the fox, so the role is given first.
  Own("Role_Fox", DisguiseType::Role);
  OpenOn("togFashion");
  EXPECT_THAT(Listed(), ElementsAre("Goods_Role_Wolf", "Goods_Fashion_FoxSnow", "Goods_Fashion_PandaCrown",
                                    "Goods_Role_Fox", "Goods_Role_Panda", "Goods_Role_Bunny", "Goods_Role_Frog"));
  EXPECT_THAT(Chosen(), ElementsAre("Goods_Role_Wolf")) << "the page tries its first look on";
  EXPECT_TRUE(Previews("A grey wolf, yours for seven days. Buy again to add seven more."));
  EXPECT_THAT(server.Sent<BuyGoodsReqMsg>(), IsEmpty());
  Photograph("UIShopView-looks");

  Click("UIShopView/Goods_Fashion_FoxSnow");
  EXPECT_TRUE(Previews("Snowy Fenna"));
  Click("UIShopView/m_PreivewParent/buy");
  Answer();
  EXPECT_EQ(server.LastSent<BuyGoodsReqMsg>().DefineName, "Goods_Fashion_FoxSnow");
  // The look is added before the reply is delivered, so that the page drawn after it already finds
  // the look among the player's own.
  Own("Fashion_FoxSnow", DisguiseType::Fashion);
  Deliver(BuyGoodsRspMsg{0, "Goods_Fashion_FoxSnow"});
  Settle();
  ASSERT_TRUE(UIViewManager::ViewIsShow(views::UIGotAvatarView));
  EXPECT_TRUE(Shows("Snowy Fenna", "UIGotAvatarView"));
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIShopResultView)) << "a look is greeted instead";
  Photograph(views::UIGotAvatarView);
  Shut("UIGotAvatarView");
  EXPECT_THAT(Chosen(), ElementsAre("Goods_Role_Wolf")) << "the page is drawn again, and tried on again";
  EXPECT_TRUE(Shows("Yours to keep", "UIShopView/Goods_Fashion_FoxSnow"));
  // Still one request, although the page has since chosen its first look a second time.
  EXPECT_EQ(server.Sent<BuyGoodsReqMsg>().size(), 1u);

  Click("UIShopView/togLineCellFace");
  EXPECT_THAT(Listed(), ElementsAre("Goods_Face_Sweets", "Goods_Face_Ocean"));
  EXPECT_TRUE(Previews("Sweet shop"));
  Photograph("UIShopView-tiles");
  // This page has no panel, so the one left from the tiles must disappear.
  Click("UIShopView/togTool");
  EXPECT_FALSE(Showing("UIShopView/m_PreivewParent"));
}

// What the player keeps has no price: no currency beside its words, nor the red of a price out of reach, in the list
// and on the panel.
TEST_F(LooksPages, ALookThatThePlayerKeepsShowsNoPrice) {
  // Too few for the bunny's price, which serves below as the example of a price out of reach.
  player->Diamond.Set(50);
  auto owned = New<Disguise>();
  owned->DefineName.Set("Fashion_FoxSnow");
  owned->Type.Set(DisguiseType::Fashion);
  player->Disguises.Add("Fashion_FoxSnow", owned);
  OpenOn("togFashion");
  const std::string kept = "UIShopView/Goods_Fashion_FoxSnow";
  // Colours are compared with the name label of the same item rather than with fixed values, so a
  // new colour scheme does not break the test.
  const auto colour = [this](const std::string& label) { return driver.Get(label).Get("color").AsColor().ToString(); };
  EXPECT_TRUE(Shows("Yours to keep", kept));
  EXPECT_FALSE(Showing(kept + "/m_CI"));
  EXPECT_EQ(colour(kept + "/m_labPrice"), colour(kept + "/m_labName"));
  EXPECT_TRUE(Showing("UIShopView/Goods_Role_Bunny/m_CI")) << "a price of what is for sale";
  EXPECT_NE(colour("UIShopView/Goods_Role_Bunny/m_labPrice"), colour("UIShopView/Goods_Role_Bunny/m_labName"))
      << "out of reach";
  Click(kept);
  EXPECT_TRUE(Previews("Yours to keep"));
  EXPECT_FALSE(Showing("UIShopView/m_PreivewParent/m_CI"));
  Photograph("UIShopView-looks-kept");
}

// A fashion is not sold without its role: it shows the role that it needs, and a click on it, or on its buy button
// where it is shown alone, leads to the role's goods. Once the role is the player's, the fashion is for sale.
TEST_F(LooksPages, AFashionWithoutItsRoleLeadsToTheRole) {
  // With the fox but not the panda, the page shows both cases at once: the fox's fashion has its
  // price of 120, and the crown asks for its role.
  Own("Role_Fox", DisguiseType::Role);
  OpenOn("togFashion");
  const std::string crown = "UIShopView/Goods_Fashion_PandaCrown";
  EXPECT_TRUE(Shows("Needs Bao", crown));
  EXPECT_FALSE(Showing(crown + "/m_CI"));
  EXPECT_TRUE(Shows("120", "UIShopView/Goods_Fashion_FoxSnow")) << "Fenna's is for sale";
  Photograph("UIShopView-looks-needs-role");

  // The click must end on the panda and not on the crown, so that the panel's buy button then asks
  // for the role.
  Click(crown);
  EXPECT_THAT(Chosen(), ElementsAre("Goods_Role_Panda"));
  EXPECT_TRUE(Previews("A panda who never misses. Comes with his everyday look."));
  Click("UIShopView/m_PreivewParent/buy");
  Answer();
  EXPECT_EQ(server.LastSent<BuyGoodsReqMsg>().DefineName, "Goods_Role_Panda");
  Own("Role_Panda", DisguiseType::Role);
  Deliver(BuyGoodsRspMsg{0, "Goods_Role_Panda"});
  Settle();
  Shut("UIGotAvatarView");
  // Owning the role turns the same item from a hint into an offer: its price takes the place of
  // the needed role, and a click now chooses the crown itself.
  EXPECT_TRUE(Shows("900", crown));
  Click(crown);
  EXPECT_THAT(Chosen(), ElementsAre("Goods_Fashion_PandaCrown"));
  EXPECT_TRUE(Previews("Bao with a golden crown, for seven days."));
  Shut(views::UIShopView);

  // Taking the role away brings back the first state, this time for the view that shows one goods
  // alone.
  player->Disguises.Remove("Role_Panda");
  UIGoodsInfoView::ShowView("Goods_Fashion_PandaCrown", true);  // as a role's outfits offer it
  Settle();
  EXPECT_TRUE(Shows("Needs Bao", "UIGoodsInfoView"));
  Photograph("UIGoodsInfoView-needs-role");
  Click("UIGoodsInfoView/buy");
  EXPECT_TRUE(Shows("A panda who never misses. Comes with his everyday look.", "UIGoodsInfoView"));
  // The one request is the panda's from earlier; the buy button here only switched the view to the
  // role.
  EXPECT_EQ(server.Sent<BuyGoodsReqMsg>().size(), 1u) << "the fashion was never asked for";
}

// A goods on these pages that also sells on the diamond page, without a panel of its own, is bought by a click there;
// the page's own first choice must not buy it.
struct LooksPagesWithADiamondGoods : LooksPages {
  // The gems have the lowest order, so they are the first choice on the looks page, and they have
  // no preview of their own. At 10 coins they are well within the player's 5000, so a missing
  // request cannot be put down to a lack of money.
  LooksPagesWithADiamondGoods()
      : LooksPages({{"GoodsDefines.json", R"({
          "Goods_Gems": {"DisplayName": "Gem pack", "IsVisible": true, "EntityType": "DiamondGoods",
                         "Categories": ["togFashion", "togDiamond"], "Order": 0, "SpriteAtlas": "SpriteAtlas/GoodsIcon",
                         "Icon": "Diamonds", "CurrencyType": "Coin", "Price": 10, "Amount": 5},
          "Goods_Role_Fox": {"DisplayName": "Fenna", "IsVisible": true, "EntityType": "DisguiseGoods",
                             "Categories": ["togFashion"], "Order": 1, "SpriteAtlas": "SpriteAtlas/Roles", "Icon": "Fox",
                             "BigImage": "FoxFull", "CurrencyType": "Diamond", "Price": 300, "Amount": 1,
                             "ItemName": "Role_Fox", "PreviewPrefab": "Views/Shop/PFBAvatarPreview"}})"}}) {}
};

TEST_F(LooksPagesWithADiamondGoods, TheFirstChoiceOfAPageNeverBuys) {
  OpenOn("togFashion");
  EXPECT_THAT(Chosen(), ElementsAre("Goods_Gems"));
  EXPECT_THAT(server.Sent<BuyGoodsReqMsg>(), IsEmpty());
  // Choosing the fox switches the gems off, a change of their toggle that must not be taken for a
  // click on them.
  Click("UIShopView/Goods_Role_Fox");
  EXPECT_THAT(server.Sent<BuyGoodsReqMsg>(), IsEmpty()) << "the first goes off, which is no click";
  Click("UIShopView/m_PreivewParent/buy");
  Answer();
  Deliver(BuyGoodsRspMsg{0, "Goods_Role_Fox"});
  Settle();
  // Closing the greeting leaves the page drawn again with the gems as its first choice, and the
  // count still holds only the fox's request.
  Shut("UIGotAvatarView");
  EXPECT_EQ(server.Sent<BuyGoodsReqMsg>().size(), 1u) << "nor does the one after a purchase";
  // No confirmation is answered here: a goods without a panel sends its request on the click
  // itself.
  Click("UIShopView/Goods_Gems");
  EXPECT_EQ(server.LastSent<BuyGoodsReqMsg>().DefineName, "Goods_Gems") << "the player's click does";
}

}  // namespace
}  // namespace client
