#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "appcore/account/AuthController.h"
#include "appcore/live/LiveConfiguration.h"
#include "appcore/managers/economy/PayController.h"
#include "client/platform/PlatformTexts.h"
#include "client/platform/ios/IOSNative.h"
#include "client/platform/login/LoginTexts.h"
#include "client/screens/share/UICropScreenView.h"
#include "client/ui/Views.h"
#include "client/ui/text/Language.h"
#include "client/ui/views/LobbyScene.h"
#include "common/async/MessageLooper.h"
#include "common/bytes/TextCodes.h"
#include "common/util/Files.h"
#include "engine/services/Picture.h"
#include "journeys/support/Journey.h"
#include "models/account/PlayerStanding.h"
#include "models/progression/Mission.h"
#include "support/network/StandInChannel.h"
#include "views/Award.h"
#include "views/Login.h"
#include "views/PlayerSpace.h"
#include "views/Settings.h"
#include "views/Share.h"
#include "views/Shop.h"

namespace client {
namespace {

using testing::Contains, testing::HasSubstr, testing::Not;

// The iOS build's row of the platform table.
constexpr int32_t AppleRow = 23;

// The phone around the client: the Tavix and Pellor apps, which sign their accounts in with the channel, the store,
// which hands over a receipt the channel signs, and the photo library. A receipt waits while `holdReceipts` is set, as
// a store's does until the app next starts.
class ApplePhone : public IIOSLayer {
 public:
  explicit ApplePhone(support::StandInChannel channel) : m_channel(std::move(channel)) {}

  bool holdReceipts = false;
  std::vector<std::string> calls;
  std::vector<std::string> secrets;  // what it handed out that no log may show
  Bytes photo;                       // what the library gives

  // The store is told of the order that the server made, as the app's own code tells it.
  void FollowOrders() {
    m_hooks.Add(PayController::Instance().OnAddPayOrder, &m_hooks,
                [this](int32_t code, const std::string&, const std::string& order, PayChannel) {
                  if (code == EC::Success) m_order = order;
                });
  }
  bool HoldsReceipts() const { return !m_held.empty(); }
  void DeliverHeldReceipts() {
    for (const std::string& receipt : std::exchange(m_held, {})) IOSNative::HandleMessage("NotifyPaySuccess", receipt);
  }

 private:
  Result Call(const std::string& method, const std::vector<Argument>& arguments) override {
    calls.push_back(method);
    if (method == "isTavixInstalled" || method == "isPellorInstalled") return true;
    if (method == "login") SignIn(AccountType(std::get<int32_t>(arguments.at(0))), std::get<bool>(arguments.at(1)));
    if (method == "pay") Pay();
    if (method == "saveImage") Tell("NotifySaveImageSuccess", "");
    if (method == "takePhoto") Tell("NotifyTakePhotoSuccess", Base64::Encode(photo));
    return {};
  }

  static void Tell(const std::string& name, std::string text) {
    MessageLooper::Instance().Post([name, text] { IOSNative::HandleMessage(name, text); }, "IOSMessage");
  }

  void SignIn(AccountType type, bool bind) {
    const std::string account = type == AccountType::Tavix ? "tx-3003" : "pl-4004";
    const std::string proof = m_channel.AccountProof(type, account);
    secrets.push_back(nlohmann::json::parse(proof).at("Sign"));
    Tell("NotifyLogin", nlohmann::json{{"Bind", bind},
                                       {"Success", true},
                                       {"AccountType", static_cast<int32_t>(type)},
                                       {"Account", account},
                                       {"RawRequest", proof}}
                            .dump());
  }

  // The store pays later, when the order's answer has gone round.
  void Pay() {
    MessageLooper::Instance().Post(
        [this] {
          const std::string receipt = m_channel.Receipt(m_order);
          secrets.push_back(nlohmann::json::parse(receipt).at("Sign"));
          m_held.push_back(receipt);
          if (!holdReceipts) DeliverHeldReceipts();
        },
        "StorePayment");
  }

  support::StandInChannel m_channel;
  Subscriptions m_hooks;
  std::string m_order;
  std::vector<std::string> m_held;
};

class AppleJourney : public support::Journey {
 protected:
  AppleJourney() : Journey({{"Server/ChannelStandIns.json", Channel().Table()}}) {
    LiveConfiguration::Configuration().LiveConfig.PlatformId = AppleRow;
    IOSNative::Install(&phone);
  }

  void TearDown() override {
    Journey::TearDown();
    IOSNative::Install(nullptr);
    LiveConfiguration::Configuration().LiveConfig.PlatformId = 0;
    const std::string written = server.Log() + Join(log.Lines(LogType::Info), "\n") +
                                Join(log.Lines(LogType::Warning), "\n") + Join(log.Lines(LogType::Error), "\n");
    for (const std::string& secret : phone.secrets) EXPECT_THAT(written, Not(HasSubstr(secret)));
    EXPECT_THAT(written, Not(HasSubstr(Channel().Key)));
  }

  static const support::StandInChannel& Channel() {
    static const support::StandInChannel channel{AppleRow};
    return channel;
  }

  ApplePhone phone{Channel()};
};

// A guest of the game's own accounts links Pellor from the settings.
TEST_F(AppleJourney, AnOwnAccountLinksAChannel) {
  Play();
  EXPECT_EQ(AuthController::Instance().AccountType, AccountType::Default);
  const int32_t guest = Me().UserId();
  Open(views::UISettingView);
  driver->ClickText(Language::GetText("BindAccount"), views::UISettingView);
  AwaitView(views::UILogin3RDView);
  Photograph(std::string(views::UILogin3RDView) + "-Apple");
  driver->ClickText("Pellor", views::UILogin3RDView);
  AwaitToast(Language::BindAccountSuccess());
  AwaitClosed(views::UILogin3RDView);
  EXPECT_EQ(AuthController::Instance().AccountType, AccountType::Pellor);
  EXPECT_EQ(Me().UserId(), guest);
}

// Without guests, the player chooses a channel.
TEST_F(AppleJourney, TavixSignsInThroughThePhone) {
  Configure(R"({"EnabledGuestRegist": false, "EnabledDefaultLoginButton": false})");
  Launch();
  AwaitView(views::UILogin3RDView);
  driver->ClickText("Tavix", views::UILogin3RDView);
  AwaitLobby();
  EXPECT_EQ(AuthController::Instance().AccountType, AccountType::Tavix);
  EXPECT_TRUE(AuthController::Instance().IsThirdRegist);
  EXPECT_THAT(AuthController::Instance().Account, HasSubstr("tx-3003"));
}

// The store's receipt is confirmed with the server; one that the store hands over as the app starts, before the
// lobby, is confirmed once the player is in.
TEST_F(AppleJourney, DiamondsBoughtInTheStoreArriveOnceAlsoWhenTheReceiptComesAtLaunch) {
  Play();
  phone.FollowOrders();
  const int32_t diamonds = Me().Diamond();
  Open("UILobbyView/togRecommend", views::UIShopView);
  Click("UIShopView/togDiamond");
  Click("UIShopView/Goods_Diamond_330");
  AwaitView(views::UIShopResultView);
  Await([&] { return Me().Diamond() == diamonds + 330; }, "the diamonds paid for");
  Shut(views::UIShopResultView);

  phone.holdReceipts = true;
  Click("UIShopView/Goods_Diamond_330");
  Await([&] { return phone.HoldsReceipts(); }, "the payment");
  Exit();

  Launch();
  ASSERT_FALSE(LobbyScene::IsInited) << "the lobby has not started yet";
  phone.DeliverHeldReceipts();
  AwaitLobby();
  Await([&] { return Me().Diamond() == diamonds + 660; }, "the diamonds paid before the launch");
  driver->Advance(3);
  EXPECT_EQ(Me().Diamond(), diamonds + 660) << "once";
}

TEST_F(AppleJourney, PicturesAreSavedSharedAndPickedThroughThePhone) {
  Play();
  UICropScreenView::ShowCropScreenView("Look at this", "ShareActivityMission1");
  AwaitView(views::UICropScreenView);
  AwaitNode("UICropScreenView/m_pnlPreview");
  Click("UICropScreenView/save");
  AwaitToast("Saved");
  const auto& mission = *Me().MissionRecords.GetValue("ShareActivityMission1");
  Click("UICropScreenView/share");
  Await([&] { return mission.State() == MissionState::Taken; }, "the share mission's award");
  // The share's award is taken at once, and shown over the crop view.
  AwaitView(views::UIAwardView);
  Click("UIAwardView/m_buttonText");
  AwaitClosed(views::UIAwardView);
  Shut(views::UICropScreenView);

  const auto picture = Picture::FromPixels(320, 240, [](int x, int) { return Color{0.3f, x / 320.0f, 0.6f, 1}; });
  phone.photo = picture.EncodeJpeg();
  Open("UILobbyView/myHead", views::UIPlayerSpaceView);
  Click("UIPlayerSpaceView/togPhoto");
  Click("UIPlayerSpaceView/m_btnAdd");
  Await([] { return Me().Photos.Count() == 1; }, "the photo to be added");
  EXPECT_THAT(phone.calls, Contains("saveImage"));
  EXPECT_THAT(phone.calls, Contains("share"));
  EXPECT_THAT(phone.calls, Contains("takePhoto"));
}

}  // namespace
}  // namespace client
