/*
 * Buys goods for money from a server process, as clients do over their connections. An order is
 * asked for first and its number comes back in RawResult; confirming that number delivers the
 * goods and adds the price to the month's charge. What a purchase left behind is read by entering
 * again as the same player from a new connection. The limits for minors are tested on a server
 * with prices of its own, with one client for each age.
 */
#include <gtest/gtest.h>

#include "models/general/EC.h"
#include "models/player/Player.h"
#include "serialisation/account/BindingMessages.h"
#include "serialisation/economy/ShopMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

// Each test has a server of its own, so no order or charge carries over from one to the next.
class PayOrdersTest : public testing::Test {
 protected:
  AddPayOrderRspMsg Order(const std::string& goods) {
    return client.Ask<AddPayOrderRspMsg>(AddPayOrderReqMsg{1, "", goods, "", PayChannel::Undefined});
  }
  // Takes the RawResult of an order, not the name of its goods.
  int32_t Confirm(const std::string& number) {
    return client.Ask<ConfirmPayOrderRspMsg>(ConfirmPayOrderReqMsg{1, "", number, PayChannel::Undefined}).ErrorCode;
  }

  // The order of these four matters: the client connects to the server that is already running,
  // and the player enters through that client.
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
  // The delivery comes as a message of its own, apart from the answer to the confirmation.
  const auto delivered = client.Await<NotifyBuyMoneyGoodsMsg>();
  EXPECT_EQ(delivered.ErrorCode, EC::Success);
  EXPECT_EQ(delivered.DefineName, "Goods_Diamond_330");
  EXPECT_EQ(Confirm(order.RawResult), EC::InvalidArg) << "an order is paid once";

  support::ProtocolClient again(server);
  const auto after = again.EnterAs("Maple");
  // Read after the second confirmation: had that one delivered too, there would be 660 more
  // diamonds and a charge of 998. The 499 stands for a price of 4.99.
  EXPECT_EQ(after->Diamond(), diamonds + 330);
  EXPECT_EQ(after->MonthlyAccCharge(), 499);
}

TEST_F(PayOrdersTest, OnlyMoneyGoodsAreOrderedAndOnlyOwnOpenOrdersConfirmed) {
  for (const char* goods : {"Nothing", "Goods_Hammer", "Power5"}) EXPECT_EQ(Order(goods).ErrorCode, EC::InvalidArg);
  EXPECT_EQ(Confirm(""), EC::InvalidArg);
  EXPECT_EQ(Confirm("00"), EC::InvalidArg);

  // A real order, still open, so that its owner is the only ground for refusing it to another
  // player.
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
  // With the oldest these make nine, more than a player may hold. The one that gave way is then
  // answered like a number that never was, while the newest can still be paid.
  for (int i = 0; i < 8; ++i) newest = Order("Goods_Diamond_60").RawResult;
  EXPECT_EQ(Confirm(oldest.RawResult), EC::InvalidArg);
  EXPECT_EQ(Confirm(newest), EC::Success);
}

// The rules for minors, whatever the client does: none under 8 pays, nor an account without a real name; from 8 to 15
// a payment is at most 50 and a month's at most 200, at 16 and 17 at most 100 and 400; adults pay as they please. The
// month's limit counts what the orders that are paid bring, and an order beyond it stays open.
TEST(MinorsPaymentsTest, AMinorPaysWithinTheLimitsOfHisAgeAndNoMore) {
  support::ShippedTables tables;
  // No curfew, so that the minors may sign in and pay at any hour that the test runs.
  support::ServerProcess server{{{"Server/ClientConfig.json", R"({"EnabledAntiAddiction": true})"},
                                 {"Misc.json", R"({"UnderageCannotLoginTimeRanges": []})"},
                                 {"GoodsDefines/Diamonds.json",
                                  R"({"Goods_Diamond_700": {"Price": 5001}, "Goods_Diamond_1500": {"Price": 5000},
                                      "Goods_Diamond_330": {"Price": 10000}})"}}};
  // Without an age the account stays without a real name. A failed ASSERT leaves only this lambda,
  // not the test.
  const auto enter = [&](support::ProtocolClient& client, const std::string& name, std::optional<int32_t> age) {
    client.EnterAs(name);
    if (!age) return;
    // Born on 1 January of the year that many years ago, so the age is right on whatever day the
    // test runs.
    const String card = Format("110101{0}01010012", DateTime::Now().Year() - *age);
    ASSERT_EQ(client.Ask<AuthenticateRealNameRspMsg>(AuthenticateRealNameReqMsg{.Name = "Robin Lane", .IdCard = card})
                  .ErrorCode,
              EC::Success);
  };
  const auto order = [](support::ProtocolClient& client, const std::string& goods) {
    return client.Ask<AddPayOrderRspMsg>(AddPayOrderReqMsg{1, "", goods, "", PayChannel::Undefined});
  };
  const auto confirm = [](support::ProtocolClient& client, const AddPayOrderRspMsg& order) {
    return client.Ask<ConfirmPayOrderRspMsg>(ConfirmPayOrderReqMsg{1, "", order.RawResult, PayChannel::Undefined})
        .ErrorCode;
  };

  support::ProtocolClient six(server), unnamed(server), fifteen(server), seventeen(server), adult(server);
  enter(six, "Six", 6);
  enter(unnamed, "Unnamed", std::nullopt);
  enter(fifteen, "Fifteen", 15);
  enter(seventeen, "Seventeen", 17);
  enter(adult, "Adult", 30);
  EXPECT_EQ(order(six, "Goods_Diamond_60").ErrorCode, EC::InvalidOperation);
  EXPECT_EQ(order(unnamed, "Goods_Diamond_60").ErrorCode, EC::InvalidOperation);
  // Prices are in hundredths: 5001 is 50.01, just above the 50 that a fifteen-year-old may pay at
  // once.
  EXPECT_EQ(order(fifteen, "Goods_Diamond_700").ErrorCode, EC::InvalidOperation) << "above a single payment's";
  // 10000 is exactly 100, the most for a single payment at 17: the limit itself is still allowed.
  EXPECT_EQ(order(seventeen, "Goods_Diamond_330").ErrorCode, EC::Success);
  EXPECT_EQ(order(adult, "Goods_Diamond_330").ErrorCode, EC::Success);

  // Five orders at the single limit, open at once: the month's limit lets four of them be paid.
  std::vector<AddPayOrderRspMsg> orders;
  for (int i = 0; i < 5; ++i) {
    // Each is for 50, together 250 against the month's 200. All five are accepted, because nothing
    // has been paid yet.
    orders.push_back(order(fifteen, "Goods_Diamond_1500"));
    ASSERT_EQ(orders.back().ErrorCode, EC::Success);
  }
  for (int i = 0; i < 4; ++i) EXPECT_EQ(confirm(fifteen, orders[i]), EC::Success);
  // Four payments have reached 200, and this one would make it 250. InvalidOperation and not
  // InvalidArg: the order is still there, only not payable now.
  EXPECT_EQ(confirm(fifteen, orders[4]), EC::InvalidOperation);
  EXPECT_EQ(order(fifteen, "Goods_Diamond_60").ErrorCode, EC::InvalidOperation) << "nothing left this month";
  support::ProtocolClient again(server);
  // Four times 5000: the refused fifth added nothing.
  EXPECT_EQ(again.EnterAs("Fifteen")->MonthlyAccCharge(), 20000);
}

}  // namespace
}  // namespace server
