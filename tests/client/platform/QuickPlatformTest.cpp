/*
 * Checks the platform that hands sign-in, role reports, payment and quitting to a channel SDK.
 * RecordingSdk stands in for that SDK: calls from the game are noted, and the test answers through
 * the listener that the platform registered. Most flows therefore take two steps, a request to the
 * SDK and then its callback, with the scripted server in between for sign-in and orders. The
 * fixture gathers the platform's events in results and its hint texts in hints, so a test can
 * check their order and that nothing extra came.
 */
#include "appcore/managers/economy/PayController.h"
#include "appcore/managers/economy/ShopManager.h"
#include "client/platform/IQuickPlatform.h"
#include "client/platform/Platform.h"
#include "client/platform/PlatformTest.h"
#include "client/platform/quick/QuickSdk.h"
#include "engine/app/Application.h"
#include "models/economy/VipLevelManager.h"
#include "models/player/Player.h"
#include "models/progression/ScoreManager.h"
#include "serialisation/economy/ShopMessages.h"

namespace client {
namespace {

using testing::ElementsAre, testing::IsEmpty;

// The row of the package's platform table that a build on the channel SDK uses.
constexpr int32_t QuickRow = 22;

// The channel SDK, noting what the game asks of it; the test speaks for it through `listener`.
class RecordingSdk : public IQuickSdk {
 public:
  // Null until SetListener is called, so Sdk() may be used only after the platform has registered
  // itself.
  QuickSdkListener* listener = nullptr;
  std::vector<std::string> calls;
  std::vector<QuickGameRoleInfo> roles;  // as each report gave them
  QuickOrderInfo order;

 private:
  void SetListener(QuickSdkListener* sdkListener) override { listener = sdkListener; }
  void Login() override { calls.emplace_back("login"); }
  void Logout() override { calls.emplace_back("logout"); }
  // The role goes into the same list as those of the reports, so after a payment roles.back() is
  // the one that came with the order.
  void Pay(const QuickOrderInfo& paid, const QuickGameRoleInfo& role) override {
    calls.emplace_back("pay");
    order = paid;
    roles.push_back(role);
  }
  void CreateRole(const QuickGameRoleInfo& role) override { Report("create", role); }
  void EnterGame(const QuickGameRoleInfo& role) override { Report("enter", role); }
  void UpdateRole(const QuickGameRoleInfo& role) override { Report("update", role); }
  void Exit() override { calls.emplace_back("exit"); }
  void ExitGame() override { calls.emplace_back("exit game"); }
  int32_t ChannelType() override { return 17; }

  void Report(const std::string& what, const QuickGameRoleInfo& role) {
    calls.push_back(what + " " + role.RoleName);
    roles.push_back(role);
  }
};

class QuickPlatformTest : public PlatformTest {
 protected:
  // The base has already started the default platform. It is stopped and started again so that the
  // new PlatformId takes effect, with the SDK installed before that start. The handlers are added
  // last, because the restart changes which platform is current.
  QuickPlatformTest() {
    PayController::Instance().Start();
    ShopManager::Instance().Start();
    PlatformManager::Instance().Stop();
    QuickSdk::Install(&sdk);
    LiveController::Instance().Config.PlatformId = QuickRow;
    PlatformManager::Instance().Start();
    IPlatform& platform = Quick();
    platform.OnLogin.Add(this, [this](int32_t code) { results.push_back("login " + std::to_string(code)); });
    platform.OnPaySuccess.Add(this, [this] { results.push_back("paid"); });
    platform.OnPayFail.Add(this, [this] { results.push_back("failed"); });
    platform.OnPayCancel.Add(this, [this] { results.push_back("cancelled"); });
    HintUtility::OnShowHint.Add(this, [this](const std::string& text) { hints.push_back(text); });
  }
  // The platform stops before the SDK is taken away, since the SDK is a member of this fixture.
  // The base destructor stops PlatformManager once more, so Stop must bear a second call.
  ~QuickPlatformTest() override {
    PlatformManager::Instance().Stop();
    QuickSdk::Install(nullptr);
    LiveController::Instance().Config.PlatformId = 0;
    ShopManager::Instance().Stop();
    PayController::Instance().Stop();
  }

  static IPlatform& Quick() { return PlatformManager::CurrentPlatform(); }
  static IQuickPlatform& Roles() { return *PlatformManager::CurrentAs<IQuickPlatform>(); }
  QuickSdkListener& Sdk() { return *sdk.listener; }

  RecordingSdk sdk;
  std::vector<std::string> results;
  std::vector<std::string> hints;
};

TEST_F(QuickPlatformTest, TheSdkSignsInAndTheServerChecksItsToken) {
  EXPECT_EQ(Quick().ChannelId(), "17");
  for (const int32_t code : {Quick().AuthenticateRealName("a", "b"), Quick().BindThird(AccountType::Tavix),
                             Quick().UnbindThird(AccountType::Tavix)})
    EXPECT_EQ(code, EC::Undefined);

  // The arguments do not matter, as the SDK shows its own sign-in. Success means that the SDK was
  // asked, not that anyone is signed in.
  EXPECT_EQ(Quick().Login(AccountType::Mobile, "x", "y"), EC::Success);
  EXPECT_THAT(sdk.calls, ElementsAre("login"));
  // The failure comes from the SDK alone, with no trip to the server: listeners get code 124, and
  // the SDK's message becomes the hint.
  Sdk().OnLoginFailed({"The channel is asleep"});
  EXPECT_THAT(results, ElementsAre("login 124"));
  EXPECT_THAT(hints, ElementsAre("The channel is asleep"));

  // The SDK's uid becomes the account and its token the raw request, with no password. The user
  // name is not part of the checked request; the platform keeps it for AccountName.
  Sdk().OnLoginSuccess({.Uid = "q-1", .UserName = "Quinn", .Token = "token"});
  const auto sent = server.LastSent<LoginReqMsg>();
  EXPECT_EQ(std::tuple(sent.AccountType, sent.Account, sent.Password, sent.RawRequst, sent.IsThirdGuest),
            std::tuple(AccountType::Default, "q-1", "", "token", false));
  EXPECT_EQ(Quick().AccountName(), "Quinn");

  // Without a connection the login request cannot go out. Nobody is waiting for a return value in
  // this callback, so the failure is told through OnLogin as code 9.
  server.Drop();
  Sdk().OnLoginSuccess({.Uid = "q-1", .UserName = "Quinn", .Token = "token"});
  EXPECT_THAT(results, ElementsAre("login 124", "login 9"));
}

// The account that the player switched to in the SDK signs in once, without asking the SDK again; a request that
// cannot be sent is the caller's to show, so its code comes back.
TEST_F(QuickPlatformTest, AnAccountSwitchedToInTheSdkSignsInOnceAndDirectly) {
  SignIn();
  // A switch signs the current player out and changes the name at once, before any new login.
  Sdk().OnSwitchAccountSuccess({.Uid = "q-2", .UserName = "Rory", .Token = "other token"});
  EXPECT_FALSE(auth.IsLogined);
  EXPECT_EQ(Quick().AccountName(), "Rory");

  server.Drop();
  server.Reconnect();
  // The empty arguments are ignored; the token kept from the switch is sent.
  EXPECT_EQ(Quick().Login(AccountType::Default, "", ""), EC::Success);
  EXPECT_EQ(server.LastSent<LoginReqMsg>().RawRequst, "other token");
  EXPECT_THAT(sdk.calls, IsEmpty());
  // The kept account was used up by the call before, so this one has to ask the SDK.
  EXPECT_EQ(Quick().Login(AccountType::Default, "", ""), EC::Success);
  EXPECT_THAT(sdk.calls, ElementsAre("login"));

  Sdk().OnSwitchAccountSuccess({.Uid = "q-3", .UserName = "Sam", .Token = "third token"});
  server.Drop();
  // Here Login sends the request itself, so the failure is its return value and adds no further
  // event to results.
  EXPECT_EQ(Quick().Login(AccountType::Default, "", ""), EC::SendMsgFail);
  EXPECT_THAT(results, ElementsAre("login 9"));
  // The connection is still down, yet this succeeds: the failed attempt used up the switched
  // account, so Login merely asks the SDK and sends nothing to the server.
  EXPECT_EQ(Quick().Login(AccountType::Default, "", ""), EC::Success) << "the switched account is forgotten";
}

TEST_F(QuickPlatformTest, TheRoleIsReportedWhenItChangesAndOnlyWithAPlayer) {
  // With no player signed in there is no role to describe, so both calls must do nothing.
  Roles().ReportEnterGame();
  Roles().ReportCreateRole();
  EXPECT_THAT(sdk.calls, IsEmpty());

  auto record = New<Player>();
  record->NickName.Set("Quinn");
  record->Diamond.Set(250);
  record->CreateTimestamp.Set(1700000000);
  record->Sex.Set(Sex::Male);
  SignIn(record);
  Roles().ReportCreateRole();
  Roles().ReportEnterGame();
  // A change of coins adds no report, as the list below shows, while a new nickname does.
  player->Coin.Set(player->Coin() + 10);
  player->NickName.Set("Quill");
  EXPECT_THAT(sdk.calls, ElementsAre("create Quinn", "enter Quinn", "update Quill"));
  // The reference points into a vector that grows with each report, so it must be read before
  // anything else is reported.
  const QuickGameRoleInfo& role = sdk.roles.back();
  // Balance is the number of diamonds, and the creation time is passed on in seconds. All values
  // go as text, numbers included.
  EXPECT_EQ(std::tie(role.ServerName, role.ServerId, role.RoleId, role.Balance, role.RoleCreateTime, role.Gender,
                     role.Power, role.PartyName),
            std::tuple("Game1", "Game1", std::to_string(Me), "250", "1700000000", "Male", "0", ""));
  // Both levels are looked up in the game's own tables, so the test holds when the table values
  // change.
  EXPECT_EQ(role.VipLevel, std::to_string(VipLevelManager::Instance().GetItem(0)->Level));
  EXPECT_EQ(role.RoleLevel, std::to_string(ScoreManager::Instance().GetItem(player->MaxScore())->ScoreLevel));

  SignIn();  // another player: the first one's changes are no longer heard
  // Cleared so that what follows can be blamed on the first player's record alone.
  sdk.calls.clear();
  record->NickName.Set("Nobody");
  EXPECT_THAT(sdk.calls, IsEmpty());
}

// The SDK takes the server's order with the goods' price in whole units; its answer ends the wait for one, so no
// cancel follows later.
TEST_F(QuickPlatformTest, TheSdkPaysTheServersOrderAndItsAnswerEndsTheWait) {
  SignIn();
  ASSERT_EQ(Quick().AddPayOrder("Goods_Diamond_330"), EC::Success);
  // This SDK adds nothing of its own to the order request.
  EXPECT_EQ(server.LastSent<AddPayOrderReqMsg>().RawRequest, "");
  // An order that the server refuses must not reach the SDK, or the player could pay for nothing.
  server.Deliver(AddPayOrderRspMsg{EC::InvalidArg, "Goods_Diamond_330", "", PayChannel::Undefined});
  EXPECT_THAT(sdk.calls, IsEmpty());

  server.Deliver(AddPayOrderRspMsg{0, "Goods_Diamond_330", "order-9", PayChannel::Undefined});
  ASSERT_THAT(sdk.calls, ElementsAre("pay"));
  const QuickOrderInfo& order = sdk.order;
  // The goods' name becomes the store's id, and the amount is 1 * 4.99. The doubles are compared
  // exactly, which works because a price of 499 hundredths divided by 100.0 gives the same double
  // as the literal 4.99.
  EXPECT_EQ(std::tie(order.GoodsId, order.CpOrderId, order.Count, order.Price, order.Amount),
            std::tuple("diamonds.330", "order-9", 1, 4.99, 4.99));
  EXPECT_EQ(order.Quantifier, Language::GetText("GoodsQuantifier"));
  EXPECT_EQ(sdk.roles.back().RoleId, std::to_string(Me));

  Sdk().OnPayFailed({});
  // The timeout is in milliseconds and Advance takes seconds; the 1000.0 keeps the fraction, and
  // the extra second goes past the end. A wait still running would add "cancelled" to results.
  driver.Advance(Platform::PayCancelTimeout / 1000.0 + 1);
  EXPECT_THAT(results, ElementsAre("failed"));
  EXPECT_THAT(hints, ElementsAre(Language::GetText("PayFailed")));

  // This answer comes without a new request, so the earlier failure must not have left the
  // platform unable to take another order.
  server.Deliver(AddPayOrderRspMsg{0, "Goods_Diamond_330", "order-10", PayChannel::Undefined});
  Sdk().OnPaySuccess({});
  driver.Advance(Platform::PayCancelTimeout / 1000.0 + 1);
  EXPECT_THAT(results, ElementsAre("failed", "paid"));
}

TEST_F(QuickPlatformTest, SigningOutAndQuittingGoThroughTheSdk) {
  SignIn();
  // Set by hand, so that the check after Logout has a true value that could be lost too early.
  auth.IsLogined = true;
  Quick().Logout();
  EXPECT_TRUE(auth.IsLogined) << "until the SDK confirms";
  Sdk().OnLogoutSuccess();
  EXPECT_FALSE(auth.IsLogined);

  // Quitting takes two steps: "exit" asks the SDK, and its confirmation leads to "exit game".
  // Until then the application must not be quitting.
  Quick().Quit();
  EXPECT_FALSE(Application::IsQuitting());
  Sdk().OnExitSuccess();
  EXPECT_THAT(sdk.calls, ElementsAre("logout", "exit", "exit game"));
}

}  // namespace
}  // namespace client
