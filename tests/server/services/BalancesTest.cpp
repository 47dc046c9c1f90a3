#include <gtest/gtest.h>

#include <climits>

#include "models/general/EC.h"
#include "models/player/Player.h"
#include "serialisation/economy/ShopMessages.h"
#include "serialisation/social/MailMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

// A balance that is given more than it holds stops at the most, whatever gives it: here the welcome mail's coins and
// diamonds, and the diamonds of a paid order, on a newcomer who starts just below the top.
TEST(BalancesTest, CoinsAndDiamondsGivenPastTheTopStopThere) {
  support::ShippedTables tables;
  support::ServerProcess server{{{"Server/Newcomer.json", R"({"Coin": 2147483500, "Diamond": 2147483640})"}}};
  support::ProtocolClient client(server);
  const auto me = client.EnterAs("Maple");
  ASSERT_EQ(me->Mails.Count(), 1);
  const int32_t mail = me->Mails.Values()[0]->MailId();
  ASSERT_EQ(client.Ask<TakeMailAttachmentsRspMsg>(TakeMailAttachmentsReqMsg{mail}).ErrorCode, EC::Success);
  {
    support::ProtocolClient again(server);
    const auto after = again.EnterAs("Maple");
    EXPECT_EQ(after->Coin(), INT32_MAX);
    EXPECT_EQ(after->Diamond(), INT32_MAX);
  }

  support::ProtocolClient buyer(server);
  buyer.EnterAs("Maple");
  const auto order = buyer.Ask<AddPayOrderRspMsg>(AddPayOrderReqMsg{1, "", "Goods_Diamond_330", "", {}});
  ASSERT_EQ(buyer.Ask<ConfirmPayOrderRspMsg>(ConfirmPayOrderReqMsg{1, "", order.RawResult, {}}).ErrorCode, EC::Success);
  buyer.Await<NotifyBuyMoneyGoodsMsg>();
  support::ProtocolClient last(server);
  EXPECT_EQ(last.EnterAs("Maple")->Diamond(), INT32_MAX);
}

}  // namespace
}  // namespace server
