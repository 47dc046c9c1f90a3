#include <gmock/gmock.h>

#include "appcore/platform/PlatformManager.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "models/general/EC.h"
#include "serialisation/account/SignInMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Login.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The game's own accounts on the default platform: the login view's sign-in and registration, and their answers.
struct SignInScreen : support::ScreenTest {
  SignInScreen() {
    PlatformManager::Instance().Start();
    Open(views::UILoginView);
  }
  ~SignInScreen() override { PlatformManager::Instance().Stop(); }

  void SignInAs(std::string_view phone) {
    Type("_phoneLoginPnl/_phone", phone);
    Type("_phoneLoginPnl/_password", "two turns");
    Click("signIn");
  }

  bool AntiAddictionHintShows() const { return UIViewManager::ViewIsShow(views::UIAntiAddictionHintView); }
};

// Either it is toasted, or the hint of play time says it; never both, and never twice.
TEST_F(SignInScreen, ARefusedSignInIsShownOnceAndTheIndicatorGoes) {
  for (const int32_t refusal : {EC::AccountOrPasswordError, EC::InUnderageCannotLoginTimeRanges}) {
    SCOPED_TRACE(refusal);
    SignInAs("ann");
    ASSERT_EQ(server.LastSent<LoginReqMsg>().Account, "ann");
    EXPECT_TRUE(IsWaiting());

    Deliver(LoginRspMsg{refusal});
    Settle();
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(WaitingRequests(), 0);
    EXPECT_TRUE(Showing("_phoneLoginPnl/signIn"));  // the view is in front again
    const bool dialog = refusal == EC::InUnderageCannotLoginTimeRanges;
    EXPECT_EQ(AntiAddictionHintShows(), dialog);
    if (dialog) {
      EXPECT_THAT(toasts, IsEmpty());
      Click(views::UIAntiAddictionHintView.Text() + "/confirm");
    } else {
      EXPECT_THAT(toasts, ElementsAre(EC::ToString(refusal)));
    }
    toasts.clear();
  }
}

TEST_F(SignInScreen, AnAcceptedSignInGoesOnAndAFailedSendIsToastedOnce) {
  SignInAs("ann");
  Deliver(LoginRspMsg{});
  Settle();
  EXPECT_FALSE(IsWaiting());
  EXPECT_FALSE(Showing("_phoneLoginPnl"));
  EXPECT_THAT(toasts, IsEmpty());

  UIViewManager::HidView(views::UILoginView);
  Open(views::UILoginView);
  server.Drop();
  SignInAs("ann");
  EXPECT_FALSE(IsWaiting());
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::SendMsgFail)));
}

// The server accepts a registration, and the manager signs in with it: the registering panel waits for that answer.
TEST_F(SignInScreen, ARegistrationWaitsForItsOwnSignIn) {
  Click("toRegister");
  Type("_phoneRegisterPnl/_phone", "annabelle");
  for (const char* field : {"_phoneRegisterPnl/_password", "_phoneRegisterPnl/_confirmPwd"}) Type(field, "two turns");
  Click("submit");
  Deliver(RegistRspMsg{});
  EXPECT_EQ(server.LastSent<LoginReqMsg>().Account, "annabelle");
  EXPECT_TRUE(IsWaiting());

  Deliver(LoginRspMsg{EC::AntiAddictionExpired});
  Settle();
  EXPECT_FALSE(IsWaiting());
  EXPECT_TRUE(AntiAddictionHintShows());
  EXPECT_THAT(toasts, IsEmpty());
}

}  // namespace
}  // namespace client
