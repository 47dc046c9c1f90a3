/*
 * Drives the platform selected by the official row as it runs on Android, from sign-in and linking
 * to buying through the payment picker. Calls to the Android layer are read from androidCalls,
 * Tell hands back its notifications, and the test plays the server by delivering answers. A
 * purchase passes through several hands: the picker chooses the channel, the server returns order
 * data, and that data becomes the arguments of the app's pay call. Platform events are collected
 * in results in the order they are raised.
 */
#include "appcore/managers/economy/PayController.h"
#include "appcore/managers/economy/ShopManager.h"
#include "client/platform/PlatformTest.h"
#include "client/platform/PlatformTexts.h"
#include "client/platform/pay/PayTexts.h"
#include "client/ui/dialogs/Requests.h"
#include "engine/services/Desktop.h"
#include "serialisation/economy/ShopMessages.h"
#include "views/Common.h"
#include "views/Pay.h"

namespace client {
namespace {

using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::Not;

// The row of the package's platform table that the official build uses.
constexpr int32_t OfficialRow = 20;

class OfficialPlatformTest : public PlatformTest {
 protected:
  OfficialPlatformTest() {
    PayController::Instance().Start();
    ShopManager::Instance().Start();
    // The platform is chosen when the manager starts, so the row is set between Stop and Start and
    // the handlers are added afterwards.
    PlatformManager::Instance().Stop();
    LiveController::Instance().Config.PlatformId = OfficialRow;
    PlatformManager::Instance().Start();
    RunOnAndroid();
    IPlatform& platform = PlatformManager::CurrentPlatform();
    platform.OnLogin.Add(this, [this](int32_t code) { results.push_back("login " + std::to_string(code)); });
    platform.OnBindThird.Add(this, [this](int32_t code) { results.push_back("bind " + std::to_string(code)); });
    // Just the code is kept, so a refused order with InvalidArg reads "order 3" and an accepted
    // one "order 0".
    platform.OnAddPayOrder.Add(this, [this](int32_t code, const std::string&, PayChannel) {
      results.push_back("order " + std::to_string(code));
    });
    platform.OnPaySuccess.Add(this, [this] { results.push_back("paid"); });
  }
  ~OfficialPlatformTest() override {
    // The configuration belongs to a singleton that outlives the fixture, so the row is put back
    // for whatever runs next.
    LiveController::Instance().Config.PlatformId = 0;
    ShopManager::Instance().Stop();
    PayController::Instance().Stop();
  }

  // With true, false and Pellor this gives Bind true, Success false and AccountType 5; the account
  // and proof stay the same in each record.
  static std::string SignedIn(bool bind, bool success, AccountType type) {
    return Format(R"({{"Bind": {0}, "Success": {1}, "AccountType": {2}, "Account": "tx-7", "RawRequest": "proof"}})",
                  bind ? "true" : "false", success ? "true" : "false", static_cast<int32_t>(type));
  }
  static IPlatform& Official() { return PlatformManager::CurrentPlatform(); }
  // The order as the shop sends it, waiting for its answer.
  void Buy(const std::string& goods) {
    // Both callbacks are empty because the tests read the outcome from results, which the
    // fixture's own handlers fill.
    RequestShowingRefusal(
        WhicheverScreen(), Official().OnAddPayOrder, Official().AddPayOrder(goods), [] {}, [](int32_t) {});
    Settle();
  }

  std::vector<std::string> results;
};

TEST_F(OfficialPlatformTest, AChannelSignsInOnlyWithItsAppAndItsProofGoesToTheServer) {
  EXPECT_EQ(Official().Login(AccountType::Tavix, "", ""), EC::IsNotTavixInstalled);
  EXPECT_EQ(Official().Login(AccountType::Pellor, "", ""), EC::IsNotPellorInstalled);
  EXPECT_EQ(Official().Login(AccountType::Google, "", ""), EC::InvalidArg);
  EXPECT_THAT(androidCalls, Not(Contains(testing::StartsWith("login"))));
  // A refusal is told by the return value alone; OnLogin is not raised for it.
  EXPECT_THAT(results, IsEmpty());

  androidAnswers["isTavixInstalled"] = true;
  ASSERT_EQ(Official().Login(AccountType::Tavix, "", ""), EC::Success);
  EXPECT_THAT(androidCalls, Contains("login 4 False"));
  // A failure in the app ends the attempt on the client with code 124, and nothing is sent to the
  // server.
  Tell("NotifyLogin", SignedIn(false, false, AccountType::Tavix));
  EXPECT_THAT(results, ElementsAre("login 124"));
  EXPECT_TRUE(server.Sent<LoginReqMsg>().empty());

  // The failed attempt does not block another one, and the app is asked afresh.
  Official().Login(AccountType::Tavix, "", "");
  driver.Advance(3.5);  // the guard has given up; the answer still counts
  Tell("NotifyLogin", SignedIn(false, true, AccountType::Tavix));
  const auto sent = server.LastSent<LoginReqMsg>();
  EXPECT_EQ(std::tuple(sent.AccountType, sent.Account, sent.RawRequst, sent.IsThirdGuest),
            std::tuple(AccountType::Tavix, "tx-7", "proof", false));
  server.Deliver(LoginRspMsg{.Token = "t", .RawResult = "4:tx-7", .UserId = Me});
  EXPECT_THAT(results, ElementsAre("login 124", "login 0"));
  EXPECT_EQ(auth.Account, "4:tx-7") << "the server's name is the one kept";
  EXPECT_EQ(Official().AccountName(), "");

  // Checked quietly, the account stands for the name and the card, whatever was typed.
  config.EnabledQuietAuthenticateRealName = true;
  // The typed name and number are both replaced by the account the server gave, "4:tx-7".
  EXPECT_EQ(Official().AuthenticateRealName("Ann", "110101200001010000"), EC::Success);
  const auto checked = server.LastSent<AuthenticateRealNameReqMsg>();
  EXPECT_EQ(std::tuple(checked.Name, checked.IdCard), std::tuple("4:tx-7", "4:tx-7"));

  Official().Logout();
  // The 4 is Tavix, the channel the player signed in with.
  EXPECT_THAT(androidCalls, Contains("logout 4"));
}

TEST_F(OfficialPlatformTest, BindingAsksTheAppAndRelaysTheServersAnswer) {
  SignIn();
  ASSERT_EQ(Official().BindThird(AccountType::Pellor), EC::Success);  // the app may be missing; the layer says so
  EXPECT_THAT(androidCalls, Contains("login 5 True"));
  // Because Bind is true, the failure is heard as a link result, 126, and not as a login result.
  Tell("NotifyLogin", SignedIn(true, false, AccountType::Pellor));
  EXPECT_THAT(results, ElementsAre("bind 126"));

  Official().BindThird(AccountType::Pellor);
  Tell("NotifyLogin", SignedIn(true, true, AccountType::Pellor));
  // As with sign-in, the app's success is just a proof to forward; "bind 0" comes with the
  // server's answer.
  EXPECT_EQ(server.LastSent<BindThirdReqMsg>().RawRequest, "proof");
  server.Deliver(BindThirdRspMsg{.Account = "5:tx-7", .RawResult = "5:tx-7"});
  EXPECT_THAT(results, ElementsAre("bind 126", "bind 0"));
  // Linking changes the kept identity: the account type becomes Pellor and the account the name
  // from the server.
  EXPECT_EQ(std::tuple(auth.AccountType, auth.Account), std::tuple(AccountType::Pellor, "5:tx-7"));
}

TEST_F(OfficialPlatformTest, TheChosenChannelPaysWithTheServersOrderDataAndClosingThePickerBuysNothing) {
  SignIn();
  Buy("Goods_Diamond_330");
  // The request is already waiting at this point, but for the player's choice and not for the
  // server.
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::PFBWaitingView)) << "the picker is not covered";
  driver.Click("UIPayDialogView/close");
  Settle();
  // The order is sent after a channel is chosen, so closing the picker sends none. It also ends
  // the waiting request without raising an order result.
  EXPECT_TRUE(server.Sent<AddPayOrderReqMsg>().empty());
  EXPECT_THAT(results, IsEmpty());
  EXPECT_EQ(WaitingRequests(), 0);

  // Each field of the Pellor data has its own value, so the expected call "a p n k c 9 s" would
  // expose two swapped arguments. The AliPay data has just a flag and one text.
  const struct {
    std::string Button;
    PayChannel Channel;
    std::string OrderData, PaidWith;
  } channels[] = {
      {"pellor", PayChannel::Pellor,
       R"({"appid": "a", "partnerid": "p", "prepayid": "n", "package": "k", "noncestr": "c", "timestamp": "9",)"
       R"( "sign": "s"})",
       "payByPellor a p n k c 9 s"},
      {"aliPay", PayChannel::AliPay, R"({"IsSandbox": true, "OrderInfo": "out_trade_no=n"})",
       "payByAliPay True out_trade_no=n"},
  };
  for (const auto& channel : channels) {
    SCOPED_TRACE(channel.Button);
    // Results are emptied for each channel so that the exact match below covers one purchase.
    results.clear();
    Buy("Goods_Diamond_330");
    driver.Click("UIPayDialogView/" + channel.Button);
    Settle();
    EXPECT_EQ(server.LastSent<AddPayOrderReqMsg>().PayChannel, channel.Channel);
    // The wait ends with this answer, not with the payment: no request is waiting even before the
    // app reports success.
    server.Deliver(AddPayOrderRspMsg{0, "Goods_Diamond_330", channel.OrderData, channel.Channel});
    EXPECT_THAT(androidCalls, Contains(channel.PaidWith));
    EXPECT_EQ(WaitingRequests(), 0);
    // The text "null" does not keep the payment from being reported as paid.
    Tell("NotifyPaySuccess", "null");
    EXPECT_THAT(results, ElementsAre("order 0", "paid"));
    EXPECT_THAT(toasts, Contains(Language::PaySuccess()));
  }

  // A refused order, and one for no channel, pay nothing.
  androidCalls.clear();
  // The calls of the two purchases above begin with "pay" and would fail the check below if they
  // were still recorded, hence the clearing.
  results.clear();
  Buy("Goods_Diamond_330");
  driver.Click("UIPayDialogView/pellor");
  Settle();
  server.Deliver(AddPayOrderRspMsg{EC::InvalidArg, "Goods_Diamond_330", "", PayChannel::Pellor});
  // This second answer arrives without a new purchase and still raises "order 0". With the channel
  // Undefined there is no app to pay through, so success alone starts no payment.
  server.Deliver(AddPayOrderRspMsg{0, "Goods_Diamond_330", "n", PayChannel::Undefined});
  EXPECT_THAT(androidCalls, Not(Contains(testing::StartsWith("pay"))));
  EXPECT_THAT(results, ElementsAre("order 3", "order 0"));
}

TEST_F(OfficialPlatformTest, ThePickerInvitesToThePlayerGroupWhenTheConfigurationSaysSo) {
  SignIn();
  config.TavixGroup = "80421";
  config.JoinTavixGroupUrl = "https://example.org/group";
  std::vector<std::string> opened;
  Desktop::OnOpenUrl().Add(this, [&](const std::string& url) { opened.push_back(url); });
  Buy("Goods_Diamond_330");
  // The group and its address are both set, yet no invitation shows: the control switch is needed
  // as well.
  EXPECT_FALSE(driver.Find("UIPayDialogView/m_joinTavixGroup"));
  driver.Click("UIPayDialogView/close");
  Settle();

  // The switch is added while the picker is closed, and the next purchase opens a picker that
  // takes it into account.
  config.ControlSwitches.Add("ShowJoinTavixGroupBtn", true);
  Buy("Goods_Diamond_330");
  Photograph(views::UIPayDialogView);
  EXPECT_TRUE(driver.Shows(Language::JoinTavixGroupHint("80421"), views::UIPayDialogView));
  driver.Click("UIPayDialogView/join");
  // The exact match means one click opens the configured address once.
  EXPECT_THAT(opened, ElementsAre("https://example.org/group"));
}

}  // namespace
}  // namespace client
