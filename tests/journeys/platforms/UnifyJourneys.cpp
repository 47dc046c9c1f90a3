/*
 * Checks signing in, paying and recovering from a lost connection on a platform row that uses a
 * unified SDK, played here by a fake Android layer. The client calls the fake by method name, and
 * answers return as JSON messages posted to the looper. The client reaches the server through a
 * relay that the test can cut, while the fake can keep receipts back, so a receipt can be made to
 * arrive while the connection is down.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "appcore/account/AuthController.h"
#include "appcore/live/LiveConfiguration.h"
#include "client/platform/android/AndroidNative.h"
#include "client/ui/Views.h"
#include "client/ui/text/Language.h"
#include "common/async/MessageLooper.h"
#include "journeys/support/Journey.h"
#include "models/account/PlayerStanding.h"
#include "support/network/DelayedRelay.h"
#include "support/network/StandInChannel.h"
#include "views/Login.h"
#include "views/Shop.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr, testing::Not;

// The row of the platform table of a build on the unified SDK.
constexpr int32_t UnifyRow = 21;

// The unified SDK in the phone: it signs its account in, prepares and takes payments, and hands over the channel's
// signed receipt. A receipt waits while `holdReceipts` is set, as when the phone is offline.
class UnifiedSdk : public IAndroidLayer {
 public:
  explicit UnifiedSdk(support::StandInChannel channel) : m_channel(std::move(channel)) {}

  bool holdReceipts = false;
  std::vector<std::string> secrets;  // what it handed out that no log may show

  bool HoldsReceipts() const { return !m_held.empty(); }
  void DeliverHeldReceipts() {
    // The list is emptied before the loop, so each paid order gets its receipt once and a second
    // call sends nothing.
    for (const std::string& order : std::exchange(m_held, {}))
      Tell("NotifyPaySuccess", {{"RawRequest", Receipt(order)}});
  }

 private:
  // Methods not named here are accepted silently with an empty result.
  Result Call(const std::string& method, const std::vector<Argument>& arguments) override {
    if (method == "login") {
      const std::string proof = m_channel.AccountProof(AccountType::Mobile, "sdk-1");
      secrets.push_back(m_channel.AccountSignature(AccountType::Mobile, "sdk-1"));
      Tell("NotifyLogin", {{"Success", true}, {"AccountType", 6}, {"Account", "sdk-1"}, {"RawRequest", proof}});
    }
    if (method == "addPayOrder") return std::string("sdk order");
    if (method == "pay") {
      // The sixth argument must be a string, the order number that the receipt is made for. The
      // order is queued even when receipts are not held, and is then delivered at once with any
      // still waiting.
      m_held.push_back(std::get<std::string>(arguments.at(5)));
      if (!holdReceipts) DeliverHeldReceipts();
    }
    return {};
  }

  std::string Receipt(const std::string& order) {
    std::string receipt = m_channel.Receipt(order);
    secrets.push_back(nlohmann::json::parse(receipt).at("Sign"));
    return receipt;
  }

  // The message is turned into text before posting, so the callback owns all it needs and the
  // caller's values may go.
  static void Tell(const std::string& id, nlohmann::json param) {
    const std::string message = nlohmann::json{{"Id", id}, {"Param", std::move(param)}}.dump();
    MessageLooper::Instance().Post([message] { AndroidNative::HandleMessage(message); }, "AndroidMessage");
  }

  support::StandInChannel m_channel;
  std::vector<std::string> m_held;  // order numbers paid, whose receipts are not yet handed over
};

class UnifyJourney : public support::Journey {
 protected:
  UnifyJourney() : Journey({{"Server/ChannelStandIns.json", Channel().Table()}}) {
    LiveConfiguration::Configuration().LiveConfig.PlatformId = UnifyRow;
    AndroidNative::Install(&sdk);
    // Doubled braces come out single; {0} becomes the relay's address, which puts the relay in the
    // client's path.
    Configure(Format(R"({{"EnabledGuestRegist": false, "EnabledDefaultLoginButton": false, "AgentUrls": ["{0}"]}})",
                     relay.Url()));
  }

  void TearDown() override {
    Journey::TearDown();
    AndroidNative::Install(nullptr);
    LiveConfiguration::Configuration().LiveConfig.PlatformId = 0;
    const std::string written = server.Log() + Join(log.Lines(LogType::Info), "\n") +
                                Join(log.Lines(LogType::Warning), "\n") + Join(log.Lines(LogType::Error), "\n");
    for (const std::string& secret : sdk.secrets) EXPECT_THAT(written, Not(HasSubstr(secret)));
  }

  static const support::StandInChannel& Channel() {
    static const support::StandInChannel channel{UnifyRow};
    return channel;
  }

  void BuyDiamonds() {
    Click("UIShopView/Goods_Diamond_330");
    AwaitView(views::UIShopResultView);
    Shut(views::UIShopResultView);
  }

  UnifiedSdk sdk{Channel()};
  support::DelayedRelay relay{server.Url("tcp"), 0ms};
};

TEST_F(UnifyJourney, TheSdkSignsInAndAReceiptThatCameOfflineIsConfirmedOnceBack) {
  Play();
  EXPECT_EQ(AuthController::Instance().AccountType, AccountType::Mobile);
  const int32_t diamonds = Me().Diamond();
  Open("UILobbyView/togRecommend", views::UIShopView);
  Click("UIShopView/togDiamond");
  BuyDiamonds();
  Await([&] { return Me().Diamond() == diamonds + 330; }, "the first diamonds");

  sdk.holdReceipts = true;
  Click("UIShopView/Goods_Diamond_330");
  Await([&] { return sdk.HoldsReceipts(); }, "the payment");
  // Counted before the cut, so a larger number later proves that a new connection was made.
  const int32_t connections = relay.ConnectionCount();
  relay.Sever();
  AwaitText(Language::NetworkDisconnected());
  sdk.DeliverHeldReceipts();
  // Lets the posted receipt reach the client while it is still offline, before the dialog is
  // answered and the connection returns.
  driver->Advance(1);
  Answer();
  Await([&] { return relay.ConnectionCount() > connections; }, "a new connection");
  AwaitLobby();
  // Two purchases of 330 each: a start of 100 must end at 760.
  Await([&] { return Me().Diamond() == diamonds + 660; }, "the diamonds paid offline");
  driver->Advance(3);
  EXPECT_EQ(Me().Diamond(), diamonds + 660) << "once";
}

}  // namespace
}  // namespace client
