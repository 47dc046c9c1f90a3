/*
 * Follows the stock of the pass shop on a running server: how it is first drawn, refreshed, bought
 * empty and kept between visits. Three connections enter the same account in turn, and each entry
 * gives a record to compare with the one before. The stock differs from draw to draw, so the test
 * takes its goods and prices from the record it received.
 */
#include <gtest/gtest.h>

#include "models/economy/Goods.h"
#include "models/economy/props/Props.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "serialisation/economy/ShopMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

// The record is not checked for null, so the player must still hold pass coins when this is
// called.
int32_t PassCoins(const Player& player) { return player.GetPropsRecord("PassCoinProps")->Count(); }

TEST(StockShopsTest, AStockIsDrawnRefreshedFreeThenForDiamondsAndSoldUntilItRunsOut) {
  support::ShippedTables tables;
  support::ServerProcess server;
  support::ProtocolClient client(server);
  const auto first = client.EnterAs("Maple");
  ASSERT_EQ(first->PassStockGoodses.Count(), 6);
  EXPECT_EQ(first->PassStockGoodsesFreeRefreshTimes(), 1);
  int magicSticks = 0;
  for (const auto& stock : first->PassStockGoodses.Values()) {
    EXPECT_EQ(stock->Quantity(), stock->Define()->StockQuantity);
    // The comparison adds 1 when it holds and 0 otherwise.
    magicSticks += stock->Define()->ItemName == "MagicStickProps";
  }
  EXPECT_LE(magicSticks, 1) << "the shop's limit of an item";

  const auto refresh = [&] {
    return client.Ask<RefreshStockGoodsesRspMsg>(RefreshStockGoodsesReqMsg{StockGoodsType::Pass}).ErrorCode;
  };
  EXPECT_EQ(client.Ask<RefreshStockGoodsesRspMsg>(RefreshStockGoodsesReqMsg{StockGoodsType::Contest}).ErrorCode,
            EC::InvalidArg);
  EXPECT_EQ(refresh(), EC::Success);
  // The first refresh used the single free one, so this one costs the 10 diamonds checked below.
  EXPECT_EQ(refresh(), EC::Success);

  support::ProtocolClient again(server);
  const auto after = again.EnterAs("Maple");
  EXPECT_EQ(after->PassStockGoodsesFreeRefreshTimes(), 0) << "a new visit the same day gives no new free one";
  EXPECT_EQ(after->Diamond(), first->Diamond() - 10);

  const auto stock = after->PassStockGoodses.Values().front();
  const auto goods = stock->Define();
  const auto buy = [&] { return again.Ask<BuyGoodsRspMsg>(BuyGoodsReqMsg{goods->Name}).ErrorCode; };
  // Relies on this record keeping the quantity it had on entry. If it fell with each purchase, the
  // loop would stop about halfway and the next purchase would not be refused.
  for (int i = 0; i < stock->Quantity(); ++i) EXPECT_EQ(buy(), EC::Success);
  EXPECT_EQ(buy(), EC::GoodsWasSellout);
  for (const auto& other : DefineManager::Instance().GetDefines<GoodsDefine>()) {
    if (other->StockGoodsType == StockGoodsType::Pass && !after->PassStockGoodses.Find(other->Name)) {
      EXPECT_EQ(again.Ask<BuyGoodsRspMsg>(BuyGoodsReqMsg{other->Name}).ErrorCode, EC::GoodsWasSellout)
          << "not in this stock";
    }
  }

  support::ProtocolClient last(server);
  const auto bought = last.EnterAs("Maple");
  // Goods that are sold out stay in the stock with a quantity of 0 and the time they ran out.
  EXPECT_EQ(bought->PassStockGoodses.Find(goods->Name)->Quantity(), 0);
  EXPECT_GT(bought->PassStockGoodses.Find(goods->Name)->SelloutTimestamp(), 0);
  EXPECT_EQ(PassCoins(*bought), PassCoins(*after) - goods->Price * stock->Quantity());
}

}  // namespace
}  // namespace server
