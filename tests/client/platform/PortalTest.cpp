/*
 * Runs the portal platform through sign-in, text filtering, payment and the heartbeat that limits
 * play. The tests answer its web requests and server messages by hand and move a test clock, then
 * look at the pop-ups shown, the addresses opened and the number of quits. The heartbeat is a
 * chain: each answer carries the token and the interval for the next request, so the answers must
 * be given in order. A last test opens the pop-up's dialog on its own, without a portal.
 */
#include <nlohmann/json.hpp>

#include "appcore/account/AuthController.h"
#include "appcore/managers/economy/PayController.h"
#include "client/platform/CmdLineArgsParser.h"
#include "client/platform/portal/PCVexmoorPlatform.h"
#include "client/shell/ShellTest.h"
#include "client/ui/Views.h"
#include "client/ui/settings/CustomConfig.h"
#include "engine/services/Desktop.h"
#include "serialisation/account/SignInMessages.h"
#include "serialisation/economy/ShopMessages.h"
#include "support/client/ViewTest.h"

namespace client {
namespace {

using testing::ElementsAre;

// Quits into a count.
class TestPortal : public PCVexmoorPlatform {
 public:
  using PCVexmoorPlatform::PCVexmoorPlatform;

  int quits = 0;

 private:
  void Quit() override { ++quits; }
};

class PortalTest : public ShellTest {
 protected:
  // The members are built before this body runs, so the portal exists before the command line is
  // set; the arguments are in place when it starts. The account is percent-encoded there:
  // "ann%207" stands for "ann 7".
  PortalTest() {
    CmdLineArgsParser::SetArguments({"-PCVexmoor", "username=Ann&account=ann%207"});
    m_auth.Account = "ann 7";
    PlatformManager::Instance().Stop();
    PlatformManager::Instance().Start(portal);
    portal->OnHeartBeat.Add(this, [this](const PCVexmoorPopWindow& window) { shown.push_back(window); });
  }
  // Arguments, client config and QuietQuit are shared by the whole process and would leak into the
  // next test.
  ~PortalTest() override {
    CmdLineArgsParser::SetArguments({});
    m_live.ClientConfig = {};
    CustomConfig::QuietQuit = false;
  }

  // Answers the heartbeat that is on its way, and checks the token that it carried.
  void Beat(std::string_view token, const Json& answer) {
    // A failed ASSERT leaves this helper but not the test: the answer is then not given, and the
    // expectations that follow fail too.
    ASSERT_EQ(m_gets.back().Request.Url, "https://portal/beat?user=ann%207&token=" + std::string(token));
    AnswerLastGet(true, answer.dump());
  }

  AuthController& m_auth = Start<AuthController>();
  // The numbered places in the addresses are filled in by the platform, with escaped values: the
  // account "ann 7" arrives as "ann%207".
  Shared<TestPortal> portal =
      New<TestPortal>(0, Json{{"TypeName", "PCVexmoorPlatform"},
                              {"PayUrl", "https://portal/pay?a={0}&n={1}&who={2}&yuan={3}&r={4}&order={5}"},
                              {"HeartBeatUrl", "https://portal/beat?user={0}&token={1}"},
                              {"RealnameUrl", "https://portal/realname"}});
  // Each pop-up in the order it was shown, with its button callbacks, which the tests call
  // directly.
  std::vector<PCVexmoorPopWindow> shown;
};

TEST_F(PortalTest, ItSignsInAsThePortalsUserAndFiltersTextThroughThePortal) {
  // The type, name and password given here are ignored. The user name comes from the command line,
  // and the account travels inside the raw request.
  EXPECT_EQ(portal->Login(models::AccountType::Google, "someone", "secret"), EC::Success);
  const auto login = m_server.LastSent<LoginReqMsg>();
  EXPECT_EQ(login.AccountType, models::AccountType::Default);
  EXPECT_EQ(login.Account, "Ann");
  EXPECT_EQ(login.Password, "");
  EXPECT_EQ(Json::parse(std::string(login.RawRequst))["Account"], "ann 7");
  EXPECT_EQ(portal->BindThird(models::AccountType::Tavix), EC::InvalidOperation);

  std::vector<std::string> filtered;
  // Both requests are open at once and told apart by a context id that counts up from 1, so the
  // second one carries 2.
  for (const char* text : {"first", "second"})
    portal->FilterText(
        text, [&](bool illegal, const std::string& result) { filtered.push_back(ToText(illegal) + " " + result); });
  EXPECT_EQ(Json::parse(std::string(m_server.LastSent<CallFunctionReqMsg>().RawRequest)),
            (Json{{"contextId", 2}, {"text", "second"}}));
  const auto answer = [&](int32_t code, int32_t functionId, int contextId) {
    m_server.Deliver(CallFunctionRspMsg{code, functionId,
                                        Json{{"contextId", contextId}, {"isIllegal", true}, {"text", "s***"}}.dump()});
  };
  // Of these five answers two count. They come in reverse order, so the context id must find the
  // right callback.
  answer(EC::Success, 2, 2);  // another function's
  answer(EC::Success, 1, 9);  // nobody asked
  answer(EC::Success, 1, 2);
  // A failed check lets the text through: the callback gets the original "first" as not illegal,
  // and the "s***" of the answer is ignored.
  answer(EC::SystemBusy, 1, 1);
  answer(EC::Success, 1, 1);  // answered already
  EXPECT_THAT(filtered, ElementsAre("True s***", "False first"));
}

TEST_F(PortalTest, AnAcceptedOrderOpensThePortalsPayPage) {
  Start<PayController>();
  m_player->NickName.Set("Ann & Co");
  std::vector<std::string> opened;
  Desktop::OnOpenUrl().Add(this, [&](const std::string& url) { opened.push_back(url); });
  EXPECT_EQ(portal->AddPayOrder("Goods_Diamond_330"), EC::Success);
  m_server.Deliver(AddPayOrderRspMsg{EC::Success, "Goods_Diamond_330", "o-1"});
  // The ampersand in the nickname must be escaped as %26, or it would start a new query field. The
  // r field may be any run of digits, as its value is not fixed from one run to the next.
  EXPECT_THAT(opened, ElementsAre(testing::MatchesRegex(
                          R"(https://portal/pay\?a=ann%207&n=1&who=Ann%20%26%20Co&yuan=4\.99&r=[0-9]+&order=o-1)")));
}

TEST_F(PortalTest, TheHeartbeatBringsPopUpsACountdownAndTheEndOfPlay) {
  m_live.ClientConfig.EnabledThirdAntiAddiction = true;
  // A failed sign-in sends no heartbeat; the first request goes out on success.
  m_auth.OnLogin(m_auth, EC::SystemBusy);
  EXPECT_TRUE(m_gets.empty());
  m_auth.OnLogin(m_auth, EC::Success);
  const Json window = {{"title", "Time to rest"},
                       {"content", "You have played a while."},
                       {"tips", {"Plain tip", "请点击<a href='https://portal/rules'>这里</a>了解"}},
                       {"close_button", {{"show", true}}},
                       {"buttons",
                        {{{"name", "Leave"}, {"func", "exit_game"}},
                         {{"name", "More"}, {"func", "new_popup"}, {"popup_id", "more"}},
                         {{"name", "Real name"}, {"func", "wssfxx"}}}}};
  // The first heartbeat has no token yet. With 3 seconds remaining, the countdown for moment 2
  // shows after 3 - 2 = 1 second, the offline window after 3, and the quit comes 5 seconds later,
  // at 8.
  Beat("", {{"code", 201},
            {"result",
             {{"interval", 60},
              {"token", "t1"},
              {"time_remaining", 3},
              {"pop_config", {window}},
              {"countdown", {{{"title", "Two seconds left"}, {"moment", 2}}}},
              {"offline", {{"title", "Good night"}, {"final", {{"time", 5}}}}},
              {"other_popups", {{"more", {{"title", "The rules"}}}}}}}});
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Content, "You have played a while.\nPlain tip\n请前往https://portal/rules\n");
  EXPECT_TRUE(shown[0].ShowCloseButton);
  std::vector<std::string> opened;
  Desktop::OnOpenUrl().Add(this, [&](const std::string& url) { opened.push_back(url); });
  // Button 1 looks up its popup_id among other_popups and shows that window; button 2 opens the
  // RealnameUrl of the platform's row.
  shown[0].Buttons[1].Func();
  shown[0].Buttons[2].Func();
  EXPECT_EQ(shown.back().Title, "The rules");
  EXPECT_THAT(opened, ElementsAre("https://portal/realname"));

  m_time.Pass(1000);
  EXPECT_EQ(shown.back().Title, "Two seconds left");
  m_time.Pass(2000);
  EXPECT_EQ(shown.back().Title, "Good night");
  // One millisecond short of the 5 seconds, to pin the moment of the quit.
  m_time.Pass(4999);
  EXPECT_EQ(portal->quits, 0);
  m_time.Pass(1);
  EXPECT_EQ(portal->quits, 1);
  EXPECT_TRUE(CustomConfig::QuietQuit);

  // Once play is over, any button of a later pop-up also ends it.
  m_time.Pass(52'000);
  Beat("t1", {{"code", 201}, {"result", {{"interval", 0}, {"token", "t2"}, {"pop_config", {window}}}}});
  // The same button opened the real-name page before; now it quits.
  shown.back().Buttons[2].Func();
  EXPECT_EQ(portal->quits, 2);
}

TEST_F(PortalTest, TheHeartbeatStopsWhenThePortalSetsNoLimits) {
  // This flag alone is enough to start the heartbeat, without the anti-addiction one.
  m_live.ClientConfig.EnabledThirdAuthenticateRealName = true;
  m_auth.OnLogin(m_auth, EC::Success);
  Beat("", {{"code", 200}, {"result", {{"interval", 10}, {"token", "t1"}}}});
  m_time.Pass(10'000);
  Beat("t1", {{"code", 403}});  // the portal's trouble: back to the slow pace, with the same token
  // The slow pace is 300 seconds: at 299,999 ms there are still two requests, and the next
  // millisecond brings the third.
  m_time.Pass(299'999);
  EXPECT_EQ(m_gets.size(), 2u);
  m_time.Pass(1);
  Beat("t1", {{"code", 100}});
  // Twice the slow pace, so a heartbeat that had merely slowed down would show up here.
  m_time.Pass(600'000);
  EXPECT_EQ(m_gets.size(), 3u);
  EXPECT_TRUE(shown.empty());
}

using PortalDialogTest = support::ViewTest;

TEST_F(PortalDialogTest, APopUpShowsItsButtonsAndStaysWhenOneIsPressed) {
  int pressed = 0;
  PCVexmoorPopWindow window{.Title = "Time to rest", .Content = "You have played a while."};
  // "Later" has an empty callback, so pressing it must not call it. Two buttons leave the third
  // one hidden, and the close button is hidden because ShowCloseButton was not set.
  window.Buttons = {{"Later", {}}, {"Leave", [&] { ++pressed; }}};
  UIBaseView& view = Open("UIVexmoorAntiAddictionDialogView");
  view.CustomObjectAction(window);
  Settle();
  Photograph("UIVexmoorAntiAddictionDialogView");
  EXPECT_TRUE(driver.Shows("Time to rest"));
  EXPECT_FALSE(driver.Find("UIVexmoorAntiAddictionDialogView/close"));
  EXPECT_FALSE(driver.Find("UIVexmoorAntiAddictionDialogView/third"));
  driver.ClickText("Later");
  driver.ClickText("Leave");
  EXPECT_EQ(pressed, 1);
  EXPECT_TRUE(UIViewManager::ViewIsShow("UIVexmoorAntiAddictionDialogView"));
}

}  // namespace
}  // namespace client
