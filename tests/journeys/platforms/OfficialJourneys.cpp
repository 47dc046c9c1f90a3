/*
 * Plays the official build's sign-in, account linking and diamond purchase against a local server,
 * with a fake phone in place of the Android layer. The client calls the phone by method name, and
 * the phone signs its answers with the channel and posts them back as messages that the client
 * handles later. One channel object supplies the server's table, the phone's signatures and the
 * key searched for in the logs, so the three agree. Each test's teardown then checks that no
 * signature or key was written to a log.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "appcore/account/AuthController.h"
#include "appcore/live/LiveConfiguration.h"
#include "client/platform/PlatformTexts.h"
#include "client/platform/android/AndroidNative.h"
#include "client/platform/login/LoginTexts.h"
#include "client/platform/pay/PayTexts.h"
#include "client/ui/Views.h"
#include "client/ui/text/Language.h"
#include "common/async/MessageLooper.h"
#include "journeys/support/Journey.h"
#include "models/account/PlayerStanding.h"
#include "network/web/HttpClient.h"
#include "support/network/StandInChannel.h"
#include "views/Login.h"
#include "views/Pay.h"
#include "views/Settings.h"
#include "views/Shop.h"

namespace client {
namespace {

using testing::HasSubstr, testing::Not;

// The official build's row of the platform table.
constexpr int32_t OfficialRow = 20;

// The phone around the client: the Tavix and Pellor apps, which sign their accounts in with the channel, and the
// payment apps, which tell the channel of a payment. The channel's stand-in is the local server, and this signs what
// the channel vouches for.
class OfficialPhone : public IAndroidLayer {
 public:
  OfficialPhone(support::StandInChannel channel, std::string paymentNoticeUrl)
      : m_channel(std::move(channel)), m_paymentNoticeUrl(std::move(paymentNoticeUrl)) {}

  // Read afresh at each call, so a test can remove an app while the client runs.
  bool hasTavix = true, hasPellor = true;
  int32_t payments = 0;
  std::vector<std::string> secrets;  // what it handed out that no log may show

 private:
  // Arguments are read by position and type: a missing one throws from at(), one of another type
  // from std::get. Methods not named here do nothing and give an empty result.
  Result Call(const std::string& method, const std::vector<Argument>& arguments) override {
    if (method == "isTavixInstalled") return hasTavix;
    if (method == "isPellorInstalled") return hasPellor;
    if (method == "login") SignIn(AccountType(std::get<int32_t>(arguments.at(0))), std::get<bool>(arguments.at(1)));
    if (method == "payByPellor") Pay(std::get<std::string>(arguments.at(2)), std::get<std::string>(arguments.at(6)));
    return {};
  }

  // An app answers later, as the Android layer's messages come.
  static void Tell(const std::string& id, nlohmann::json param) {
    // The text is built now and the lambda keeps its own copy, so nothing of the caller's needs to
    // outlive the post. Tell("NotifyPaySuccess", nullptr) posts
    // {"Id":"NotifyPaySuccess","Param":null}.
    const std::string message = nlohmann::json{{"Id", id}, {"Param", std::move(param)}}.dump();
    MessageLooper::Instance().Post([message] { AndroidNative::HandleMessage(message); }, "AndroidMessage");
  }

  void SignIn(AccountType type, bool bind) {
    const std::string account = type == AccountType::Tavix ? "tx-1001" : "pl-2002";
    const std::string proof = m_channel.AccountProof(type, account);
    secrets.push_back(nlohmann::json::parse(proof).at("Sign"));
    // The proof is JSON itself but travels as a single string, escaped inside the outer message.
    Tell("NotifyLogin", {{"Bind", bind},
                         {"Success", true},
                         {"AccountType", static_cast<int32_t>(type)},
                         {"Account", account},
                         {"RawRequest", proof}});
  }

  // The order must be the one that the channel signed; the app then tells the channel, and the client.
  void Pay(const std::string& order, const std::string& signature) {
    // A wrong signature fails the test but does not stop the payment, so later failures may stem
    // from this one.
    EXPECT_TRUE(m_channel.SignedOrder(order, signature));
    const std::string notice = m_channel.PaymentNotice(order);
    secrets.push_back(signature);
    secrets.push_back(nlohmann::json::parse(notice).at("Sign"));
    // Get waits for the server's answer, so the channel's notice has been answered before the
    // client hears of success.
    const auto answer = HttpClient::SendAsync({m_paymentNoticeUrl, notice}).Get();
    EXPECT_EQ(answer.Body, R"({"ErrorCode":0})");
    ++payments;
    Tell("NotifyPaySuccess", nullptr);
  }

  support::StandInChannel m_channel;
  std::string m_paymentNoticeUrl;
};

class OfficialJourney : public support::Journey {
 protected:
  // The base is built before the phone member, so the table must come from the static Channel()
  // and not from the phone.
  OfficialJourney() : Journey({{"Server/ChannelStandIns.json", Channel().Table()}}) {
    LiveConfiguration::Configuration().LiveConfig.PlatformId = OfficialRow;
    AndroidNative::Install(&phone);
  }

  void TearDown() override {
    Journey::TearDown();
    // The phone is a member of this fixture and the layer was given its address, so it is
    // withdrawn before the fixture goes. The platform row is set back to 0 because the
    // configuration outlives the test.
    AndroidNative::Install(nullptr);
    LiveConfiguration::Configuration().LiveConfig.PlatformId = 0;
    // Gathered after the base's teardown, so lines logged while closing are searched too.
    const std::string written = server.Log() + Join(log.Lines(LogType::Info), "\n") +
                                Join(log.Lines(LogType::Warning), "\n") + Join(log.Lines(LogType::Error), "\n");
    for (const std::string& secret : phone.secrets) EXPECT_THAT(written, Not(HasSubstr(secret)));
    EXPECT_THAT(written, Not(HasSubstr(Channel().Key)));
  }

  // Without guests, the player chooses how to sign in.
  void LaunchWithoutGuests() {
    Configure(R"({"EnabledGuestRegist": false, "EnabledDefaultLoginButton": false})");
    Launch();
    AwaitView(views::UILogin3RDView);
  }

  static const support::StandInChannel& Channel() {
    static const support::StandInChannel channel{OfficialRow};
    return channel;
  }

  OfficialPhone phone{Channel(), server.Url("https") + "/channel/paid"};
};

TEST_F(OfficialJourney, TheAccountChoiceOffersTheChannelsAndTavixEntersTheGame) {
  LaunchWithoutGuests();
  const std::string& view = views::UILogin3RDView;
  Photograph(view + "-Official");
  for (const char* offered : {"Tavix", "Pellor"}) EXPECT_TRUE(driver->Shows(offered, view)) << offered;
  EXPECT_FALSE(driver->Shows("Google", view));

  // Pellor stays on offer without its app; the click brings a toast, and the same view then serves
  // for Tavix.
  phone.hasPellor = false;
  driver->ClickText("Pellor", view);
  AwaitToast(EC::ToString(EC::IsNotPellorInstalled));

  driver->ClickText("Tavix", view);
  AwaitLobby();
  EXPECT_EQ(AuthController::Instance().AccountType, AccountType::Tavix);
  EXPECT_TRUE(AuthController::Instance().IsThirdRegist);
  EXPECT_THAT(AuthController::Instance().Account, HasSubstr("tx-1001"));
}

TEST_F(OfficialJourney, AGuestLinksPellorFromTheSettings) {
  Play();
  // The same user id after linking shows that the guest's account was kept, not exchanged for a
  // new one.
  const int32_t guest = Me().UserId();
  Open(views::UISettingView);
  driver->ClickText(Language::GetText("BindAccount"), views::UISettingView);
  AwaitView(views::UILogin3RDView);
  driver->ClickText("Pellor", views::UILogin3RDView);
  AwaitToast(Language::BindAccountSuccess());
  AwaitClosed(views::UILogin3RDView);
  const AuthController& auth = AuthController::Instance();
  EXPECT_EQ(auth.AccountType, AccountType::Pellor);
  EXPECT_FALSE(auth.IsAnyGuest());
  EXPECT_EQ(Me().UserId(), guest);
}

TEST_F(OfficialJourney, DiamondsArePaidThroughTheChosenChannelAndArriveOnce) {
  Configure(R"({"ControlSwitches": {"ShowJoinTavixGroupBtn": true}, "TavixGroup": "80421"})");
  Play();
  const int32_t diamonds = Me().Diamond();
  Open("UILobbyView/togRecommend", views::UIShopView);
  Click("UIShopView/togDiamond");
  Click("UIShopView/Goods_Diamond_330");
  AwaitView(views::UIPayDialogView);
  for (const char* offered : {"Pellor", "AliPay"}) EXPECT_TRUE(driver->Shows(offered, views::UIPayDialogView));
  EXPECT_TRUE(driver->Shows(Language::JoinTavixGroupHint("80421"), views::UIPayDialogView));
  // Closing the dialog without choosing must pay nothing, hence the count of 0 below.
  Shut(views::UIPayDialogView);
  AwaitView(views::UIShopView);
  EXPECT_EQ(phone.payments, 0);

  Click("UIShopView/Goods_Diamond_330");
  AwaitView(views::UIPayDialogView);
  Click("UIPayDialogView/pellor");
  AwaitToast(Language::PaySuccess());
  AwaitView(views::UIShopResultView);
  Await([&] { return Me().Diamond() == diamonds + 330; }, "the diamonds paid for");
  // The wait above ends as soon as the balance is right, say 430 from 100. Three more seconds let
  // a second grant show, which would make it 760.
  driver->Advance(3);
  EXPECT_EQ(Me().Diamond(), diamonds + 330) << "once";
  EXPECT_EQ(phone.payments, 1);
  Shut(views::UIShopResultView);
}

}  // namespace
}  // namespace client
