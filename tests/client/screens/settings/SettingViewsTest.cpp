/*
 * Drives the settings, mini settings, bug report, advice and player report views with simulated
 * clicks and typing. Results are read from the open view, from the toasts and from the messages
 * that the fixture's server records. A request goes unanswered until the test delivers a reply, so
 * each test chooses whether the server refuses or accepts. Sign-in state sits on the
 * AuthController singleton, which outlives a test, so what a test changes there has to be put
 * back.
 */
#include "appcore/account/AuthController.h"
#include "appcore/account/PlayerManager.h"
#include "appcore/live/PackageId.h"
#include "appcore/live/ShortVersion.h"
#include "appcore/managers/social/PlayerController.h"
#include "appcore/platform/PlatformManager.h"
#include "client/screens/playerspace/UIComplainView.h"
#include "client/screens/settings/SettingsTexts.h"
#include "client/ui/Views.h"
#include "client/ui/settings/CustomConfig.h"
#include "models/account/PlayerStanding.h"
#include "serialisation/account/ProfileMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Common.h"
#include "views/PlayerSpace.h"
#include "views/Settings.h"

namespace client {
namespace {

class SettingViewsTest : public support::ScreenTest {
 protected:
  // The settings test reads CurrentPlatform() for its version label, so the manager is started
  // before any view opens. The destructor stops it and clears IsGuest, which tests set to true and
  // leave set; a fixture's destructor also runs after a failed ASSERT.
  SettingViewsTest() { PlatformManager::Instance().Start(); }
  ~SettingViewsTest() override {
    AuthController::Instance().IsGuest = false;
    PlatformManager::Instance().Stop();
  }
};

TEST_F(SettingViewsTest, ControlsAndSettingsFollowEachOtherAndALinkedGuestIsNoGuest) {
  AuthController& auth = AuthController::Instance();
  auth.IsGuest = true;
  Open(views::UISettingView);
  Photograph(views::UISettingView);
  const IPlatform& platform = PlatformManager::CurrentPlatform();
  EXPECT_TRUE(
      driver.Shows(Language::VersionLabel(ApplicationVersion(), PackageId::Make(platform.Id(), platform.ChannelId()))));
  driver.Click("m_music");
  EXPECT_EQ(CustomConfig::MusicVolume(), 0);
  // The other direction: the setting is changed from code while the view is open, and its toggle
  // has to follow without a click.
  CustomConfig::Effect.Set(false);
  EXPECT_FALSE(driver.Get<Toggle>("m_effect").IsOn());
  driver.Click("m_quality");
  // The list's entries are reached by an offset from the dropdown's own position, so a change to
  // the entry height or the list's placement needs a new offset here.
  driver.ClickAt(driver.Get("m_quality").Position() - Vec2{0, 56});  // the first entry
  EXPECT_EQ(CustomConfig::QualityLevel(), 0);

  // The handler is called directly with a result code in place of a real exchange. A refusal must
  // leave both the link button and the guest text.
  auth.OnBindMobile(auth, EC::SystemBusy);
  EXPECT_TRUE(driver.Find("m_btnBindAccount") && driver.Shows(Language::SignInByGuest()));
  // The flag is cleared before success is reported, because the open view is checked straight
  // after the handler returns.
  auth.IsGuest = false;
  auth.OnBindMobile(auth, EC::Success);
  EXPECT_FALSE(driver.Find("m_btnBindAccount"));
  EXPECT_TRUE(driver.Shows(Language::MobileNumber(), "m_accountInfo"));
}

TEST_F(SettingViewsTest, AnAccountMadeWithANameIsNotShownAsAPhoneNumberAndAPhoneReadsAsOne) {
  AuthController& auth = AuthController::Instance();
  // The fixture's destructor resets IsGuest but not Account, so the old account is kept here and
  // restored on the last line.
  const std::string account = std::exchange(auth.Account, "stranger1");
  Open(views::UISettingView);
  EXPECT_TRUE(driver.Shows(Language::SignInBy(Language::Channel(), "stranger1"), "m_accountInfo"));
  auth.Account = "+4915112345678";
  auth.OnBindMobile(auth, EC::Success);
  EXPECT_TRUE(driver.Shows(Language::SignInBy(Language::MobileNumber(), "+4915112345678"), "m_accountInfo"));
  auth.Account = "86_13800138000";  // a phone account keeps its nation code apart
  auth.OnBindMobile(auth, EC::Success);
  // The part before the underscore gains a plus and the underscore becomes a space, while an
  // account that already starts with a plus is shown unchanged.
  EXPECT_TRUE(driver.Shows(Language::SignInBy(Language::MobileNumber(), "+86 13800138000"), "m_accountInfo"));
  auth.Account = account;
}

TEST_F(SettingViewsTest, ARefusedOrUnsentLocationChangeGoesBackWithoutAskingAgain) {
  Open(views::UIMiniSettingView);
  Photograph(views::UIMiniSettingView);
  driver.Click("m_geo");
  // The click switched the toggle off and sent a request with false; the refusal must switch it on
  // again.
  server.Deliver(ModifyEnabledGeoLocationRspMsg{EC::SystemBusy});
  EXPECT_TRUE(driver.Get<Toggle>("m_geo").IsOn());
  EXPECT_THAT(toasts, testing::ElementsAre(EC::ToString(EC::SystemBusy)));
  // Exactly one request shows that putting the toggle back did not count as another change and
  // send a second one.
  ASSERT_EQ(server.Sent<ModifyEnabledGeoLocationReqMsg>().size(), 1u);
  EXPECT_FALSE(server.LastSent<ModifyEnabledGeoLocationReqMsg>().EnabledGeoLocation);

  // With the connection dropped no reply is delivered, so the view itself has to notice that
  // nothing was sent and restore the toggle.
  server.Drop();
  driver.Click("m_geo");
  EXPECT_TRUE(driver.Get<Toggle>("m_geo").IsOn());
}

TEST_F(SettingViewsTest, AReportKeepsItsTextUntilTheServerTakesIt) {
  Open(views::UIBugReportView);
  // Text of only spaces and line breaks counts as empty: each try gives one toast and sends
  // nothing.
  for (const char* blank : {"", "  \n "}) {
    driver.Type("m_input", blank);
    driver.Click("send");
  }
  EXPECT_THAT(server.SentNames(), testing::IsEmpty());
  EXPECT_THAT(toasts, testing::ElementsAre(Language::FeedbackEmpty(), Language::FeedbackEmpty()));
  driver.Click("map");
  driver.Type("m_input", "Two lemons would not link.");
  Photograph(views::UIBugReportView);
  // The refusal must come first. The second pass sends again without typing, so an equal remark
  // shows that the text survived, and only success closes the view.
  for (const int32_t answer : {EC::ComplainCding, EC::Success}) {
    driver.Click("send");
    EXPECT_EQ(server.LastSent<ComplainReqMsg>().Reason, ComplainReason::Map);
    EXPECT_EQ(server.LastSent<ComplainReqMsg>().Remark, "Two lemons would not link.");
    server.Deliver(ComplainRspMsg{answer});
    Settle();
    EXPECT_EQ(UIViewManager::ViewIsShow(views::UIBugReportView), answer != EC::Success);
  }
  EXPECT_EQ(toasts.back(), Language::ThankYouForReport());

  driver.Advance(4);
  Open(views::UIAdviceView);
  Photograph(views::UIAdviceView);
  driver.Type("m_input", "More lemons");
  driver.Click("send");
  // Advice travels in the same message as a bug report, but its reason is fixed by the view;
  // nothing was picked here.
  EXPECT_EQ(server.LastSent<ComplainReqMsg>().Reason, ComplainReason::Advice);
}

// Linking keeps the account; the gift comes with the phone on the profile, once.
TEST_F(SettingViewsTest, LinkingPromisesTheGiftOnlyWhileThePhoneHasNotBroughtIt) {
  AuthController::Instance().IsGuest = true;
  // The player stays a guest in both passes, so the wording depends on the profile's phone alone.
  // The view is shut and opened anew to read each value.
  for (const std::string mobile : {"", "86_13800138000"}) {
    standing->Mobile.Set(mobile);
    Open(views::UISettingView);
    EXPECT_TRUE(Shows(mobile.empty() ? Language::LinkKeepsProgressAndGift() : Language::LinkKeepsProgress(),
                      "UISettingView/m_btnBindAccount"));
    Shut(views::UISettingView);
  }
}

// A guest's only key is on this device, so signing out asks first.
TEST_F(SettingViewsTest, SigningAGuestOutAsksFirst) {
  AuthController& auth = AuthController::Instance();
  int signedOut = 0;
  Object owner;
  // The counter shows whether sign-out really began: it stays 0 after a cancel and reaches 1 once
  // the second dialog is accepted.
  auth.OnBeforeLogout.Add(&owner, [&] { ++signedOut; });
  auth.IsGuest = true;
  Open(views::UISettingView);
  Click("UISettingView/logout");
  EXPECT_TRUE(Shows(Language::GuestSignOutWarning(), views::UIConfirmDialogView));
  Answer("m_cancel");
  EXPECT_EQ(signedOut, 0);
  Click("UISettingView/logout");
  Answer();
  EXPECT_EQ(signedOut, 1);
}

// A report on a player says why, and from a fight's results it names the fight before what the player typed.
TEST_F(SettingViewsTest, AReportOnAPlayerSaysWhyAndNamesTheFight) {
  auto& view = Open<UIComplainView>();
  view.SetUserId(77);
  view.SetPlayerInvisibleRemark("4242");
  driver.ClickText(Language::GetText("ComplainAbuse"), views::UIComplainView);
  driver.Type("m_edtText", "Rude all match");
  for (const int32_t answer : {EC::ComplainCding, EC::Success}) {
    driver.Click("submit");
    const auto sent = server.LastSent<ComplainReqMsg>();
    EXPECT_EQ(sent.TargetId, 77);
    EXPECT_EQ(sent.Reason, ComplainReason::AbusePlayers);
    EXPECT_EQ(sent.Remark, "4242;Rude all match");
    server.Deliver(ComplainRspMsg{answer, 77, sent.Reason});
    Settle();
    EXPECT_EQ(UIViewManager::ViewIsShow(views::UIComplainView), answer != EC::Success);
  }

  // The second report sets no invisible remark, so a leftover from the first would show up as
  // "4242;Spam".
  Open<UIComplainView>().SetUserId(78);  // from a profile: the fight went with the view's close
  EXPECT_EQ(driver.Get<TextField>("m_edtText").Text(), "");
  driver.Type("m_edtText", "Spam");
  driver.Click("submit");
  EXPECT_EQ(server.LastSent<ComplainReqMsg>().Remark, "Spam");
}

}  // namespace
}  // namespace client
