/*
 * Checks what the smaller shop views and helpers show: the gift code view, the greeting for a new
 * role or look, prices by currency, and the tier of a badge by level. Owned builds the looks of
 * the signed-in player, which the greeting counts and ShopRules looks up; prices are read straight
 * from CurrencyIcon without a view.
 */
#include "client/screens/shop/GoodPreview.h"
#include "client/screens/shop/ShopTexts.h"
#include "client/ui/Views.h"
#include "client/widgets/currency/CurrencyIcon.h"
#include "client/widgets/currency/ShopRules.h"
#include "client/widgets/player/NicknameLabel.h"
#include "models/cosmetics/Disguise.h"
#include "models/player/Player.h"
#include "support/client/ViewTest.h"
#include "views/Shop.h"

namespace client {
namespace {

using ShopViewsTest = support::ViewTest;

TEST_F(ShopViewsTest, TheGiftCodeViewOpens) {
  Open(views::UIGiftCodeView);
  Photograph(views::UIGiftCodeView);
}

// An expiry of 0, the default, makes a look held for good. Sync ids count up from 700, so two
// looks made here differ.
Shared<Disguise> Owned(const std::string& name, DisguiseType type, int64_t expiry = 0) {
  static int64_t nextSyncId = 700;
  auto owned = New<Disguise>();
  owned->SyncId.Set(nextSyncId++);
  owned->DefineName.Set(name);
  owned->Type.Set(type);
  owned->ExpiredTimestamp.Set(expiry);
  return owned;
}

// A new role is greeted with the count of roles, a new look with the count of looks.
TEST_F(ShopViewsTest, TheGotAvatarViewCountsWhatItsKindHas) {
  auto me = New<Player>();
  me->Disguises.Add("Role_Fox", Owned("Role_Fox", DisguiseType::Role));
  me->Disguises.Add("Fashion_Fox", Owned("Fashion_Fox", DisguiseType::Fashion));
  // A role with an expiry still counts for the greeting, which tells 2 roles, although IsForevery
  // denies it below.
  me->Disguises.Add("Role_Panda", Owned("Role_Panda", DisguiseType::Role, 4102444800));
  SignIn(me);
  auto goods = New<GoodsDefine>();
  goods->DisplayName = "Fenna";
  goods->ItemName = "Role_Fox";
  goods->SpriteAtlas = "SpriteAtlas/Roles";
  goods->BigImage = "FoxFull";

  UIGotAvatarView::ShowGotAvatarView(goods);
  Settle();
  EXPECT_TRUE(driver.Shows(Language::NewRole(), "UIGotAvatarView"));
  EXPECT_TRUE(driver.Shows(Language::RoleCount(2), "UIGotAvatarView"));
  Photograph(views::UIGotAvatarView);

  // The same goods object is reused for the second greeting; the count drops from 2 to 1 because
  // the player holds a single fashion.
  goods->ItemName = "Fashion_Fox";
  UIGotAvatarView::ShowGotAvatarView(goods);
  Settle();
  EXPECT_TRUE(driver.Shows(Language::FasionCount(1), "UIGotAvatarView"));

  EXPECT_TRUE(ShopRules::IsForevery("Role_Fox"));
  EXPECT_FALSE(ShopRules::IsForevery("Role_Panda")) << "owned for a time";
  EXPECT_FALSE(ShopRules::IsForevery(""));
}

TEST_F(ShopViewsTest, PricesAreWholeButMoneyInHundredthsAndBadgesHaveThreeTiers) {
  EXPECT_EQ(CurrencyIcon::GetPrice(CurrencyType::Money, 600), "6.00");
  EXPECT_EQ(CurrencyIcon::GetPrice(CurrencyType::Money, 1999), "19.99");
  EXPECT_EQ(CurrencyIcon::GetPrice(CurrencyType::Diamond, 600), "600");
  EXPECT_EQ(CurrencyIcon::GetText(CurrencyType::Coin), Language::PointCurrency());
  EXPECT_EQ(CurrencyIcon::GetText(CurrencyType::Candy), "");

  Open(views::UIShopResultView);
  UIVIPIcon& badge = *driver.Get("UIShopResultView").GetComponentInChildren<UIVIPIcon>(true);
  // The levels stand at the edges of the tiers: 3 is the last of tier 0, 4 and 6 are both in tier
  // 1, and 7 begins tier 2. One badge takes them in turn, so a refresh must replace the tier
  // before it.
  for (const auto& [level, tier] : std::vector<std::pair<int32_t, int>>{{3, 0}, {4, 1}, {6, 1}, {7, 2}}) {
    badge.Refresh(level);
    EXPECT_EQ(badge.GetNode().Get("tier").AsNumber(), tier) << "level " << level;
  }
}

}  // namespace
}  // namespace client
