/*
 * Drives the whole client, from sign-in to quitting, on a platform row whose accounts and payments
 * go through a channel SDK played here by a fake. The fixture must select the row and install the
 * fake before Play, since signing in already calls it. The fake's answers are posted to the
 * message looper, so the listener hears them after the SDK call has returned. A payment runs from
 * the shop click to the fake, which sends the channel's notice to the server and then tells the
 * client. After each journey the logs are searched for the secrets that passed.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "appcore/account/AuthController.h"
#include "appcore/live/LiveConfiguration.h"
#include "appcore/platform/PlatformManager.h"
#include "client/platform/PlatformTexts.h"
#include "client/platform/quick/QuickSdk.h"
#include "client/ui/Views.h"
#include "client/ui/text/Language.h"
#include "common/async/MessageLooper.h"
#include "engine/app/Application.h"
#include "journeys/support/Journey.h"
#include "models/account/PlayerStanding.h"
#include "network/web/HttpClient.h"
#include "support/network/StandInChannel.h"
#include "views/Common.h"
#include "views/Shop.h"

namespace client {
namespace {

using testing::Contains, testing::HasSubstr, testing::Not;

// The row of the platform table of a build on the channel SDK.
constexpr int32_t QuickRow = 22;

// The channel SDK in the phone: it signs its accounts in with the channel, takes payments and tells the channel of
// them, hears of the player's role, and ends the game when the player leaves. It answers later, as an SDK does.
class ChannelSdk : public IQuickSdk {
 public:
  ChannelSdk(support::StandInChannel channel, std::string paymentNoticeUrl)
      : m_channel(std::move(channel)), m_paymentNoticeUrl(std::move(paymentNoticeUrl)) {}

  // Read when a payment starts, so it must be set before the click. The payment is still recorded,
  // but no notice goes to the server.
  bool failPayments = false;
  // One entry per recorded call, in order. A role report joins its kind and the role's id, so role
  // 7 entering gives "enter 7".
  std::vector<std::string> calls;
  std::vector<QuickGameRoleInfo> roles;  // as the reports gave them
  std::vector<std::string> secrets;      // what it handed out that no log may show

  void SwitchAccount(const std::string& uid) {
    // User runs now, while the capture is built, so the token is already among the secrets; only
    // the listener's call is put off.
    Tell([this, user = User(uid)] { m_listener->OnSwitchAccountSuccess(user); });
  }

 private:
  void SetListener(QuickSdkListener* listener) override { m_listener = listener; }
  void Login() override {
    calls.emplace_back("login");
    Tell([this, user = User("q-1001")] { m_listener->OnLoginSuccess(user); });
  }
  void Logout() override {
    Tell([this] { m_listener->OnLogoutSuccess(); });
  }

  void Pay(const QuickOrderInfo& order, const QuickGameRoleInfo& role) override {
    calls.emplace_back("pay");
    roles.push_back(role);
    if (failPayments) return Tell([this] { m_listener->OnPayFailed({}); });
    const std::string notice = m_channel.PaymentNotice(order.CpOrderId);
    secrets.push_back(nlohmann::json::parse(notice).at("Sign"));
    // Get waits for the server's answer, so the notice has been dealt with before the client hears
    // of success. A different answer fails the test but does not stop the callback.
    EXPECT_EQ(HttpClient::SendAsync({m_paymentNoticeUrl, notice}).Get().Body, R"({"ErrorCode":0})");
    // The order is captured by copy because the callback runs after Pay has returned, when the
    // caller's reference may be gone.
    Tell([this, order] { m_listener->OnPaySuccess({.CpOrderId = order.CpOrderId}); });
  }

  void CreateRole(const QuickGameRoleInfo& role) override { Report("create", role); }
  void EnterGame(const QuickGameRoleInfo& role) override { Report("enter", role); }
  void UpdateRole(const QuickGameRoleInfo& role) override { Report("update", role); }
  void Exit() override {
    calls.emplace_back("exit");
    Tell([this] { m_listener->OnExitSuccess(); });
  }
  // The SDK ends the process; here the application quits.
  void ExitGame() override {
    calls.emplace_back("exit game");
    Application::Quit();
  }
  int32_t ChannelType() override { return 17; }

  void Report(const std::string& what, const QuickGameRoleInfo& role) {
    calls.push_back(what + " " + role.RoleId);
    roles.push_back(role);
  }

  QuickUserInfo User(const std::string& uid) {
    const std::string token = m_channel.AccountProof(AccountType::Default, uid);
    secrets.push_back(token);
    return {.Uid = uid, .UserName = "Player " + uid, .Token = token};
  }

  static void Tell(std::function<void()> callback) { MessageLooper::Instance().Post(std::move(callback), "QuickSdk"); }

  support::StandInChannel m_channel;
  std::string m_paymentNoticeUrl;
  QuickSdkListener* m_listener = nullptr;
};

class QuickJourney : public support::Journey {
 protected:
  // Channel() is static, so it can supply the table before the base is built. The body runs once
  // the members exist, which lets it hand out the address of sdk.
  QuickJourney() : Journey({{"Server/ChannelStandIns.json", Channel().Table()}}) {
    LiveConfiguration::Configuration().LiveConfig.PlatformId = QuickRow;
    QuickSdk::Install(&sdk);
    Configure(R"({"EnabledGuestRegist": false, "EnabledDefaultLoginButton": false,
                  "ControlSwitches": {"ShowJoinTavixGroupBtn": true}, "TavixGroup": "80421",
                  "JoinTavixGroupUrl": "https://example.com/group/80421"})");
  }

  // The base tears down first, while the fake is still installed. The installed pointer and the
  // row live outside the fixture, so both are reset to keep them from the next test. The logs are
  // read last, so that what the teardown writes is searched too.
  void TearDown() override {
    Journey::TearDown();
    QuickSdk::Install(nullptr);
    LiveConfiguration::Configuration().LiveConfig.PlatformId = 0;
    const std::string written = server.Log() + Join(log.Lines(LogType::Info), "\n") +
                                Join(log.Lines(LogType::Warning), "\n") + Join(log.Lines(LogType::Error), "\n");
    for (const std::string& secret : sdk.secrets) EXPECT_THAT(written, Not(HasSubstr(secret)));
    EXPECT_THAT(written, Not(HasSubstr(Channel().Key)));
  }

  // One channel serves the table, the fake's copy and the check of the logs, so all three share
  // the same key.
  static const support::StandInChannel& Channel() {
    static const support::StandInChannel channel{QuickRow};
    return channel;
  }

  void OpenDiamonds() {
    Open("UILobbyView/togRecommend", views::UIShopView);
    Click("UIShopView/togDiamond");
  }

  ChannelSdk sdk{Channel(), server.Url("https") + "/channel/paid"};
};

TEST_F(QuickJourney, TheSdkSignsInAndAnAccountSwitchedToInItEntersAsTheOtherPlayer) {
  Play();
  const int32_t first = Me().UserId();
  EXPECT_EQ(AuthController::Instance().AccountType, AccountType::Default);
  EXPECT_EQ(PlatformManager::CurrentPlatform().AccountName(), "Player q-1001");
  EXPECT_THAT(sdk.calls, Contains("create " + std::to_string(first)));
  EXPECT_THAT(sdk.calls, Contains("enter " + std::to_string(first)));

  // Cleared so that the check for no "login" covers only what follows the switch.
  sdk.calls.clear();
  sdk.SwitchAccount("q-2002");
  Await([&] { return PlayerManager::MyPlayer() && Me().UserId() != first; }, "the other player");
  AwaitLobby();
  EXPECT_EQ(PlatformManager::CurrentPlatform().AccountName(), "Player q-2002");
  EXPECT_THAT(sdk.calls, Not(Contains("login"))) << "the switched account signs in directly";
  EXPECT_THAT(sdk.calls, Contains("create " + std::to_string(Me().UserId())));
}

TEST_F(QuickJourney, BoughtDiamondsArriveOnceAndTheRoleIsReportedWithThem) {
  Play();
  const int32_t diamonds = Me().Diamond();
  OpenDiamonds();
  Click("UIShopView/Goods_Diamond_330");
  AwaitToast(Language::PaySuccess());
  AwaitView(views::UIShopResultView);
  Await([&] { return Me().Diamond() == diamonds + 330; }, "the diamonds paid for");
  // Gives a second credit time to arrive before the balance is checked again: a start of 100 must
  // still read 430.
  driver->Advance(3);
  EXPECT_EQ(Me().Diamond(), diamonds + 330) << "once";
  EXPECT_EQ(sdk.roles.back().Balance, std::to_string(diamonds + 330));
  EXPECT_EQ(sdk.calls.back(), "update " + std::to_string(Me().UserId()));
  Shut(views::UIShopResultView);
}

// The failure ends the wait for the payment: no second error comes when the order would have run out.
TEST_F(QuickJourney, AFailedPaymentShowsOneErrorAndNoneLater) {
  Play();
  const int32_t diamonds = Me().Diamond();
  OpenDiamonds();
  sdk.failPayments = true;
  Click("UIShopView/Goods_Diamond_330");
  AwaitToast(Language::PayFailed());
  AwaitText(Language::JoinTavixGroupHintForPayError("80421"));
  Answer();
  driver->Advance(125);
  EXPECT_FALSE(driver->Find(views::UIConfirmDialogView)) << "no second pay error";
  EXPECT_EQ(Me().Diamond(), diamonds);
}

// The lobby asks first; the SDK then has the last word, and ends the game.
TEST_F(QuickJourney, QuittingFromTheLobbyGoesThroughTheSdk) {
  Play();
  Click("UILobbyView/exit");
  AwaitText(Language::ExitAppHint());
  Answer();
  Await([&] { return std::ranges::count(sdk.calls, "exit game") == 1; }, "the SDK's exit");
  // Contains compares whole entries, so "exit game" alone would not pass here: Exit must have been
  // called too.
  EXPECT_THAT(sdk.calls, Contains("exit"));
  EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace
}  // namespace client
