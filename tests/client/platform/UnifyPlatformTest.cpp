/*
 * Checks the platform that reaches its SDK through the Android layer. Requests show up in
 * androidCalls as text, and the SDK's callbacks are played in with Tell as JSON. The tests follow
 * a sign-in, an order that passes from SDK to server and back, and a receipt that has to outlast a
 * lost connection.
 */
#include "appcore/managers/economy/PayController.h"
#include "appcore/managers/economy/ShopManager.h"
#include "appcore/managers/social/PlayerController.h"
#include "client/platform/PlatformTest.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/economy/ShopMessages.h"

namespace client {
namespace {

using testing::Contains, testing::ElementsAre, testing::StartsWith;

// The row of the package's platform table that a build on the unified SDK uses.
constexpr int32_t UnifyRow = 21;

class UnifyPlatformTest : public PlatformTest {
 protected:
  // The platform is restarted so that the new PlatformId takes effect. The Android layer is
  // installed after that, so nothing the start may ask of Android gets into androidCalls.
  UnifyPlatformTest() {
    PayController::Instance().Start();
    ShopManager::Instance().Start();
    PlatformManager::Instance().Stop();
    LiveController::Instance().Config.PlatformId = UnifyRow;
    PlatformManager::Instance().Start();
    RunOnAndroid();
    IPlatform& platform = Unify();
    platform.OnLogin.Add(this, [this](int32_t code) { results.push_back("login " + std::to_string(code)); });
    platform.OnConfirmPayOrder.Add(
        this, [this](int32_t code, PayChannel) { results.push_back("confirm " + std::to_string(code)); });
    platform.OnPaySuccess.Add(this, [this] { results.push_back("paid"); });
  }
  ~UnifyPlatformTest() override {
    LiveController::Instance().Config.PlatformId = 0;
    ShopManager::Instance().Stop();
    PayController::Instance().Stop();
  }

  static IPlatform& Unify() { return PlatformManager::CurrentPlatform(); }
  std::vector<std::string> results;
};

TEST_F(UnifyPlatformTest, TheSdkSignsInAndPaysWithWhatTheServerGave) {
  EXPECT_EQ(Unify().Login(AccountType::Mobile, "x", "y"), EC::Success);
  // The account type is passed as its number, 6 for Mobile; name and password are left out.
  EXPECT_THAT(androidCalls, ElementsAre("login 6"));
  for (const int32_t code : {Unify().AuthenticateRealName("a", "b"), Unify().BindThird(AccountType::Tavix),
                             Unify().UnbindThird(AccountType::Tavix)})
    EXPECT_EQ(code, EC::InvalidOperation);
  // The three refused operations above never reached Android.
  EXPECT_EQ(androidCalls.size(), 1u);
  // The failure is told at once as 124. The success goes to the server first with the SDK's proof,
  // which is why results holds a single entry.
  Tell("NotifyLogin", R"({"Success": false, "AccountType": 6})");
  Tell("NotifyLogin", R"({"Success": true, "AccountType": 6, "Account": "m-1", "RawRequest": "proof"})");
  EXPECT_EQ(server.LastSent<LoginReqMsg>().RawRequst, "proof");
  EXPECT_THAT(results, ElementsAre("login 124"));

  SignIn();
  // Must be set before AddPayOrder, which asks Android for this text and puts it into the server
  // request.
  androidAnswers["addPayOrder"] = std::string("sdk order");
  ASSERT_EQ(Unify().AddPayOrder("Goods_Diamond_330"), EC::Success);
  EXPECT_EQ(server.LastSent<AddPayOrderReqMsg>().RawRequest, "sdk order");
  server.Deliver(AddPayOrderRspMsg{EC::InvalidArg, "Goods_Diamond_330", "", PayChannel::Undefined});
  EXPECT_THAT(androidCalls, Not(Contains(StartsWith("pay "))));
  server.Deliver(AddPayOrderRspMsg{0, "Goods_Diamond_330", "number", PayChannel::Undefined});
  // The price goes out as 499, in hundredths, and the server's order number comes last. Contains
  // is used because other calls are in the list as well.
  EXPECT_THAT(androidCalls, Contains("pay diamonds.330 False Goods_Diamond_330 330 Diamonds 499 number"));
}

// The player has paid: a receipt that cannot be sent is kept, and confirmed once, when the player is back.
TEST_F(UnifyPlatformTest, AReceiptThatCouldNotBeSentIsConfirmedOnceThePlayerIsBack) {
  SignIn();
  server.Drop();
  Tell("NotifyPaySuccess", R"({"RawRequest": "receipt"})");
  // The player is told "paid" even though the confirmation failed with 9, because the money has
  // already been spent.
  EXPECT_THAT(results, ElementsAre("confirm 9", "paid"));
  EXPECT_TRUE(server.Sent<ConfirmPayOrderReqMsg>().empty());

  server.Reconnect();
  // The player enters twice before the server answers. The receipt must go out with the first
  // entry and not again with the second, or one payment would be confirmed twice.
  for (int entries = 0; entries < 2; ++entries) server.Deliver(EnterGameRspMsg{.Player = player});
  ASSERT_EQ(server.Sent<ConfirmPayOrderReqMsg>().size(), 1u);
  EXPECT_EQ(server.LastSent<ConfirmPayOrderReqMsg>().RawRequest, "receipt");
  server.Deliver(ConfirmPayOrderRspMsg{});
  EXPECT_THAT(results, ElementsAre("confirm 9", "paid", "confirm 0"));
}

}  // namespace
}  // namespace client
