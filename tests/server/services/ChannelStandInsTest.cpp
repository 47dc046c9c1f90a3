#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "common/records/Json.h"
#include "models/general/EC.h"
#include "network/web/HttpClient.h"
#include "serialisation/account/BindingMessages.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "serialisation/economy/ShopMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"
#include "support/network/StandInChannel.h"

namespace server {
namespace {

using support::ProtocolClient;

constexpr int32_t OnChannel = 20, OnOwnAccounts = 3;

struct ChannelStandInsTest : testing::Test {
  // The order of these members matters: the server's initialiser calls channel.Table, and the
  // client connects to the server, so each must be constructed before the one that uses it.
  // Destruction runs the other way, the client going first.
  support::StandInChannel channel{OnChannel};
  support::ShippedTables tables;
  // The first JSON gives hall-9 the level 3 and the super mark that its profile shows later; the
  // second gives hall-5 the name Hazel, which is shown while that user has no player.
  support::ServerProcess server{
      {{"Server/ChannelStandIns.json",
        channel.Table(R"({"hall-9": {"Level": 3, "Super": true}})", R"({"hall-5": "Hazel"})")}}};
  ProtocolClient client{server};

  LoginRspMsg SignIn(ProtocolClient& through, AccountType type, const std::string& account, const std::string& proof,
                     int32_t platform = OnChannel) {
    return through.Ask<LoginRspMsg>(
        LoginReqMsg{.PlatformId = platform, .AccountType = type, .Account = account, .RawRequst = proof});
  }
  // Signs in through the channel, or as this device's guest, and enters the game.
  static void Enter(ProtocolClient& through) {
    // An account that already has a player is in the game after this one request. Otherwise a
    // player is made, given the default role and entered, and the messages pushed meanwhile are
    // dropped, so that a later Await doesn't meet them. The early return drops nothing.
    if (through.Ask<EnterGameRspMsg>(EnterGameReqMsg{"Game1"}).Player) return;
    through.Ask<CreatePlayerRspMsg>(CreatePlayerReqMsg{"Tamsin"});
    through.Ask<TakeDefaultRoleRspMsg>(TakeDefaultRoleReqMsg{});
    through.Ask<EnterGameRspMsg>(EnterGameReqMsg{"Game1"});
    through.ForgetUnread();
  }
  // A failed ASSERT leaves only this helper, not the test that called it, and it compiles only in
  // a function that returns void.
  void EnterThroughChannel(ProtocolClient& through, const std::string& account) {
    ASSERT_EQ(SignIn(through, AccountType::Tavix, account, channel.AccountProof(AccountType::Tavix, account)).ErrorCode,
              EC::Success);
    Enter(through);
  }
  // Registers the device on each call and ignores that answer, so it serves both a new device and
  // one seen before; the sign-in's answer is the one that counts. The device's name is both
  // account and password.
  static LoginRspMsg SignInAsGuest(ProtocolClient& through, const std::string& device) {
    through.Ask<RegistRspMsg>(RegistReqMsg{OnChannel, device, device, {}, device});
    return through.Ask<LoginRspMsg>(LoginReqMsg{.PlatformId = OnChannel, .Account = device, .Password = device});
  }
  // The signature sent here as the proof is the same value that the portal's calls later carry as
  // "openkey".
  LoginRspMsg SignInToTheHall(ProtocolClient& through, const std::string& openId) {
    return through.Ask<LoginRspMsg>(LoginReqMsg{.PlatformId = OnChannel,
                                                .Account = openId,
                                                .IsThirdGuest = true,
                                                .RawRequst = channel.AccountSignature(AccountType::Default, openId)});
  }
  // The function's number picks the service, and the request travels as JSON text. In the tests
  // below, 1 checks a text, 2 gives profiles, 3 masks words in a text, 4 takes a report, 5 takes
  // an openid with its openkey, and 6 is refused.
  CallFunctionRspMsg Call(ProtocolClient& through, int32_t function, const nlohmann::json& request) {
    return through.Ask<CallFunctionRspMsg>(CallFunctionReqMsg{OnChannel, "", function, request.dump()});
  }
  AddPayOrderRspMsg Order(PayChannel payChannel) {
    return client.Ask<AddPayOrderRspMsg>(AddPayOrderReqMsg{OnChannel, "", "Goods_Diamond_330", "", payChannel});
  }
  // The pay channel is left Undefined whatever channel the order was opened for, so the proof has
  // to identify the order.
  int32_t Confirm(const std::string& proof) {
    return client.Ask<ConfirmPayOrderRspMsg>(ConfirmPayOrderReqMsg{OnChannel, "", proof, PayChannel::Undefined})
        .ErrorCode;
  }
  // Goes straight to the server's HTTPS address, without a protocol client, as a notice doesn't
  // come from the player. A failed request gives its status negated, 404 as -404, which keeps it
  // apart from the error code read out of a good answer's body.
  int32_t Notify(const std::string& notice) const {
    const auto answer = HttpClient::SendAsync({server.Url("https") + "/channel/paid", notice}).Get();
    return answer.IsSuccess() ? ParseJsonTree(answer.Body)->at("ErrorCode").get<int32_t>() : -answer.Status;
  }
};

TEST_F(ChannelStandInsTest, AChannelsAccountSignsInOnlyWithItsSignatureAndMakesItsPlayerOnce) {
  const std::string proof = channel.AccountProof(AccountType::Tavix, "tx-1001");
  const auto first = SignIn(client, AccountType::Tavix, "tx-1001", proof);
  ASSERT_EQ(first.ErrorCode, EC::Success);
  EXPECT_TRUE(first.IsThirdRegist);
  EXPECT_THAT(first.RawResult, testing::HasSubstr("tx-1001"));
  EXPECT_THAT(proof, testing::Not(testing::HasSubstr(channel.Key)));

  ProtocolClient again(server);
  // The same proof is used a second time, on a new connection: it is not spent by the first
  // sign-in, and it leads to the same user without registering again.
  const auto second = SignIn(again, AccountType::Tavix, "tx-1001", proof);
  EXPECT_EQ(second.UserId, first.UserId);
  EXPECT_FALSE(second.IsThirdRegist);
  EXPECT_EQ(second.RawResult, first.RawResult);

  const support::StandInChannel impostor{OnChannel, "another key"};
  // Each row departs from the good sign-in in one respect. The last one is properly signed for an
  // empty account, so it is the empty name that has to be refused, not the signature.
  const struct {
    AccountType Type;
    int32_t Platform;
    std::string Account, Proof;
  } refused[] = {
      {AccountType::Tavix, OnChannel, "tx-1001", impostor.AccountProof(AccountType::Tavix, "tx-1001")},
      {AccountType::Tavix, OnChannel, "tx-2002", proof},      // someone else's proof
      {AccountType::Pellor, OnChannel, "tx-1001", proof},     // another channel's
      {AccountType::Tavix, OnOwnAccounts, "tx-1001", proof},  // a platform with none
      {AccountType::Tavix, OnChannel, "tx-1001", "not a proof"},
      {AccountType::Tavix, OnChannel, "", channel.AccountProof(AccountType::Tavix, "")},  // nobody
  };
  for (const auto& attempt : refused) {
    // A fresh connection for each attempt keeps one answer from depending on the attempts before
    // it.
    ProtocolClient other(server);
    EXPECT_EQ(SignIn(other, attempt.Type, attempt.Account, attempt.Proof, attempt.Platform).ErrorCode, EC::LoginFail)
        << attempt.Proof;
  }
  // The stored name is the channel's, never one of the game's own accounts.
  ProtocolClient byName(server);
  EXPECT_EQ(byName.Ask<LoginRspMsg>(LoginReqMsg{.Account = first.RawResult, .Password = ""}).ErrorCode,
            EC::AccountOrPasswordError);
}

// A portal's user signs in as an account of the game's own kind, with the portal's key, and its client reaches the
// portal's services through the server.
TEST_F(ChannelStandInsTest, APortalsUserSignsInByItsKeyAndReachesThePortalsServices) {
  const std::string key = channel.AccountSignature(AccountType::Default, "hall-9");
  const auto signIn = [&](ProtocolClient& through, const std::string& proof) {
    return through.Ask<LoginRspMsg>(
        LoginReqMsg{.PlatformId = OnChannel, .Account = "hall-9", .IsThirdGuest = true, .RawRequst = proof});
  };
  // A genuine signature, but for hall-8, while the account named is hall-9.
  EXPECT_EQ(signIn(client, channel.AccountSignature(AccountType::Default, "hall-8")).ErrorCode, EC::LoginFail);
  ProtocolClient hall(server);
  const auto signedIn = signIn(hall, key);
  ASSERT_EQ(signedIn.ErrorCode, EC::Success);
  Enter(hall);

  // The contextId comes back as it was sent, and the five letters of the last word become five
  // stars.
  const auto filtered = ParseJsonTree(
      Call(hall, 3, {{"contextId", 7}, {"openid", "hall-9"}, {"openkey", key}, {"text", "what a moron"}}).RawResult);
  EXPECT_EQ(filtered->at("contextId"), 7);
  EXPECT_EQ(filtered->at("text_result_list_").at(0).at("check_ret_"), 1);
  EXPECT_EQ(filtered->at("text_result_list_").at(0).at("result_text_"), "what a *****");
  EXPECT_EQ(ParseJsonTree(Call(hall, 1, {{"contextId", 8}, {"text", "hello"}}).RawResult)->at("isIllegal"), false);

  const auto profiles = ParseJsonTree(
      Call(hall, 2, {{"openid", "hall-9"}, {"openkey", key}, {"userids", {signedIn.UserId, 5, 987654}}}).RawResult);
  ASSERT_EQ(profiles->at("infos").size(), 2u) << "a robot, and nobody for an unknown id";
  const auto& mine = profiles->at("infos").at(0);
  // The nickname is the one Enter gave the player; the level 3 and the super mark, shown as 1,
  // come from the channel's table in the fixture.
  EXPECT_EQ(
      std::tuple(mine.at("id"), mine.at("nickname"), mine.at("skyshard_vip_level"), mine.at("is_super_skyshard_vip")),
      std::tuple("hall-9", "Tamsin", 3, 1));
  EXPECT_EQ(profiles->at("infos").at(1).at("is_skyshard_vip"), 0);

  // The openkey has to belong to the openid beside it: a made-up key fails, and so does hall-9's
  // own key sent with hall-8's name.
  EXPECT_EQ(Call(hall, 4, {{"openid", "hall-9"}, {"openkey", "guessed"}, {"actionid", 1}}).ErrorCode, EC::InvalidArg);
  EXPECT_EQ(Call(hall, 5, {{"openid", "hall-8"}, {"openkey", key}}).ErrorCode, EC::InvalidArg);
  EXPECT_EQ(Call(hall, 5, {{"openid", "hall-9"}, {"openkey", key}}).ErrorCode, EC::Success);
  EXPECT_EQ(Call(hall, 6, {}).ErrorCode, EC::InvalidOperation);
  // Openid and openkey are good here, so the refusal is for the list of 101 ids, though all of
  // them are the same id.
  EXPECT_EQ(Call(hall, 2, {{"openid", "hall-9"}, {"openkey", key}, {"userids", std::vector<int>(101, 5)}}).ErrorCode,
            EC::InvalidArg);
  // This player didn't sign in through the portal, so the text check that answered the hall's user
  // above is refused.
  ProtocolClient elsewhere(server);
  elsewhere.EnterAs("Ann");
  EXPECT_EQ(Call(elsewhere, 1, {{"contextId", 1}, {"text", "hello"}}).ErrorCode, EC::InvalidOperation);
}

// The hall knows its users before the game has made a player for them, by its own name for them; and it hears what
// its user's client reports of that user alone.
TEST_F(ChannelStandInsTest, TheHallNamesItsNewUsersAndHearsOnlyOfThePlayerSignedIn) {
  // Neither user enters the game, so no player is made: signing in alone gives the user ids used
  // below.
  const int32_t hazel = SignInToTheHall(client, "hall-5").UserId;
  ProtocolClient nameless(server);
  const int32_t other = SignInToTheHall(nameless, "hall-6").UserId;
  ASSERT_NE(hazel, 0);
  ASSERT_NE(other, 0);
  const std::string key = channel.AccountSignature(AccountType::Default, "hall-5");
  const auto profiles =
      ParseJsonTree(Call(client, 2, {{"openid", "hall-5"}, {"openkey", key}, {"userids", {hazel, other}}}).RawResult);
  ASSERT_EQ(profiles->at("infos").size(), 1u) << "no name for the other, and no player to take one from";
  EXPECT_EQ(std::tuple(profiles->at("infos").at(0).at("id"), profiles->at("infos").at(0).at("nickname")),
            std::tuple("hall-5", "Hazel"));

  const nlohmann::json report = {{"iversion", "1.0"}, {"actionid", 9},        {"opuid", hazel}, {"opopenid", "hall-5"},
                                 {"touid", hazel},    {"toopenid", "hall-5"}, {"level", 2},     {"onlinetime", 42}};
  EXPECT_EQ(Call(client, 4, report).ErrorCode, EC::Success);
  const struct {
    const char* Member;
    nlohmann::json Value;  // null leaves it out
  } forged[] = {
      {"opuid", other},        {"touid", other},   {"opopenid", "hall-6"}, {"toopenid", "hall-6"},
      {"onlinetime", nullptr}, {"onlinetime", -1}, {"level", "high"},      {"iversion", nullptr},
  };
  // Each round changes one member of a fresh copy of the accepted report, so a refusal can be put
  // down to that member.
  for (const auto& change : forged) {
    nlohmann::json changed = report;
    // Assigning null would leave the member in the report with a null value; erasing it is what
    // makes it missing.
    if (change.Value.is_null())
      changed.erase(change.Member);
    else
      changed[change.Member] = change.Value;
    EXPECT_EQ(Call(client, 4, changed).ErrorCode, EC::InvalidArg) << changed.dump();
  }
  nlohmann::json signedIn = report;
  // The same report without its online time was refused above as action 9, and is accepted as
  // action 1.
  signedIn["actionid"] = 1;
  signedIn.erase("onlinetime");
  EXPECT_EQ(Call(client, 4, signedIn).ErrorCode, EC::Success) << "only a sign-out or an exit tells the time";

  const std::string log = server.Log();
  const std::string told = Format("The hall is told: action 9 of hall-5 (user {0}), level 2, online 42 s", hazel);
  EXPECT_THAT(log, testing::HasSubstr(told));
  // First and last match coincide, so the line stands there once: of the reports for action 9,
  // only the good one was told.
  EXPECT_EQ(log.find(told), log.rfind(told)) << "once";
  // The line break in the pattern pins the end of the line: no online time follows the level when
  // none was reported.
  EXPECT_THAT(log, testing::HasSubstr(Format("action 1 of hall-5 (user {0}), level 2\n", hazel)));
  EXPECT_THAT(log, testing::Not(testing::HasSubstr(key)));
}

TEST_F(ChannelStandInsTest, AGuestWhoBindsAChannelsAccountSignsInThroughItAsTheSamePlayer) {
  client.EnterAs("Gwen");
  const std::string proof = channel.AccountProof(AccountType::Pellor, "pl-7");
  const auto ask = [&](ProtocolClient& through, const std::string& account, const std::string& rawRequest) {
    return through.Ask<BindThirdRspMsg>(BindThirdReqMsg{OnChannel, AccountType::Pellor, account, "", rawRequest});
  };
  // Signed in on a platform without a stand-in, so nothing can be bound.
  EXPECT_EQ(ask(client, "pl-7", proof).ErrorCode, EC::InvalidOperation);

  ProtocolClient onChannel(server);
  const auto guestSignIn = SignInAsGuest(onChannel, "device-1");
  ASSERT_EQ(guestSignIn.ErrorCode, EC::Success);
  const int32_t guest = guestSignIn.UserId;
  Enter(onChannel);
  // First a proof with nothing in it, then a good proof sent for another account. Neither may use
  // up the binding, as the right pair has to succeed straight after.
  EXPECT_EQ(ask(onChannel, "pl-7", "{}").ErrorCode, EC::BindThirdFail);
  EXPECT_EQ(ask(onChannel, "pl-8", proof).ErrorCode, EC::BindThirdFail);
  const auto bound = ask(onChannel, "pl-7", proof);
  ASSERT_EQ(bound.ErrorCode, EC::Success);
  EXPECT_EQ(bound.Account, bound.RawResult);
  EXPECT_EQ(ask(onChannel, "pl-7", proof).ErrorCode, EC::OtherHasBoundThisType);

  ProtocolClient later(server);
  // Signing in through the channel finds the guest's own user id and registers nobody, so the
  // binding moved the existing user over instead of making a second one.
  const auto signedIn = SignIn(later, AccountType::Pellor, "pl-7", proof);
  EXPECT_EQ(signedIn.ErrorCode, EC::Success);
  EXPECT_EQ(signedIn.UserId, guest);
  EXPECT_FALSE(signedIn.IsThirdRegist);
  ProtocolClient asGuest(server);
  // The helper registers the device again, and the guest it then signs in is a different user.
  EXPECT_NE(SignInAsGuest(asGuest, "device-1").UserId, signedIn.UserId) << "the guest became the account";
}

TEST_F(ChannelStandInsTest, AnOrderCarriesTheChannelsDataAndOnlyTheChannelsSignaturePaysItOnce) {
  EnterThroughChannel(client, "tx-5");
  const auto pellor = Order(PayChannel::Pellor);
  ASSERT_EQ(pellor.ErrorCode, EC::Success);
  const auto data = ParseJsonTree(pellor.RawResult);
  for (const char* member : {"appid", "partnerid", "prepayid", "package", "noncestr", "timestamp", "sign"})
    EXPECT_TRUE(data->at(member).is_string()) << member;
  // The prepayid is the order's number: the signature in the data is checked against it, and
  // receipts are made from it.
  const std::string number = data->at("prepayid");
  EXPECT_TRUE(channel.SignedOrder(number, data->at("sign")));
  EXPECT_THAT(pellor.RawResult, testing::Not(testing::HasSubstr(channel.Key)));

  EXPECT_EQ(Confirm(number), EC::InvalidArg) << "the number alone pays nothing here";
  EXPECT_EQ(Confirm(support::StandInChannel{OnChannel, "guessed"}.Receipt(number)), EC::InvalidArg);
  // The delivery is awaited as a pushed message after this answer. The same receipt sent once more
  // is refused, because the order is already paid.
  EXPECT_EQ(Confirm(channel.Receipt(number)), EC::Success);
  EXPECT_EQ(client.Await<NotifyBuyMoneyGoodsMsg>().DefineName, "Goods_Diamond_330");
  EXPECT_EQ(Confirm(channel.Receipt(number)), EC::InvalidArg);

  const auto aliPay = ParseJsonTree(Order(PayChannel::AliPay).RawResult);
  EXPECT_TRUE(aliPay->at("IsSandbox").is_boolean());
  const std::string info = aliPay->at("OrderInfo");
  EXPECT_THAT(info, testing::HasSubstr("total_amount=4.99"));
  // Takes what lies between the first '=' and the first '&'. In "a=42&b=1" these are at 1 and 4,
  // so two characters are read from 2, giving "42". It holds as long as the order's number is the
  // first value in the text.
  const std::string paid = info.substr(info.find('=') + 1, info.find('&') - info.find('=') - 1);
  EXPECT_EQ(Notify(support::StandInChannel{OnChannel, "guessed"}.PaymentNotice(paid)), EC::InvalidArg);
  EXPECT_EQ(Notify("not a notice"), EC::InvalidArg);
  EXPECT_EQ(Notify(channel.PaymentNotice(paid)), EC::Success);
  EXPECT_EQ(client.Await<NotifyBuyMoneyGoodsMsg>().DefineName, "Goods_Diamond_330");
  // An order paid by notice is closed to both ways of paying: a second notice and a receipt for it
  // are each refused.
  EXPECT_EQ(Notify(channel.PaymentNotice(paid)), EC::InvalidArg) << "paid once";
  EXPECT_EQ(Confirm(channel.Receipt(paid)), EC::InvalidArg);
  EXPECT_THAT(server.Log(), testing::Not(testing::HasSubstr(channel.Key)));
}

// An order is kept as it is opened: a payment that the channel proves after the server was stopped, or killed, still
// delivers, by the client's receipt or by the channel's notice, which waits, told once in the log, while the player is
// not in the game.
TEST_F(ChannelStandInsTest, AnOrderOpenedBeforeARestartIsPaidAfterIt) {
  const auto numberOf = [](const AddPayOrderRspMsg& order) -> std::string {
    return ParseJsonTree(order.RawResult)->at("prepayid");
  };
  // The whole course is run once for each way of stopping, against the same server and account, so
  // the second round meets a player who already exists and has been paid for before.
  const std::function<void()> stops[] = {[&] { server.Stop(SIGTERM); }, [&] { server.Kill(); }};
  for (const auto& stop : stops) {
    auto player = std::make_unique<ProtocolClient>(server);
    EnterThroughChannel(*player, "tx-5");
    const auto order = [&] {
      return player->Ask<AddPayOrderRspMsg>(
          AddPayOrderReqMsg{OnChannel, "", "Goods_Diamond_330", "", PayChannel::Pellor});
    };
    // Two orders, so that after the restart one can be paid by receipt and the other by notice.
    const std::string byReceipt = numberOf(order()), byNotice = numberOf(order());
    // The client is closed before the server goes down. The lambdas hold the pointer by reference,
    // so after the restart they work on the client put in its place.
    player.reset();
    stop();
    server.Start();

    // SystemBusy doesn't spend the order: the same notice succeeds below, once the player is back
    // in the game.
    EXPECT_EQ(Notify(channel.PaymentNotice(byNotice)), EC::SystemBusy) << "for the channel to tell again";
    EXPECT_EQ(Notify(channel.PaymentNotice(byNotice)), EC::SystemBusy);
    const std::string log = server.Log(), waits = Format("notice of order {0}", byNotice);
    EXPECT_THAT(log, testing::HasSubstr(waits));
    EXPECT_EQ(log.find(waits), log.rfind(waits)) << "once";
    player = std::make_unique<ProtocolClient>(server);
    EnterThroughChannel(*player, "tx-5");
    const auto delivers = [&](int32_t code) {
      EXPECT_EQ(code, EC::Success);
      // Waits for the delivery only after a success, since a refused payment would push no message
      // to wait for.
      if (code == EC::Success) {
        EXPECT_EQ(player->Await<NotifyBuyMoneyGoodsMsg>().DefineName, "Goods_Diamond_330");
      }
    };
    delivers(player
                 ->Ask<ConfirmPayOrderRspMsg>(
                     ConfirmPayOrderReqMsg{OnChannel, "", channel.Receipt(byReceipt), PayChannel::Undefined})
                 .ErrorCode);
    delivers(Notify(channel.PaymentNotice(byNotice)));
    EXPECT_EQ(Notify(channel.PaymentNotice(byNotice)), EC::InvalidArg) << "paid once";
  }
}

}  // namespace
}  // namespace server
