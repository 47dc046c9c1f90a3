/*
 * Runs two portal platforms, one that talks to its portal over HTTP and one that sends its
 * questions through the game server, and checks sign-in, text filtering, payment, limits of play
 * and player profiles. Each of the two fixtures sets the command line, stops the running platform
 * and starts its own. Requests pile up until a test answers them, and the clock moves in
 * milliseconds as a test passes them, so delays can be checked to the last one. Questions carry a
 * context id or user ids, by which a later answer finds its way back to whoever asked.
 */
#include <nlohmann/json.hpp>

#include "appcore/App.h"
#include "appcore/account/AuthController.h"
#include "appcore/managers/economy/PayController.h"
#include "client/platform/CmdLineArgsParser.h"
#include "client/platform/portal/IPCVexmoorPlatform.h"
#include "client/platform/portal/NewPlayerName.h"
#include "client/platform/portal/PCVexmoorPlatform.h"
#include "client/platform/portal/TavixGameHallPlatform.h"
#include "client/startup/ShellTest.h"
#include "client/ui/Views.h"
#include "client/ui/settings/CustomConfig.h"
#include "engine/services/Desktop.h"
#include "models/account/PlayerStanding.h"
#include "serialisation/account/SignInMessages.h"
#include "serialisation/economy/ShopMessages.h"
#include "support/client/ViewTest.h"
#include "views/Portal.h"

namespace client {
namespace {

using testing::ElementsAre;

// Quits into a count.
class TestPortal : public PCVexmoorPlatform {
 public:
  using PCVexmoorPlatform::PCVexmoorPlatform;

  // Counting in place of leaving lets a test go on past the end of play and see that it came once.
  int quits = 0;

 private:
  void Quit() override { ++quits; }
};

class PortalTest : public ShellTest {
 protected:
  PortalTest() {
    // The account is percent-encoded: "ann%207" reads back as "ann 7", with a space that later has
    // to be escaped again in the addresses. The arguments are in place before the portal starts.
    CmdLineArgsParser::SetArguments({"-PCVexmoor", "username=Ann&account=ann%207"});
    auth.Account = "ann 7";
    PlatformManager::Instance().Stop();
    PlatformManager::Instance().Start(portal);
    portal->OnHeartBeat.Add(this, [this](const PCVexmoorPopWindow& window) { shown.push_back(window); });
  }
  ~PortalTest() override {
    // The arguments and QuietQuit are static and would carry over into the next test.
    CmdLineArgsParser::SetArguments({});
    live.ClientConfig = {};
    CustomConfig::QuietQuit = false;
  }

  // Answers the heartbeat that is on its way, and checks the token that it carried.
  void Beat(std::string_view token, const Json& answer) {
    // Needs a request to have been sent. The token is the one that the previous answer gave, or
    // empty on the first beat. A failed ASSERT leaves just this helper, without answering.
    ASSERT_EQ(gets.back().Request.Url, "https://portal/beat?user=ann%207&token=" + std::string(token));
    AnswerLastGet(true, answer.dump());
  }

  AuthController& auth = Start<AuthController>();
  // PayUrl takes its values by position: account, a count, nickname, price, a number that varies,
  // and the order's id.
  Shared<TestPortal> portal =
      New<TestPortal>(0, Json{{"TypeName", "PCVexmoorPlatform"},
                              {"PayUrl", "https://portal/pay?a={0}&n={1}&who={2}&yuan={3}&r={4}&order={5}"},
                              {"HeartBeatUrl", "https://portal/beat?user={0}&token={1}"},
                              {"RealnameUrl", "https://portal/realname"}});
  std::vector<PCVexmoorPopWindow> shown;
};

TEST_F(PortalTest, ItSignsInAsThePortalsUserAndFiltersTextThroughThePortal) {
  // The arguments are ignored. The request goes out as the default type, under the username from
  // the command line and without a password, while the portal's account travels in the raw
  // request.
  EXPECT_EQ(portal->Login(models::AccountType::Google, "someone", "secret"), EC::Success);
  const auto login = server.LastSent<LoginReqMsg>();
  EXPECT_EQ(login.AccountType, models::AccountType::Default);
  EXPECT_EQ(login.Account, "Ann");
  EXPECT_EQ(login.Password, "");
  EXPECT_EQ(Json::parse(std::string(login.RawRequst))["Account"], "ann 7");
  EXPECT_EQ(portal->BindThird(models::AccountType::Tavix), EC::InvalidOperation);

  std::vector<std::string> filtered;
  for (const char* text : {"first", "second"})
    portal->FilterText(
        text, [&](bool illegal, const std::string& result) { filtered.push_back(ToText(illegal) + " " + result); });
  // Context ids count up from 1, so the second text carries 2 and the first, still unanswered,
  // carries 1.
  EXPECT_EQ(Json::parse(std::string(server.LastSent<CallFunctionReqMsg>().RawRequest)),
            (Json{{"contextId", 2}, {"text", "second"}}));
  const auto answer = [&](int32_t code, int32_t functionId, int contextId) {
    server.Deliver(CallFunctionRspMsg{code, functionId,
                                      Json{{"contextId", contextId}, {"isIllegal", true}, {"text", "s***"}}.dump()});
  };
  answer(EC::Success, 2, 2);  // another function's
  answer(EC::Success, 1, 9);  // nobody asked
  answer(EC::Success, 1, 2);
  // A failed call gives the text back as it was asked, unflagged, although the answer itself says
  // illegal. The results stand in the order of the answers, hence "second" before "first".
  answer(EC::SystemBusy, 1, 1);
  answer(EC::Success, 1, 1);  // answered already
  EXPECT_THAT(filtered, ElementsAre("True s***", "False first"));
}

TEST_F(PortalTest, AnAcceptedOrderOpensThePortalsPayPage) {
  Start<PayController>();
  // The ampersand is the point: left unescaped, it would end the "who" parameter and begin
  // another.
  standing->NickName.Set("Ann & Co");
  std::vector<std::string> opened;
  Desktop::OnOpenUrl().Add(this, [&](const std::string& url) { opened.push_back(url); });
  EXPECT_EQ(portal->AddPayOrder("Goods_Diamond_330"), EC::Success);
  // The page opens on the server's acceptance, since the order's id is known only from this
  // answer.
  server.Deliver(AddPayOrderRspMsg{EC::Success, "Goods_Diamond_330", "o-1"});
  EXPECT_THAT(opened, ElementsAre(testing::MatchesRegex(
                          R"(https://portal/pay\?a=ann%207&n=1&who=Ann%20%26%20Co&yuan=4\.99&r=[0-9]+&order=o-1)")));
}

TEST_F(PortalTest, TheHeartbeatBringsPopUpsACountdownAndTheEndOfPlay) {
  // Set before the sign-in, which is when the heartbeat starts. The failed sign-in below starts
  // none.
  live.ClientConfig.EnabledThirdAntiAddiction = true;
  auth.OnLogin(auth, EC::SystemBusy);
  EXPECT_TRUE(gets.empty());
  auth.OnLogin(auth, EC::Success);
  const Json window = {{"title", "Time to rest"},
                       {"content", "You have played a while."},
                       {"tips", {"Plain tip", "请点击<a href='https://portal/rules'>这里</a>了解"}},
                       {"close_button", {{"show", true}}},
                       {"buttons",
                        {{{"name", "Leave"}, {"func", "exit_game"}},
                         {{"name", "More"}, {"func", "new_popup"}, {"popup_id", "more"}},
                         {{"name", "Real name"}, {"func", "wssfxx"}}}}};
  // With 3 seconds left, the countdown's moment 2 falls one second from now and the end two
  // seconds after that; "final" then grants 5 more seconds before the game quits.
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
  // Content and tips are joined into lines, and the tip with a link is reduced to a line that
  // spells out the address, as plain text cannot be clicked.
  EXPECT_EQ(shown[0].Content, "You have played a while.\nPlain tip\n请前往https://portal/rules\n");
  EXPECT_TRUE(shown[0].ShowCloseButton);
  std::vector<std::string> opened;
  Desktop::OnOpenUrl().Add(this, [&](const std::string& url) { opened.push_back(url); });
  // Looks up its popup_id among the other_popups of the same answer and brings that window. The
  // next button opens RealnameUrl instead of a window.
  shown[0].Buttons[1].Func();
  shown[0].Buttons[2].Func();
  EXPECT_EQ(shown.back().Title, "The rules");
  EXPECT_THAT(opened, ElementsAre("https://portal/realname"));

  time.Pass(1000);
  EXPECT_EQ(shown.back().Title, "Two seconds left");
  time.Pass(2000);
  EXPECT_EQ(shown.back().Title, "Good night");
  // One millisecond short of the 5 seconds, so the quit must still be pending.
  time.Pass(4999);
  EXPECT_EQ(portal->quits, 0);
  time.Pass(1);
  EXPECT_EQ(portal->quits, 1);
  EXPECT_TRUE(CustomConfig::QuietQuit);

  // Once play is over, any button of a later pop-up also ends it.
  time.Pass(52'000);
  // Since the first answer 1000 + 2000 + 4999 + 1 + 52'000 = 60'000 ms have passed, which is its
  // interval of 60 seconds, so the next beat is due and carries the token "t1".
  Beat("t1", {{"code", 201}, {"result", {{"interval", 0}, {"token", "t2"}, {"pop_config", {window}}}}});
  // The same button opened the real-name page before the end; now it quits.
  shown.back().Buttons[2].Func();
  EXPECT_EQ(portal->quits, 2);
}

TEST_F(PortalTest, ALateFrameStillBringsTheMomentsItPassedAndTheEndOnce) {
  live.ClientConfig.EnabledThirdAntiAddiction = true;
  auth.OnLogin(auth, EC::Success);
  // The long interval keeps the next beat out of this test, which passes under 820 seconds in all.
  Beat("", {{"code", 202},
            {"result",
             {{"interval", 3600},
              {"token", "t1"},
              {"time_remaining", 600},
              {"countdown", {{{"title", "Five minutes"}, {"moment", 300}}, {{"title", "A minute"}, {"moment", 60}}}},
              {"offline", {{"title", "Good night"}, {"final", {{"time", 5}}}}}}}});
  std::vector<std::string> titles;
  // Hands over the titles gathered since the last call and empties both lists, so each check sees
  // new windows only.
  const auto shownSince = [&] {
    for (const auto& window : shown) titles.push_back(window.Title);
    shown.clear();
    return std::exchange(titles, {});
  };
  time.Pass(1000);
  EXPECT_THAT(shownSince(), testing::IsEmpty());
  // 351.5 seconds have gone and 248.5 remain: below the moment at 300, still above the one at 60.
  time.Pass(350'500);  // one frame stalled past the first moment
  EXPECT_THAT(shownSince(), ElementsAre("Five minutes"));
  // At 751.5 seconds both the moment at 60 and the end at 600 lie behind. One frame brings both,
  // in their order.
  time.Pass(400'000);  // and past the next and the end
  EXPECT_THAT(shownSince(), ElementsAre("A minute", "Good night"));
  time.Pass(1000);
  EXPECT_THAT(shownSince(), testing::IsEmpty());
  // Completes the 5 seconds after "Good night". A further minute must not quit again.
  time.Pass(4000);
  EXPECT_EQ(portal->quits, 1);
  time.Pass(60'000);
  EXPECT_EQ(portal->quits, 1);
  EXPECT_THAT(shownSince(), testing::IsEmpty());
}

TEST_F(PortalTest, TheHeartbeatStopsWhenThePortalSetsNoLimits) {
  // This switch alone is enough to start the heartbeat.
  live.ClientConfig.EnabledThirdAuthenticateRealName = true;
  auth.OnLogin(auth, EC::Success);
  Beat("", {{"code", 200}, {"result", {{"interval", 10}, {"token", "t1"}}}});
  // The interval of 10 seconds from the answer sets the next beat.
  time.Pass(10'000);
  Beat("t1", {{"code", 403}});  // the portal's trouble: back to the slow pace, with the same token
  // The slow pace is 300 seconds: one millisecond earlier there are still two requests, and with
  // it the third goes out.
  time.Pass(299'999);
  EXPECT_EQ(gets.size(), 2u);
  time.Pass(1);
  Beat("t1", {{"code", 100}});
  // Twice the slow pace passes without a fourth request, so the last answer has ended the
  // heartbeat.
  time.Pass(600'000);
  EXPECT_EQ(gets.size(), 3u);
  EXPECT_TRUE(shown.empty());
}

class GameHallTest : public ShellTest {
 protected:
  GameHallTest() {
    CmdLineArgsParser::SetArguments({"-TavixGameHall", "ID=open7,Key=k7"});
    PlatformManager::Instance().Stop();
    PlatformManager::Instance().Start(hall);
    // Drops whatever was sent while starting, so that the tests can count and index the requests
    // from zero.
    server.ForgetSent();
  }
  ~GameHallTest() override {
    CmdLineArgsParser::SetArguments({});
    live.ClientConfig = {};
  }

  // The requests for the hall, by function.
  std::vector<Json> Asked(int32_t functionId) const {
    std::vector<Json> asked;
    for (const auto& call : server.Sent<CallFunctionReqMsg>())
      if (call.FunctionId == functionId) asked.push_back(Json::parse(std::string(call.RawRequest)));
    return asked;
  }
  // Two results can fail apart from each other: "code" is the game server's, while "ret" inside
  // the answer is the hall's own.
  void Answer(int32_t functionId, const Json& answer, int32_t code = EC::Success) {
    server.Deliver(CallFunctionRspMsg{code, functionId, answer.dump()});
  }

  AuthController& auth = Start<AuthController>();
  Shared<TavixGameHallPlatform> hall = New<TavixGameHallPlatform>(
      1, Json{{"TypeName", "TavixGameHallPlatform"}, {"AppId", "app"}, {"PayUrl", "https://hall/pay?{0}"}});
};

TEST_F(GameHallTest, ProfilesAskedForWithinASecondShareOneQuestion) {
  std::vector<std::string> heard;
  hall->OnGetTavixUserInfo.Add(this, [&](const TavixUserInfo& info) { heard.push_back(info.NickName); });
  // An entry comes back at once, not yet valid, and the question is put off. The first request
  // starts the second of waiting, and asking again for 3 adds no duplicate to the list.
  for (int32_t userId = 1; userId <= 10; ++userId) EXPECT_FALSE(hall->GetTavixUserInfo(userId)->IsValid);
  hall->GetTavixUserInfo(3);
  time.Pass(999);
  EXPECT_TRUE(Asked(2).empty());
  time.Pass(1);
  ASSERT_EQ(Asked(2).size(), 1u);
  EXPECT_EQ(Asked(2)[0]["userids"], (Json{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(Asked(2)[0]["openid"], "open7");

  const Json infos = {{"ret", 0},
                      {"infos",
                       {{{"userid", 3}, {"id", "o3"}, {"nickname", "Kit"}, {"is_skyshard_vip", 1}},
                        {{"userid", 99}, {"nickname", "Stranger"}}}}};
  // Neither a failed call nor a "ret" other than 0 is taken as an answer, and neither uses up the
  // question: the good answer after them is still accepted. User 99, whom nobody asked for, is
  // left out of it.
  Answer(2, infos, EC::SystemBusy);
  Answer(2, {{"ret", 1}, {"infos", infos["infos"]}});
  EXPECT_TRUE(heard.empty());
  Answer(2, infos);
  EXPECT_THAT(heard, ElementsAre("Kit"));
  EXPECT_TRUE(hall->GetTavixUserInfo(3)->IsVip);
  // The account's name is the profile's nickname for the signed-in user, found among the answers
  // already received.
  auth.UserId = 3;
  EXPECT_EQ(hall->AccountName(), "Kit");
  // The nine users without an answer are not asked about again by themselves.
  time.Pass(5000);
  EXPECT_EQ(Asked(2).size(), 1u);
}

TEST_F(GameHallTest, TheHallFiltersTextAndAnUnclearAnswerLeavesItClean) {
  std::vector<std::string> filtered;
  for (const char* text : {"first", "second", "third"})
    hall->FilterText(
        text, [&](bool illegal, const std::string& result) { filtered.push_back(ToText(illegal) + " " + result); });
  EXPECT_EQ(Asked(3).back()["text"], "third");
  // Answered out of order, so the context id has to pick the callback. Flagged text is replaced by
  // the hall's version.
  Answer(3, {{"contextId", 2},
             {"ret", 0},
             {"text_result_cnt_", 1},
             {"text_result_list_", {{{"check_ret_", 1}, {"result_text_", "s***"}}}}});
  // The count decides, not the list: with 0 results the entry that follows is ignored and the text
  // stays as it was. An answer with a "ret" of 7 has the same outcome.
  Answer(3, {{"contextId", 1}, {"ret", 0}, {"text_result_cnt_", 0}, {"text_result_list_", {{{"check_ret_", 1}}}}});
  Answer(3, {{"contextId", 3}, {"ret", 7}});
  Answer(3, {{"contextId", 3}, {"ret", 0}, {"text_result_cnt_", 1}});  // answered already
  EXPECT_THAT(filtered, ElementsAre("True s***", "False first", "False third"));
}

TEST_F(GameHallTest, ItSignsInAsTheHallsUserAndReportsThePlayersLife) {
  // As in the other portal, the arguments are ignored: the ID from the command line becomes the
  // account and the Key goes along as the raw request.
  EXPECT_EQ(hall->Login(models::AccountType::Tavix, "x", "y"), EC::Success);
  EXPECT_EQ(server.LastSent<LoginReqMsg>().Account, "open7");
  EXPECT_EQ(server.LastSent<LoginReqMsg>().RawRequst, "k7");
  // Set before the event is raised, as the reports sent on it describe this user.
  auth.UserId = 5;
  auth.IsThirdRegist = true;
  auth.OnLogin(auth, EC::Success);
  time.Pass(90'000);
  // Raises the event without leaving, so the later sign-out can be reported too. 90'000 ms after
  // the sign-in its "onlinetime" is 90 seconds; with 210'000 more, the sign-out reports 300.
  App::Instance().OnBeforeExit(App::Instance());
  time.Pass(210'000);
  EXPECT_EQ(Asked(5).size(), 1u);  // the hall's check of the sign-in, every five minutes
  auth.Logout();                   // the report leaves before the sign-out closes the connection
  std::vector<int> actions;
  for (const Json& report : Asked(4)) actions.push_back(report["actionid"]);
  EXPECT_THAT(actions, ElementsAre(2, 1, 11, 13, 9));
  EXPECT_EQ(Asked(4)[3]["onlinetime"], 90);
  EXPECT_EQ(Asked(4)[4]["onlinetime"], 300);
  EXPECT_EQ(Asked(4)[4]["opuid"], 5);
  EXPECT_EQ(Asked(4)[0]["toopenid"], "open7");
  EXPECT_FALSE(Asked(4)[0].contains("onlinetime"));
  // Signing in also asks for the player's own profile. Json{5} is an array of one number, not the
  // number itself.
  EXPECT_EQ(Asked(2)[0]["userids"], Json{5});

  live.ClientConfig.ReportOperationUrl = "https://live/report";
  live.OnRequestSuccess(live);
  std::vector<std::string> missing;
  // Looks for each quoted name in the posted reports. The command line gave ID and Key, so the
  // other two are reported missing, once each.
  for (const auto& post : posts)
    for (const char* name : {"ID", "Key", "PfKey", "PROCPARA"})
      if (post.Request.RequestData.find(Format("\"{0}\"", name)) != std::string::npos) missing.push_back(name);
  EXPECT_THAT(missing, ElementsAre("PfKey", "PROCPARA"));
}

TEST_F(GameHallTest, ANewPlayerWaitsBrieflyForTheHallsNameForThem) {
  auth.UserId = 5;
  std::vector<std::string> names;
  const auto choose = [&] { NewPlayerName::Choose([&](const std::string& name) { names.push_back(name); }); };
  const auto answer = [&](int32_t userId, const char* name) {
    // Lets the gathering delay run out first, so the question has been sent before its answer
    // arrives.
    time.Pass(TavixGameHallPlatform::TavixUserInfosTimerInterval);
    Answer(2, {{"ret", 0}, {"infos", Json::array({{{"userid", userId}, {"nickname", name}}})}});
  };
  choose();
  hall->GetTavixUserInfo(6);
  // A profile for user 6 must not end the wait of user 5.
  answer(6, "Someone else");
  EXPECT_TRUE(names.empty());
  answer(5, "Kit");
  EXPECT_THAT(names, ElementsAre("Kit"));
  // No time passes here: a known name is handed over within the call.
  choose();  // the hall has told already
  EXPECT_THAT(names, ElementsAre("Kit", "Kit"));

  // A silent hall is waited for a few seconds; a dropped connection ends the wait.
  auth.UserId = 7;
  names.clear();
  choose();
  // The wait ends exactly at HallAnswerWait, and the player then gets some other name, which is
  // not empty.
  time.Pass(NewPlayerName::HallAnswerWait - 1);
  EXPECT_TRUE(names.empty());
  time.Pass(1);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_FALSE(names[0].empty());
  auth.UserId = 8;
  choose();
  // The dropped connection cancels the choice for user 8: even after the full wait the callback
  // stays silent, and the count remains at the one name of user 7.
  server.Drop();
  time.Pass(NewPlayerName::HallAnswerWait);
  EXPECT_EQ(names.size(), 1u);
}

TEST_F(GameHallTest, PaymentAndTheClubOpenInTheHallsOwnDialog) {
  Start<PayController>();
  std::vector<std::string> opened;
  Desktop::OnOpenUrl().Add(this, [&](const std::string& url) { opened.push_back(url); });
  EXPECT_EQ(hall->AddPayOrder("Goods_Diamond_60"), EC::Success);
  // The command line gave no PfKey, yet the field is sent, with an empty value.
  EXPECT_EQ(Json::parse(std::string(server.LastSent<AddPayOrderReqMsg>().RawRequest)),
            (Json{{"openid", "open7"}, {"openkey", "k7"}, {"pfkey", ""}}));
  // The order's text is the server's: a space or a line break in it must not become a parameter of the hall's own.
  server.Deliver(AddPayOrderRspMsg{EC::Success, "Goods_Diamond_60", "o-2 Width=1\n\x7f"});
  hall->OpenSkyshardVip();
  ASSERT_EQ(opened.size(), 2u);
  // The command's parts are separated by spaces, so the blank, the line break and the control
  // character of the order are escaped as %20, %0A and %7F and stay within Url.
  EXPECT_EQ(opened[0],
            "tavixgameprotocol:///openembedwebdialog Caption=充值 Width=690 Height=450 New=1 "
            "Url=https://hall/pay?o-2%20Width=1%0A%7F");
  // The club's page takes the same single placeholder as payment, filled with a whole JSON object
  // in escaped form.
  EXPECT_THAT(opened[1], testing::EndsWith("Height=597 New=1 Url=https://hall/pay?%7B%22action%22%3A%22openVip%22%2C"
                                           "%22appid%22%3A%22app%22%2C%22openid%22%3A%22open7%22%2C%22openkey%22%"
                                           "3A%22k7%22%7D"));
  // Six parts are the scheme, Caption, Width, Height, New and Url; a blank that slipped through
  // would make a seventh.
  for (const std::string& url : opened) EXPECT_EQ(Split(url, ' ').size(), 6u) << url;
}

using PortalDialogTest = support::ViewTest;

TEST_F(PortalDialogTest, APopUpShowsItsButtonsAndStaysWhenOneIsPressed) {
  int pressed = 0;
  PCVexmoorPopWindow window{.Title = "Time to rest", .Content = "You have played a while."};
  // "Later" has no action, and pressing it must do no harm.
  window.Buttons = {{"Later", {}}, {"Leave", [&] { ++pressed; }}};
  Open(views::UIVexmoorAntiAddictionDialogView);
  ShowPopWindow(window);
  Settle();
  Photograph(views::UIVexmoorAntiAddictionDialogView);
  EXPECT_TRUE(driver.Shows("Time to rest"));
  // The window asks for no close button and has two buttons, so the nodes for closing and for a
  // third one are not to be found.
  EXPECT_FALSE(driver.Find("UIVexmoorAntiAddictionDialogView/close"));
  EXPECT_FALSE(driver.Find("UIVexmoorAntiAddictionDialogView/third"));
  driver.ClickText("Later");
  driver.ClickText("Leave");
  EXPECT_EQ(pressed, 1);
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIVexmoorAntiAddictionDialogView));
}

}  // namespace
}  // namespace client
