#include "models/content/ContentCheck.h"
#include "models/cosmetics/Disguise.h"
#include "models/economy/Goods.h"

namespace models {
namespace {

// Every role is on sale, and what sells a look lists it on the shop's page for its kind, where it is tried on.
TEST_F(Content, EveryRoleIsSoldAndLooksAreSoldOnTheirOwnPage) {
  for (const auto& role : All<DisguiseDefine>()) {
    EXPECT_TRUE(role->Type != DisguiseType::Role || role->GoodsDefine()) << role->Name << " names no goods";
  }
  for (const auto& goods : All<GoodsDefine>()) {
    if (goods->EntityType != "DisguiseGoods") continue;
    SCOPED_TRACE(goods->Name);
    const auto look = DefineManager::Instance().GetDefine<DisguiseDefine>(goods->ItemName);
    ASSERT_TRUE(look);
    EXPECT_EQ(look->Goods, goods->Name) << "the look names the goods that sells it";
    const std::string page = look->Type == DisguiseType::LineCellFace ? "togLineCellFace" : "togFashion";
    EXPECT_EQ(goods->Categories, List<std::string>{page});
    EXPECT_FALSE(goods->PreviewPrefab.empty());
    EXPECT_NE(goods->CurrencyType, CurrencyType::Money) << "looks are bought, not paid for";
  }
}

}  // namespace
}  // namespace models
