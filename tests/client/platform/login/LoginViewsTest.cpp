/*
 * Drives the login, binding, real-name, play-time and notice views by clicking their nodes and
 * filling their fields, then checks toasts, visible views and the requests that reach the test
 * server. An answer arrives when a test delivers it, so a typical path runs from filling a form
 * through submitting it to delivering a reply and settling the views. Some of the state is static,
 * such as the running platform and the flag of a failed sign-in, so the order of steps within a
 * test matters.
 */
#include "appcore/managers/progression/GuideManager.h"
#include "client/platform/Platform.h"
#include "client/platform/PlatformTest.h"
#include "client/platform/login/Login.h"
#include "client/platform/login/LoginTexts.h"
#include "client/platform/login/UIAntiAddictionHintView.h"
#include "client/screens/notice/UINoticeBoardView.h"
#include "common/core/ScopeExit.h"
#include "common/crypto/Hash.h"
#include "models/player/Player.h"
#include "views/Award.h"
#include "views/BindPhone.h"
#include "views/Login.h"
#include "views/Notice.h"

namespace client {
namespace {

using testing::ElementsAre;

// A channel with accounts of its own.
class ChannelPlatform : public Platform {
 public:
  using Platform::Platform;

  // Static, so the record survives the replacement of the platform within a test: the last
  // expectation there still begins with the sign-in made through the first platform.
  static inline std::vector<models::AccountType> Logins;

  // Succeeds at once and sends nothing, so a test sees which way was chosen without delivering an
  // answer.
  int32_t Login(models::AccountType type, const std::string&, const std::string&) override {
    Logins.push_back(type);
    return EC::Success;
  }
  int32_t AuthenticateRealName(const std::string&, const std::string&) override { return EC::InvalidOperation; }
  int32_t AddPayOrder(const std::string&) override { return EC::InvalidOperation; }
  int32_t BindThird(models::AccountType) override { return EC::InvalidOperation; }
  int32_t UnbindThird(models::AccountType) override { return EC::InvalidOperation; }
};

class LoginViewsTest : public PlatformTest {
 protected:
  LoginViewsTest() { config.EnabledGuestRegist = true; }

  // Pairs the texts with Fields by position. A shorter list leaves the remaining fields as they
  // are, so {"555", "123"} sets the phone and the code; more than four texts would run past the
  // end of the array.
  void Fill(std::initializer_list<const char*> texts) {
    for (auto field = Fields.begin(); const char* text : texts) driver.Get<TextField>(*field++).SetText(text);
  }
  void OpenPanel(std::string_view link) {
    Open(views::UILoginView);
    Settle();
    driver.Click(link);
    Settle();
  }
  void Picture(std::string_view name) {
    // Moves the clock as well, which counts in tests where something happens after a delay.
    driver.Advance(4);  // for the toasts to go
    Photograph(name);
  }

  // The order is what Fill relies on: forms with two fields use the first two names, forms with
  // four use them all.
  static constexpr std::array Fields{"_phone", "_authcode", "_password", "_confirmPwd"};
};

TEST_F(LoginViewsTest, SigningInNeedsConsentAndSendsOnlyTheDigest) {
  config.PrivacyPoliciesUrl = config.ServicePactUrl = "https://example.org";
  Open(views::UILoginView);
  Picture(views::UILoginView);
  // Three attempts fail in turn on consent, phone and password. Each gets one step further because
  // the one thing complained of was supplied in between; "_button" gives the consent.
  driver.Click("signIn");
  driver.Click("_button");
  driver.Click("signIn");
  driver.Type("_phone", "555");
  driver.Click("signIn");
  EXPECT_THAT(toasts, ElementsAre(Language::PrivacyHint(), Language::PhoneNumberCanNotBeNull(),
                                  Language::PasswordCanNotBeNull()));
  // A number gets the country prefix, so 555 becomes 86_555, while a name with letters is sent as
  // typed.
  for (const auto& [typed, account] : {std::pair("555", "86_555"), std::pair("ann5", "ann5")}) {
    driver.Type("_phone", typed);
    driver.Type("_password", "secret");
    driver.Click("signIn");
    EXPECT_EQ(server.LastSent<LoginReqMsg>().Account, account);
    EXPECT_EQ(server.LastSent<LoginReqMsg>().Password, Hash::Md5("secret"));
    // The refusal ends the first request and leaves the view up, so the second account can be
    // tried on it.
    server.Deliver(LoginRspMsg{EC::AccountOrPasswordError});
    Settle();
  }
}

// Nothing opens the list of ways by itself; from it the phone leads to its sign-in, and the channels nowhere.
TEST_F(LoginViewsTest, TheListOfWaysToSignInLeadsToThePhonesPanel) {
  const UIBaseView& frame = Open(views::UILoginView);
  // Hidden panels have to be found too, since the list is looked up before it is ever shown. A
  // misspelt name throws instead of returning nothing to dereference.
  const auto panel = [&](std::string_view name) {
    for (const auto& found : frame.GetComponentsInChildren<UIBaseView>(true))
      if (found->GetNode().Name() == name) return found;
    throw std::runtime_error("no panel");
  };
  const auto shown = [&](std::string_view name) { return panel(name)->GetNode().ActiveInHierarchy(); };
  EXPECT_FALSE(shown("_loginTypesPnl"));
  // Closed first, so that its being shown at the end can be credited to the click on "byPhone".
  panel("_phoneLoginPnl")->Close();
  panel("_loginTypesPnl")->Open();
  Settle();
  Photograph("UILoginView-LoginTypes");
  for (const char* channel : {"byTavix", "byPellor"}) {
    driver.Click(channel);
    Settle();
    EXPECT_TRUE(shown("_loginTypesPnl")) << channel;
  }
  driver.Click("byPhone");
  Settle();
  EXPECT_FALSE(shown("_loginTypesPnl"));
  EXPECT_TRUE(shown("_phoneLoginPnl"));
  EXPECT_TRUE(server.SentNames().empty());
}

TEST_F(LoginViewsTest, RegistrationChecksItsFieldsAndAsksForTheCodeOfANumber) {
  OpenPanel("toRegister");
  Picture("UILoginView-register");
  // The rows follow the order of the checks. A code of one blank counts as missing; "ann" gets
  // past the check of the code with none, as a name needs no message; and "a" against "A" shows
  // that the passwords are compared with regard to case.
  const std::pair<std::array<const char*, 4>, TextKey> refused[] = {
      {{"", "", "a", "a"}, Language::PhoneNumberCanNotBeNull},
      {{"555", " ", "a", "a"}, Language::SMSAuthCode},
      {{"ann", "", "a", ""}, Language::PasswordCanNotBeNull},
      {{"ann", "", "a", "A"}, Language::InputPasswordIsDifferent}};
  for (const auto& [texts, complaint] : refused) {
    Fill({texts[0], texts[1], texts[2], texts[3]});
    driver.Click("submit");
    // Emptying the toasts here lets each row be judged by its own complaint alone.
    EXPECT_THAT(std::exchange(toasts, {}), ElementsAre(complaint()));
  }
  EXPECT_THAT(server.SentNames(), testing::IsEmpty());

  // The blanks around the code are trimmed before it is sent.
  Fill({"555", " 123 ", "a", "a"});
  driver.Click("submit");
  EXPECT_EQ(server.LastSent<RegistReqMsg>().Account, "86_555");
  EXPECT_EQ(server.LastSent<RegistReqMsg>().AuthCode, "123");
  server.Deliver(RegistRspMsg{EC::AccountExists});
  // The refused registration leaves its panel open, so it is closed by hand. When it comes back,
  // the password typed before must be gone.
  driver.Click("_phoneRegisterPnl/close");
  driver.Click("toRegister");
  EXPECT_EQ(driver.WaitFor("_phoneRegisterPnl/_password").GetComponent<TextField>()->Text(), "");
}

TEST_F(LoginViewsTest, AResetPasswordSignsIn) {
  OpenPanel("toReset");
  Picture("UILoginView-reset");
  // Asking for a code without a phone number sends nothing, and neither does submitting empty
  // passwords below.
  driver.Click("getCode");
  Fill({"555", "123", "", ""});
  driver.Click("submit");
  EXPECT_THAT(server.SentNames(), testing::IsEmpty());
  Fill({"555", "123", "new", "new"});
  driver.Click("submit");
  // A default answer means success. The sign-in that follows needs no further click and uses the
  // new password, not one typed into the login panel.
  server.Deliver(ModifyPasswordRspMsg{});
  Settle();
  EXPECT_EQ(server.LastSent<LoginReqMsg>().Account, "86_555");
  EXPECT_EQ(server.LastSent<LoginReqMsg>().Password, Hash::Md5("new"));
}

TEST_F(LoginViewsTest, AGuestBindsAndAPhoneAccountRebinds) {
  for (const bool guest : {true, false}) {
    auth.IsGuest = guest;
    Open(views::UILoginWrapperView);
    // Opening the wrapper passes straight on to the binding form, so the wrapper itself is already
    // gone here.
    EXPECT_FALSE(UIViewManager::ViewIsShow(views::UILoginWrapperView));
    // The wrapper shows nothing of its own: its picture is the form that it leads to.
    Picture(guest ? views::UILoginWrapperView.Text() : "UILoginWrapperView-rebind");
    if (guest) Photograph(views::UIBindPhoneNumberView);
    Fill({"555", "123", "a", "a"});
    driver.Click("submit");
    guest ? server.Deliver(BindMobileRspMsg{}) : server.Deliver(RebindMobileRspMsg{});
    Settle();
    EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIBindPhoneNumberView));
  }
  // The names cover both rounds: a guest's form sends the first request, a phone account's the
  // second, and neither sends anything more.
  EXPECT_THAT(server.SentNames(), ElementsAre("BindMobileReqMsg", "RebindMobileReqMsg"));
}

TEST_F(LoginViewsTest, TheProfilesPhoneFormStaysAfterARefusalAndGivesWayToTheAward) {
  Open(views::UIBindPhoneView);
  Picture(views::UIBindPhoneView);
  Fill({" 555 ", "123"});
  driver.Click("submit");
  EXPECT_EQ(server.LastSent<BindPlayerMobileReqMsg>().Mobile, "555");
  server.Deliver(BindPlayerMobileRspMsg{EC::SmsAuthCodeError});
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIBindPhoneView));
  // Submitted again without filling: the refusal has kept what was typed.
  driver.Click("submit");
  server.Deliver(BindPlayerMobileRspMsg{EC::Success, {"Award_Diamond_30"}});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIBindPhoneView));
  EXPECT_TRUE(driver.Shows("30", views::UIAwardView));
}

TEST_F(LoginViewsTest, TheChoiceOfAccountsSignsInByItselfAndRetriesLaterAfterAFailure) {
  config.EnabledGuestRegist = false;
  // Replaces the running platform by one configured from JSON. The doubled braces are escapes for
  // Format, and {0} receives the quoted names, so an empty argument gives an empty array.
  const auto startPlatform = [](std::string_view bindable) {
    PlatformManager::Instance().Stop();
    const auto entry = Format(R"({{"IsThirdLogin": true, "BindableThirdAccountTypes": [{0}]}})", bindable);
    PlatformManager::Instance().Start(New<ChannelPlatform>(0, *ParseJsonTree(entry)));
  };
  startPlatform("");
  // After a failure the automatic sign-in does not come with the opening of the view but only
  // after a delay; otherwise a failing account would be retried without pause.
  Login::IsLastLoginFailed = true;
  Open(views::UILogin3RDView);
  EXPECT_THAT(ChannelPlatform::Logins, testing::IsEmpty());
  driver.Advance(5);
  EXPECT_THAT(ChannelPlatform::Logins, ElementsAre(AccountType::Default));
  // The flag is static and would otherwise delay the sign-in of whatever runs next.
  Login::IsLastLoginFailed = false;
  UIViewManager::HidAllView();
  Settle();

  config.EnabledGuestRegist = true;
  startPlatform(R"("Tavix", "Pellor", "Mobile")");
  Open(views::UILogin3RDView);
  Picture(views::UILogin3RDView);
  EXPECT_FALSE(driver.Shows("Google"));
  // With channels to choose from, nothing signs in by itself: the record gains just the one that
  // is clicked.
  driver.ClickText("Pellor");
  EXPECT_THAT(ChannelPlatform::Logins, ElementsAre(AccountType::Default, AccountType::Pellor));
}

TEST_F(LoginViewsTest, TheRealNameFormShowsTheServersWordsAndRefusingItSignsOut) {
  Open(views::UIAuthenticateRealNameView);
  Picture(views::UIAuthenticateRealNameView);
  auth.OnAuthenticateRealName(auth, 117, "x");
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(117) + ": x"));
  bool signedOut = false;
  auth.OnBeforeLogout.Add(this, [&] { signedOut = true; });
  driver.Click("close");
  EXPECT_TRUE(signedOut);
}

TEST_F(LoginViewsTest, OnlyTheLatestPlayTimeHintIsFollowedUp) {
  std::string ran;
  UIAntiAddictionHintView::Confirm("First", false, [&] { ran += '1'; });
  // Takes over before the first hint is answered, so the first callback is dropped and a single
  // click runs the second.
  UIAntiAddictionHintView::Confirm(Language::AntiAddictionExpired(), true, [&] { ran += '2'; });
  Picture(views::UIAntiAddictionHintView);
  EXPECT_TRUE(driver.Shows("0m"));
  driver.Click("confirm");
  EXPECT_EQ(ran, "2");
}

TEST_F(LoginViewsTest, AForcedNoticePopsUpOnce) {
  SignIn(New<Player>());
  config.ControlSwitches["SkipGuide"] = true;  // the notice waits for the tutorial's end
  GuideManager::Instance().Init();
  // Runs even when the ASSERT below leaves the test early, so the manager does not stay started.
  const ScopeExit stop([] { GuideManager::Instance().Stop(); });
  config.GameNoticeId = 3;
  config.GameNotices = {{"Welcome", "Link two tiles with the same face."}, {"Weekend", "Coins count double."}};
  // The notice keeps the id 3 throughout. The unforced round shows nothing and does not use up the
  // one showing; the forced round shows it; the next forced round finds it already seen.
  for (const auto& [forced, shown] : {std::pair(false, false), std::pair(true, true), std::pair(true, false)}) {
    config.ControlSwitches["ForceGameNotice"] = forced;
    UINoticeBoardView::ShowGameNoticeView();
    ASSERT_EQ(UIViewManager::ViewIsShow(views::UINoticeBoardView), shown);
    if (!shown) continue;
    Picture(views::UINoticeBoardView);
    driver.ClickText("Weekend");
    EXPECT_TRUE(driver.Shows("Coins count double."));
    driver.Click("close");
    Settle();
  }
}

}  // namespace
}  // namespace client
