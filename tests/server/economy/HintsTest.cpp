#include <gtest/gtest.h>

#include "models/general/EC.h"
#include "models/player/Hint.h"
#include "models/player/Player.h"
#include "serialisation/economy/ShopMessages.h"
#include "serialisation/progression/HintMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

// A membership bought leaves its hint, and the player takes it away; a type that he does not hold leaves him as he is,
// and one that does not exist is refused.
TEST(HintsServerTest, APlayerTakesAwayAHintThatHeHolds) {
  support::ShippedTables tables;
  support::ServerProcess server;
  support::ProtocolClient client(server);
  client.EnterAs("Maple");
  ASSERT_EQ(client.Ask<BuyGoodsRspMsg>(BuyGoodsReqMsg{"Goods_Vip_7"}).ErrorCode, EC::Success);
  const auto remove = [&](HintType type) { return client.Ask<RemoveHintRspMsg>(RemoveHintReqMsg{type}).ErrorCode; };
  for (const auto type : {HintType::Undefined, static_cast<HintType>(99), static_cast<HintType>(-1)})
    EXPECT_EQ(remove(type), EC::InvalidArg) << static_cast<int32_t>(type);
  EXPECT_EQ(remove(HintType::VipUpLevel), EC::Success) << "not held: nothing to do";
  EXPECT_EQ(remove(HintType::PlayerVipRenew), EC::Success);
  EXPECT_EQ(remove(HintType::PlayerVipRenew), EC::Success) << "already gone";

  support::ProtocolClient again(server);
  EXPECT_FALSE(again.EnterAs("Maple")->HasHint(HintType::PlayerVipRenew));
}

}  // namespace
}  // namespace server
