/*
 * Runs the platform selected by the Apple row against a fake iOS layer and a scripted server,
 * checking sign-in, payment and device services. The fixture is itself that layer: what the client
 * asks of iOS arrives in Call and is kept as text in iosCalls, while iosAnswers decides what comes
 * back. Notify plays the other direction, handing in a message as if iOS had sent it. Platform
 * events land as short strings in results, so a test can compare content and order together.
 */
#include "appcore/managers/economy/PayController.h"
#include "appcore/managers/economy/ShopManager.h"
#include "client/platform/Platform.h"
#include "client/platform/PlatformTest.h"
#include "client/platform/ads/AdHelper.h"
#include "client/platform/device/ImageSaver.h"
#include "client/platform/device/PicturePicker.h"
#include "client/platform/device/Sharer.h"
#include "client/platform/ios/IOSNative.h"
#include "client/ui/views/LobbyScene.h"
#include "common/bytes/TextCodes.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/economy/ShopMessages.h"
#include "views/Common.h"

namespace client {
namespace {

using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::Not, testing::SizeIs, testing::StartsWith;

// The row of the package's platform table that the iOS build uses.
constexpr int32_t AppleRow = 23;

// IIOSLayer is a private base, so tests cannot call the layer directly; the conversion to it still
// works inside this class, where the constructor passes itself to Install.
class AppleTest : public PlatformTest, private IIOSLayer {
 protected:
  AppleTest() {
    PayController::Instance().Start();
    ShopManager::Instance().Start();
    // The manager is stopped while the layer and the table row change, and started again
    // afterwards, so the platform that comes up is the one AppleRow selects.
    PlatformManager::Instance().Stop();
    IOSNative::Install(this);
    LiveController::Instance().Config.PlatformId = AppleRow;
    PlatformManager::Instance().Start();
    // The handlers are added after Start because they belong to the platform object that is
    // current from then on.
    IPlatform& platform = Apple();
    platform.OnLogin.Add(this, [this](int32_t code) { results.push_back("login " + std::to_string(code)); });
    platform.OnBindThird.Add(this, [this](int32_t code) { results.push_back("bind " + std::to_string(code)); });
    platform.OnConfirmPayOrder.Add(
        this, [this](int32_t code, PayChannel) { results.push_back("confirm " + std::to_string(code)); });
    platform.OnPaySuccess.Add(this, [this] { results.push_back("paid"); });
    platform.OnPayFail.Add(this, [this] { results.push_back("failed"); });
    platform.OnPayCancel.Add(this, [this] { results.push_back("cancelled"); });
    HintUtility::OnShowHint.Add(this, [this](const std::string& text) { hints.push_back(text); });
    // Receipts are held back while this flag is false, so tests begin with the lobby ready; the
    // receipt test turns it off itself.
    LobbyScene::IsInited = true;
  }
  ~AppleTest() override {
    LobbyScene::IsInited = false;
    // The platform stops while the layer is still installed. The layer pointer is then cleared, as
    // it points to this object, which is about to go away.
    PlatformManager::Instance().Stop();
    IOSNative::Install(nullptr);
    LiveController::Instance().Config.PlatformId = 0;
    ShopManager::Instance().Stop();
    PayController::Instance().Stop();
  }

  static IPlatform& Apple() { return PlatformManager::CurrentPlatform(); }
  static void Notify(std::string_view name, const std::string& text = "") { IOSNative::HandleMessage(name, text); }
  // Doubled braces are literal braces to Format. With false, true and Tavix the text reads Bind
  // false, Success true, AccountType 4.
  static std::string SignedIn(bool bind, bool success, AccountType type) {
    return Format(R"({{"Bind": {0}, "Success": {1}, "AccountType": {2}, "Account": "tx-7", "RawRequest": "proof"}})",
                  bind ? "true" : "false", success ? "true" : "false", static_cast<int32_t>(type));
  }
  void Pay(const std::string& order) {
    // A failing ASSERT leaves just this helper, not the test that called it.
    ASSERT_EQ(Apple().AddPayOrder("Goods_Diamond_330"), EC::Success);
    // The channel is Undefined, yet the Apple platform goes on to pay: the call to iOS names a
    // product and carries no channel.
    server.Deliver(AddPayOrderRspMsg{0, "Goods_Diamond_330", order, PayChannel::Undefined});
  }

  std::vector<std::string> iosCalls;
  std::map<std::string, IIOSLayer::Result> iosAnswers;  // by method; none answers nothing
  std::vector<std::string> results;
  std::vector<std::string> hints;

 private:
  IIOSLayer::Result Call(const std::string& method, const std::vector<IIOSLayer::Argument>& arguments) override {
    std::string& call = iosCalls.emplace_back(method);
    // Arguments are joined to the method name with single spaces, so a login with 4 and false is
    // recorded as "login 4 False".
    for (const IIOSLayer::Argument& argument : arguments)
      std::visit([&](const auto& value) { call += ' ' + ToText(value); }, argument);
    const auto answer = iosAnswers.find(method);
    return answer == iosAnswers.end() ? IIOSLayer::Result() : answer->second;
  }
};

TEST_F(AppleTest, AChannelSignsInOnlyWithItsAppAndAFailedLinkIsReported) {
  EXPECT_EQ(Apple().Login(AccountType::Tavix, "", ""), EC::IsNotTavixInstalled);
  EXPECT_EQ(Apple().Login(AccountType::Pellor, "", ""), EC::IsNotPellorInstalled);
  EXPECT_EQ(Apple().Login(AccountType::Google, "", ""), EC::InvalidArg);
  // The list need not be empty, since asking whether an app is installed passes through Call and
  // is recorded too.
  EXPECT_THAT(iosCalls, Not(Contains(StartsWith("login"))));

  iosAnswers["isTavixInstalled"] = true;
  ASSERT_EQ(Apple().Login(AccountType::Tavix, "", ""), EC::Success);
  EXPECT_THAT(iosCalls, Contains("login 4 False"));
  // Success from iOS does not finish the sign-in. It makes the client send the proof to the
  // server, whose answer then raises "login 0".
  Notify("NotifyLogin", SignedIn(false, true, AccountType::Tavix));
  const auto sent = server.LastSent<LoginReqMsg>();
  EXPECT_EQ(std::tuple(sent.AccountType, sent.Account, sent.RawRequst),
            std::tuple(AccountType::Tavix, "tx-7", "proof"));
  server.Deliver(LoginRspMsg{.Token = "t", .RawResult = "4:tx-7", .UserId = Me});
  EXPECT_EQ(auth.Account, "4:tx-7") << "the server's name is the one kept";
  EXPECT_EQ(Apple().AccountName(), "");

  // Linking starts although no answer says Pellor is installed, whereas Login refused the same
  // channel above.
  EXPECT_EQ(Apple().BindThird(AccountType::Pellor), EC::Success);
  EXPECT_THAT(iosCalls, Contains("login 5 True"));
  // The Bind field decides which event hears of the failure: here it is "bind 126", not a login
  // result. The unreadable record after it adds no result.
  Notify("NotifyLogin", SignedIn(true, false, AccountType::Pellor));
  Notify("NotifyLogin", "not a record");
  EXPECT_THAT(results, ElementsAre("login 0", "bind 126"));
  EXPECT_EQ(Apple().UnbindThird(AccountType::Pellor), EC::InvalidOperation);
  log.TakeErrors();
}

// The player has paid: a receipt is confirmed once, also when it came before the lobby had started or while the
// connection was down; a failure ends the wait for the payment, so no cancel follows.
TEST_F(AppleTest, EveryReceiptIsConfirmedOnceAndAFailureEndsTheWait) {
  LobbyScene::IsInited = false;
  SignIn();
  Pay("launch order");
  EXPECT_THAT(iosCalls, Contains("pay diamonds.330"));
  Notify("NotifyPaySuccess", "launch receipt");
  EXPECT_THAT(results, ElementsAre("paid"));
  // The player hears of the payment at once, but the receipt waits on the client because the lobby
  // has not started.
  EXPECT_TRUE(server.Sent<ConfirmPayOrderReqMsg>().empty());

  LobbyScene::IsInited = true;
  // Entering twice proves that a receipt is dropped from the waiting ones once sent; otherwise the
  // second entry would send it again.
  for (int entries = 0; entries < 2; ++entries) server.Deliver(EnterGameRspMsg{.Player = player});
  ASSERT_THAT(server.Sent<ConfirmPayOrderReqMsg>(), SizeIs(1));
  EXPECT_EQ(server.LastSent<ConfirmPayOrderReqMsg>().RawRequest, "launch receipt");

  server.Drop();
  Notify("NotifyPaySuccess", "offline receipt");
  // With the connection down the confirmation fails first, with code 9, and "paid" still follows.
  // The receipt is kept for the next entry.
  EXPECT_THAT(results, ElementsAre("paid", "confirm 9", "paid"));
  server.Reconnect();
  server.Deliver(EnterGameRspMsg{.Player = player});
  EXPECT_EQ(server.LastSent<ConfirmPayOrderReqMsg>().RawRequest, "offline receipt");
  // The count covers the whole test: one launch receipt and one offline receipt, neither repeated.
  EXPECT_THAT(server.Sent<ConfirmPayOrderReqMsg>(), SizeIs(2));

  Pay("failing order");
  Notify("NotifyPayFail");
  // The timeout is divided by 1000 for the driver's clock, and the extra 1 goes past its end, so a
  // wait still running would add "cancelled" to results.
  driver.Advance(Platform::PayCancelTimeout / 1000.0 + 1);
  EXPECT_THAT(results, ElementsAre("paid", "confirm 9", "paid", "failed"));
  EXPECT_THAT(hints, ElementsAre(Language::GetText("PayFailed")));
}

// Pictures are saved, picked and shared through the iOS layer, whose ad service makes no ads.
TEST_F(AppleTest, TheDeviceServicesGoThroughTheIOSLayer) {
  // One list collects the outcomes of all the services, so the final comparison also fixes their
  // order.
  std::vector<std::string> heard;
  ImageSaver::Instance().OnSave.Add(this, [&](bool saved) { heard.push_back(saved ? "saved" : "not saved"); });
  PicturePicker& picker = PicturePicker::Instance();
  picker.OnReadIPictureBytesEvent.Add(
      this, [&](bool read, const Bytes& bytes) { heard.push_back(Format("picked {0} {1}", read, bytes.size())); });
  picker.OnCancelEvent.Add(this, [&] { heard.emplace_back("not picked"); });
  Sharer::Instance().OnShare.Add(this, [&](bool shared, const std::string& context) {
    heard.push_back(Format("shared {0} {1}", shared, context));
  });

  ImageSaver::Instance().Save("/pictures/a.jpg", ImageMimeTypes::Jpeg);
  EXPECT_THAT(heard, IsEmpty()) << "iOS tells the outcome";
  // Both outcomes are told after a single Save; each notification is passed on as it comes.
  Notify("NotifySaveImageFail");
  Notify("NotifySaveImageSuccess");
  picker.PickPicture();
  // The picture travels as Base64 text: bytes 1, 2, 3 become "AQID" and are heard as "picked True
  // 3". Text that does not decode is heard as "picked False 0".
  Notify("NotifyTakePhotoSuccess", Base64::Encode(Bytes{1, 2, 3}));
  Notify("NotifyTakePhotoSuccess", "this is no picture!");
  Notify("NotifyTakePhotoCancel");
  // Sharing reports success without any notification from iOS, unlike saving and picking.
  Sharer::Instance().Share("/pictures/a.jpg", "Look", "Mission_Share");
  AdHelper::Show(AdType::RewardVideo, AdPosIds::RewardVideoAdPosId, AdRemark::OpenBox,
                 [&](AdEvent event) { heard.push_back(EnumName(event)); });

  EXPECT_THAT(heard, ElementsAre("not saved", "saved", "picked True 3", "picked False 0", "not picked",
                                 "shared True Mission_Share", "Fail"));
  // The match is exact, so it also shows that the ad request never reached the iOS layer.
  EXPECT_THAT(iosCalls, ElementsAre("saveImage /pictures/a.jpg image/jpeg", "takePhoto",
                                    "share /pictures/a.jpg Look Mission_Share"));
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
  // Pending interface work is finished first, so a late toast or waiting view would be seen by the
  // checks below.
  Settle();
  EXPECT_THAT(toasts, IsEmpty());
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::PFBWaitingView));
}

}  // namespace
}  // namespace client
