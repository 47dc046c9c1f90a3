/*
 * Checks the shop and other one-time gains against a running server, above all that what was
 * answered survives the process being killed. The tests enter as a player, send requests, and in
 * two of them kill and start the server before entering again. What is then read back is compared
 * with sums that must balance, such as diamonds spent against hammers received. Other tests cover
 * refused sales and a record that is followed through the server's updates.
 */
#include <gtest/gtest.h>

#include "models/economy/props/Props.h"
#include "models/general/EC.h"
#include "models/player/Hint.h"
#include "models/player/Player.h"
#include "serialisation/economy/CDkeyMessages.h"
#include "serialisation/economy/ShopMessages.h"
#include "serialisation/progression/MissionMessages.h"
#include "serialisation/social/CommunityMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/FightFollower.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

TEST(LobbyServerTest, WhatIsGivenOnceIsRefusedAfterARestart) {
  support::ShippedTables tables;
  support::ServerProcess server;
  // Elements in braces are evaluated from left to right, so the four requests go out in the listed
  // order and the codes can be compared by position.
  const auto askAll = [](support::ProtocolClient& client) {
    return std::vector{client.Ask<UseCDkeyRspMsg>(UseCDkeyReqMsg{"welcome"}).ErrorCode,
                       client.Ask<TakeMissionAwardRspMsg>(TakeMissionAwardReqMsg{"Ad_FreeAward", -1}).ErrorCode,
                       client.Ask<LikeRspMsg>(LikeReqMsg{1}).ErrorCode,
                       client.Ask<ComplainRspMsg>(ComplainReqMsg{1, ComplainReason::Cheat, "Too quick"}).ErrorCode};
  };
  support::ProtocolClient first(server);
  const int32_t coins = first.EnterAs("Maple")->Coin();
  // The round brackets make four copies of Success; braces would make a list of two elements.
  EXPECT_EQ(askAll(first), std::vector(4, EC::Success));

  server.Kill();
  server.Start();
  support::ProtocolClient second(server);
  // The rewards of 500 and 200 coins are there exactly once after the kill.
  EXPECT_EQ(second.EnterAs("Maple")->Coin(), coins + 500 + 200);
  EXPECT_EQ(askAll(second),
            (std::vector{EC::CDkeyIsUsed, EC::MissionTaked, EC::PlayerLikeCountTooMuch, EC::ComplainCding}));
}

// Purchases that follow each other without waiting, with the server killed after a few of them were answered: each
// one that was answered is kept whole, and any other is kept whole or not at all.
TEST(LobbyServerTest, AKillAtAnyMomentKeepsEveryAnsweredPurchaseWhole) {
  support::ShippedTables tables;
  support::ServerProcess server(std::map<std::string, std::string>{{"Server/Newcomer.json", R"({"Diamond": 100000})"}});
  // Four rounds of 40 cost at most 1600 diamonds, far below the 100000 given, so no purchase can
  // fail for want of money.
  constexpr int Price = 10, Sent = 40;  // a hammer each
  const auto hammers = [](const Player& player) { return player.GetPropsRecord("HammerProps")->Count(); };
  int32_t bought = 0;
  for (const int answered : {1, 7, 23, 40}) {
    SCOPED_TRACE(answered);
    support::ProtocolClient client(server);
    const auto before = client.EnterAs("Maple");
    // A newcomer starts with 3 hammers, hence the 3 taken off. After 7 purchases, for example,
    // 99930 diamonds and 7 times 10 make 100000 again; a payment without its hammer, or the
    // reverse, would break the sum.
    EXPECT_EQ(before->Diamond() + Price * (hammers(*before) - 3), 100000) << "each one is paid for";
    EXPECT_GE(hammers(*before) - 3, bought) << "none that was answered is lost";
    // Takes the true number, as purchases whose answers were not read may have been kept too.
    // Without this the next lower bound would be too weak.
    bought = hammers(*before) - 3;
    for (int i = 0; i < Sent; ++i) client.Send(BuyGoodsReqMsg{"Goods_Hammer"});
    // Reads only some of the answers, so for all but the last round the kill comes while others
    // are unread.
    for (int i = 0; i < answered; ++i) EXPECT_EQ(client.Await<BuyGoodsRspMsg>().ErrorCode, EC::Success);
    bought += answered;
    server.Kill();
    server.Start();
  }
  // The loop checks a round at the start of the next one, so the last round needs this visit.
  support::ProtocolClient client(server);
  const auto after = client.EnterAs("Maple");
  EXPECT_EQ(after->Diamond() + Price * (hammers(*after) - 3), 100000);
  EXPECT_GE(hammers(*after) - 3, bought);
}

TEST(LobbyServerTest, OnlyWhatIsOnSaleAndPaidForIsSold) {
  support::ShippedTables tables;
  support::ServerProcess server(std::map<std::string, std::string>{{"Server/Newcomer.json", R"({"Diamond": 15})"}});
  support::ProtocolClient client(server);
  client.EnterAs("Maple");
  const auto buy = [&](const char* name) { return client.Ask<BuyGoodsRspMsg>(BuyGoodsReqMsg{name}).ErrorCode; };
  EXPECT_EQ(buy("Nothing"), EC::InvalidArg);
  EXPECT_EQ(buy("Award_Coin_100"), EC::InvalidArg);
  // One succeeds and a second does not with 15 diamonds, so the price must lie between 8 and 15.
  EXPECT_EQ(buy("Power5"), EC::Success);
  EXPECT_EQ(buy("Power5"), EC::DiamondNotEnough);
}

// Each membership bought takes its renewal hint away and raises it anew, which a player who follows his record as the
// server tells it sees as one hint of the latest goods.
TEST(LobbyServerTest, AMembershipBoughtAgainRaisesItsHintAnewOnTheFollowedRecord) {
  support::ShippedTables tables;
  support::ServerProcess server(std::map<std::string, std::string>{{"Server/Newcomer.json", R"({"Diamond": 1000})"}});
  support::FightFollower player(server, "Maple");
  for (const char* goods : {"Goods_Vip_7", "Goods_Vip_7"})
    ASSERT_EQ(player.Do<BuyGoodsRspMsg>(BuyGoodsReqMsg{goods}).ErrorCode, EC::Success);
  // Hints are found by their type, so a renewed hint takes the place of the old one and the count
  // stays at 1.
  const auto hint = player.Player->Hints.Find(static_cast<int32_t>(HintType::PlayerVipRenew));
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->Param1(), "Goods_Vip_7");
  EXPECT_EQ(player.Player->Hints.Count(), 1);
}

}  // namespace
}  // namespace server
