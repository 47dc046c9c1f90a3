#include <gtest/gtest.h>

#include "models/general/EC.h"
#include "models/player/Player.h"
#include "serialisation/economy/ShopMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

class PayOrdersTest : public testing::Test {
 protected:
  AddPayOrderRspMsg Order(const std::string& goods) {
    return client.Ask<AddPayOrderRspMsg>(AddPayOrderReqMsg{1, "", goods, "", PayChannel::Undefined});
  }
  int32_t Confirm(const std::string& number) {
    return client.Ask<ConfirmPayOrderRspMsg>(ConfirmPayOrderReqMsg{1, "", number, PayChannel::Undefined}).ErrorCode;
  }

  support::ShippedTables tables;
  support::ServerProcess server;
  support::ProtocolClient client{server};
  Shared<Player> me = client.EnterAs("Maple");
};

TEST_F(PayOrdersTest, APaidOrderDeliversItsDiamondsOnceAndCountsThePriceInHundredths) {
  const int32_t diamonds = me->Diamond();
  const auto order = Order("Goods_Diamond_330");
  ASSERT_EQ(order.ErrorCode, EC::Success);
  EXPECT_EQ(order.DefineName, "Goods_Diamond_330");
  EXPECT_EQ(Confirm(order.RawResult), EC::Success);
  const auto delivered = client.Await<NotifyBuyMoneyGoodsMsg>();
  EXPECT_EQ(delivered.ErrorCode, EC::Success);
  EXPECT_EQ(delivered.DefineName, "Goods_Diamond_330");
  EXPECT_EQ(Confirm(order.RawResult), EC::InvalidArg) << "an order is paid once";

  support::ProtocolClient again(server);
  const auto after = again.EnterAs("Maple");
  EXPECT_EQ(after->Diamond(), diamonds + 330);
  EXPECT_EQ(after->MonthlyAccCharge(), 499);
}

TEST_F(PayOrdersTest, OnlyMoneyGoodsAreOrderedAndOnlyOwnOpenOrdersConfirmed) {
  for (const char* goods : {"Nothing", "Goods_Hammer", "Power5"}) EXPECT_EQ(Order(goods).ErrorCode, EC::InvalidArg);
  EXPECT_EQ(Confirm(""), EC::InvalidArg);
  EXPECT_EQ(Confirm("00"), EC::InvalidArg);

  const auto theirs = Order("Goods_Diamond_60");
  support::ProtocolClient other(server);
  other.EnterAs("Birch");
  EXPECT_EQ(
      other.Ask<ConfirmPayOrderRspMsg>(ConfirmPayOrderReqMsg{1, "", theirs.RawResult, PayChannel::Undefined}).ErrorCode,
      EC::InvalidArg);
}

TEST_F(PayOrdersTest, APlayerHoldsABoundedNumberOfOpenOrdersTheOldestGivingWay) {
  const auto oldest = Order("Goods_Diamond_60");
  std::string newest;
  for (int i = 0; i < 8; ++i) newest = Order("Goods_Diamond_60").RawResult;
  EXPECT_EQ(Confirm(oldest.RawResult), EC::InvalidArg);
  EXPECT_EQ(Confirm(newest), EC::Success);
}

}  // namespace
}  // namespace server
