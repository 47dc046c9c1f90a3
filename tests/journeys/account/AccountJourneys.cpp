#include <algorithm>

#include "appcore/account/AuthController.h"
#include "appcore/live/LiveController.h"
#include "appcore/managers/social/PlayerController.h"
#include "client/platform/login/LoginTexts.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/text/Language.h"
#include "common/core/Format.h"
#include "common/crypto/Hash.h"
#include "journeys/support/Journey.h"
#include "models/account/PlayerStanding.h"
#include "serialisation/account/SignInMessages.h"
#include "support/network/ProtocolClient.h"
#include "views/Login.h"
#include "views/Settings.h"

namespace client {
namespace {

class AccountJourney : public support::Journey {
 protected:
  explicit AccountJourney(const std::map<std::string, std::string>& overrides = {}) : Journey(overrides) {}

  // A guest is asked first.
  void SignOut() {
    Open(views::UISettingView);
    const bool isGuest = AuthController::Instance().IsAnyGuest();
    Click("UISettingView/logout");
    if (isGuest) Answer();
    AwaitNode("_phoneLoginPnl");
  }

  void SignIn(std::string_view name, std::string_view password) {
    Type("_phoneLoginPnl/_phone", name);
    Type("_phoneLoginPnl/_password", password);
    Click("signIn");
  }

  int32_t AwaitPlayer() {
    AwaitClosed(views::UILoginView);
    AwaitLobby();
    return Me().UserId();
  }
};

TEST_F(AccountJourney, SignOutRegisterAndSignInAgain) {
  Play();
  const int32_t guest = Me().UserId();
  SignOut();
  Click("toRegister");
  Type("_phoneRegisterPnl/_phone", "annabelle");
  for (const char* field : {"_password", "_confirmPwd"}) Type(field, "two turns");
  Click("submit");
  const int32_t ann = AwaitPlayer();
  EXPECT_NE(ann, guest);

  SignOut();
  SignIn("annabelle", "three turns");
  AwaitToast(EC::ToString(EC::AccountOrPasswordError));
  driver->Advance(1);  // the view opens anew
  EXPECT_EQ(std::ranges::count(toasts, EC::ToString(EC::AccountOrPasswordError)), 1);
  EXPECT_FALSE(IsCovered());
  SignIn("annabelle", "two turns");
  EXPECT_EQ(AwaitPlayer(), ann);

  SignOut();
  Click("_guestLoginBtn");
  EXPECT_EQ(AwaitPlayer(), guest);
}

TEST_F(AccountJourney, AGuestWhoLinksAPhoneKeepsTheirPlayer) {
  Play();
  const int32_t guest = Me().UserId();
  Open(views::UISettingView);
  driver->ClickText(Language::GetText("BindAccount"));
  Type("UIBindPhoneNumberView/_phone", "13800138000");
  Click("getCode");
  AwaitToast(Language::SMSAuthCodeSent());
  Type("_authcode", server.LastSmsCode());
  for (const char* field : {"_password", "_confirmPwd"}) Type(field, "two turns");
  Click("submit");
  AwaitClosed(views::UIBindPhoneNumberView);
  EXPECT_FALSE(AuthController::Instance().IsGuest);

  SignOut();
  SignIn("13800138000", "two turns");
  EXPECT_EQ(AwaitPlayer(), guest);
}

// A failed request for the configuration is asked again later, and a connection asks for it too: both answers may come
// on one connection while the new guest's registration is still on its way.
TEST_F(AccountJourney, AFirstStartWhoseConfigurationComesTwiceSignsInOnce) {
  int signIns = 0, connections = 0;
  bool askedAgain = false;
  LiveController::Instance().OnRequestSuccess.Add(this, [&] {
    if (NetClientServiceManager::Instance().Connected() && !std::exchange(askedAgain, true))
      LiveController::Instance().Request();
  });
  AuthController::Instance().OnLogin.Add(this, [&] { ++signIns; });
  NetClientServiceManager::Instance().OnConnected.Add(this, [&] { ++connections; });
  Play();
  EXPECT_TRUE(askedAgain);
  EXPECT_EQ(signIns, 1);
  EXPECT_EQ(connections, 1);
  EXPECT_THAT(toasts, testing::IsEmpty());
}

// The account's player was made by a creation whose answer another waiter took: the start's own creation is refused
// for it, and goes on into the game all the same, without a word.
TEST_F(AccountJourney, ACreationRefusedForTheAccountsOwnPlayerGoesOnIntoTheGame) {
  PlayerController& players = PlayerController::Instance();
  bool madeAhead = false;
  players.OnEnterGame.Add(this, [&](int32_t errorCode) {
    if (errorCode != EC::Success || PlayerManager::MyPlayer() || std::exchange(madeAhead, true)) return;
    Request(WhicheverScreen(), players.OnCreatePlayer, players.CreatePlayer("Ahead"), [] {});
  });
  int connections = 0;
  NetClientServiceManager::Instance().OnConnected.Add(this, [&] { ++connections; });
  Play();
  EXPECT_TRUE(madeAhead);
  EXPECT_EQ(Me().NickName(), "Ahead");
  EXPECT_EQ(connections, 1);
  EXPECT_THAT(toasts, testing::IsEmpty());
}

// The strangers' delay runs for the whole journey, and the number gets a code whenever it is asked.
class KeptOutJourney : public AccountJourney {
 protected:
  KeptOutJourney()
      : AccountJourney({{"Server/AccountTuning.json",
                         R"({"SmsCodeInterval": 0, "FreeSignInFailures": 2, "FirstSignInDelay": 600000})"}}) {}

  int32_t Guess(int32_t n) {
    return support::ProtocolClient(server)
        .Ask<LoginRspMsg>(LoginReqMsg{
            .Account = Phone, .Password = Format("guess-{0}", n), .Device = Format("strangers-device-{0}", n)})
        .ErrorCode;
  }

  const std::string Phone = "86_13800138000";
};

// A stranger who guessed a phone account's password once kept its owner out on a device new to the account, told only
// that the game was busy, and still after he had reset his password with the number's code there. The sign-in screen
// says what holds him back and the ways in, and the reset lets him in at once as the stranger goes on.
TEST_F(KeptOutJourney, AnOwnerKeptOutByAStrangerIsToldWhyAndResetsHisWayIn) {
  Play();
  {
    support::ProtocolClient elsewhere(server);
    elsewhere.Ask<SendSmsAuthCodeRspMsg>(SendSmsAuthCodeReqMsg{"86", "13800138000"});
    ASSERT_EQ(elsewhere
                  .Ask<RegistRspMsg>(RegistReqMsg{
                      .Account = Phone, .Password = Hash::Md5("two turns"), .AuthCode = server.LastSmsCode()})
                  .ErrorCode,
              EC::Success);
  }
  for (int32_t n = 0; n < 2; ++n) ASSERT_EQ(Guess(n), EC::AccountOrPasswordError);
  SignOut();
  SignIn("13800138000", "two turns");
  AwaitToast(EC::ToString(EC::LoginBlock));
  Photograph("UILoginView-kept-out");
  driver->Advance(1);  // the view opens anew
  EXPECT_FALSE(IsCovered());
  EXPECT_TRUE(NetClientServiceManager::Instance().Connected()) << "not a lost connection";

  Click("toReset");
  Type("_forgetPwdPnl/_phone", "13800138000");
  Click("_forgetPwdPnl/getCode");
  AwaitToast(Language::SMSAuthCodeSent());
  Type("_forgetPwdPnl/_authcode", server.LastSmsCode());
  for (const char* field : {"_forgetPwdPnl/_password", "_forgetPwdPnl/_confirmPwd"}) Type(field, "three turns");
  Click("_forgetPwdPnl/submit");
  AwaitToast(Language::ModifyPasswordSuccess());
  AwaitPlayer();
  EXPECT_EQ(Guess(2), EC::LoginBlock) << "the stranger still waits";
}

}  // namespace
}  // namespace client
