/*
 * Checks how the client fetches its live configuration and what then depends on it: switches,
 * operation reports, upgrades and the gateway list. Web requests are collected in gets and posts
 * instead of going out, and AnswerLastGet plays the service's reply, while time.Pass brings on the
 * next attempt. Configure supplies a configuration directly where the fetching itself is not under
 * test. Heartbeat answers and the parsing of versions and package ids are covered at the end.
 */
#include "appcore/live/AgentManager.h"
#include "appcore/live/PackageId.h"
#include "appcore/live/ShortVersion.h"
#include "appcore/live/SwitchHelper.h"
#include "appcore/platform/PCVexmoorManager.h"
#include "appcore/shell/AppUniqueId.h"
#include "client/startup/ShellTest.h"
#include "common/core/ScopeExit.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using LiveTest = ShellTest;

TEST_F(LiveTest, TheAddressTakesItsValuesEscaped) {
  AppUniqueId::SetValue("a&b=c");
  live.OperatingSystem = ClientOperatingSystem::Android;
  live.Request();
  EXPECT_EQ(gets.at(0).Request.Url, "https://live/?p=0&c=&os=Android&v=" + ApplicationVersion() + "&id=a%26b%3Dc");
}

TEST_F(LiveTest, ItAsksAgainUntilTheGameRuns) {
  Watch(live.OnRequestSuccess, "success");
  Watch(live.OnRequestFail, "fail");
  Configure(R"({"IsRunning": false, "Version": "kept"})");
  // The first is a failed request; the others succeed as requests but carry no usable
  // configuration, and must count as failures too.
  const std::pair<bool, const char*> failures[] = {{false, ""}, {true, ""}, {true, "null"}, {true, "<html>"}};
  for (const auto& [ok, text] : failures) {
    const size_t asked = gets.size();
    time.Pass(2999);
    ASSERT_EQ(gets.size(), asked);
    time.Pass(1);
    ASSERT_EQ(gets.size(), asked + 1);
    AnswerLastGet(ok, text);
    EXPECT_EQ(live.ClientConfig.Version, "kept");
  }

  time.Pass(3000);
  // A running game ends the polling, so 10 more seconds add no request. The 6 are one from
  // Configure, four failures and this one.
  AnswerLastGet(true, R"({"IsRunning": true, "ControlSwitches": {"GuideFight": true}})");
  time.Pass(10'000);
  EXPECT_EQ(gets.size(), 6u);
  EXPECT_THAT(Raised(), ElementsAre("success", "fail", "fail", "fail", "fail", "success"));
  EXPECT_TRUE(SwitchHelper::SwitchIsOn(SwitchNames::GuideFight));
  EXPECT_FALSE(SwitchHelper::SwitchIsOn(SwitchNames::ShareBtn));
}

// Each failure looks where the service is now: where it has moved, it is asked at once, and only a failure there is
// told; where it cannot be told, or has stayed, the address stays.
TEST_F(LiveTest, AFailedRequestLooksWhereTheServiceHasMovedAndAsksThereAtOnce) {
  Watch(live.OnRequestFail, "fail");
  std::string whereabouts;
  live.FindServerUrl = [&] { return whereabouts; };
  // The lookup refers to the local whereabouts, while live outlasts this body, so it must be unset
  // before that string is destroyed.
  const ScopeExit unset([&] { live.FindServerUrl = {}; });
  const std::string first = live.Config.ServerUrl;
  live.Request();
  AnswerLastGet(false, "");
  whereabouts = first;
  time.Pass(3000);
  AnswerLastGet(false, "");
  EXPECT_EQ(gets.size(), 2u);

  // The third request fails at the old address and the fourth follows at once at the new one, with
  // no wait of 3000 ms, which makes 4 requests but still 2 reported failures.
  whereabouts = "https://moved/?p={0}";
  time.Pass(3000);
  AnswerLastGet(false, "");
  ASSERT_EQ(gets.size(), 4u) << "asked at once where it moved";
  EXPECT_EQ(gets.back().Request.Url, "https://moved/?p=0");
  EXPECT_THAT(Raised(), ElementsAre("fail", "fail")) << "the old address's failure is not told";
  AnswerLastGet(false, "");
  time.Pass(3000);
  EXPECT_EQ(gets.size(), 5u) << "and asked there again in turn";
  EXPECT_EQ(gets.back().Request.Url, "https://moved/?p=0");
}

TEST_F(LiveTest, AReportIsOneQuietPost) {
  live.ReportOperation(LiveOperationReason::AppQuit);
  EXPECT_TRUE(posts.empty()) << "there is no address yet";

  Configure(R"({"ReportOperationUrl": "https://live/report"})");
  // Remarks fill the fields in order: an empty one stays "", while those not given become null.
  live.ReportOperation(LiveOperationReason::PingTooSlow, {"250", ""});
  const WebRequest& report = posts.at(0).Request;
  EXPECT_TRUE(report.IgnoreException);
  EXPECT_THAT(
      report.RequestData,
      testing::MatchesRegex(R"(\{"PlatformId":0,"ChannelId":"","OS":0,"Version":"[0-9.]+","Device":"[0-9a-f]{32}",)"
                            R"("UserId":[0-9]+,"Reason":111,"ClientTimestamp":[0-9]+,)"
                            R"("Remark1":"250","Remark2":"","Remark3":null,"Remark4":null\})"));
}

TEST_F(LiveTest, AnUpgradeNeedsASystemWithPackagesAndHttps) {
  Configure(R"({"Version": "999.0", "EnabledSelfUpgrade": true, "PackageUrl": "http://127.0.0.1:1/game.apk"})");
  EXPECT_FALSE(live.CheckUpgrade());
  live.OperatingSystem = ClientOperatingSystem::Android;
  EXPECT_TRUE(live.CheckUpgrade());

  Watch(live.OnDownloadUpgradePackageFail, "fail");
  // The check above looks at system and version and accepts this package; the plain http address
  // is refused only here, by an event and a logged error.
  live.StartUpgrade();
  EXPECT_THAT(Raised(), ElementsAre("fail"));
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("https only")));
}

TEST_F(LiveTest, GatewaysTakeTurnsAndAListOfAnotherLengthStartsAfresh) {
  AgentManager& agents = Start<AgentManager>();
  // Tries one gateway and returns its address, with "!" when that completes the round. The address
  // and the mark are read before Next moves on.
  const auto tryOne = [&] {
    const std::string url = agents.CurrentUrl();
    agents.Ensure();
    const bool last = agents.AllEnsured();
    agents.Next();
    return url + (last ? "!" : "");
  };
  EXPECT_EQ(tryOne(), "!");

  Configure(R"({"AgentUrls": ["a", "b", "c"]})");
  EXPECT_EQ(tryOne(), "a");
  // A list of the same length keeps the position, so the turn goes on with b. After "c!" a new
  // round begins, and a carries no mark again.
  Configure(R"({"AgentUrls": ["a", "b", "c"]})");
  for (const char* expected : {"b", "c!", "a", "b"}) EXPECT_EQ(tryOne(), expected);
  Configure(R"({"AgentUrls": ["x"]})");
  EXPECT_EQ(tryOne(), "x!");
  Configure(R"({"AgentUrls": []})");
  EXPECT_EQ(tryOne(), "!");
}

TEST_F(LiveTest, AFailedHeartbeatStopsItsTimer) {
  for (const char* body : {R"({"code": 200, "result": {"interval": 60, "token": "t"}})", "<html>"}) {
    // A new running timer for each body: the good answer must leave it active and reach the
    // callback, while the unreadable one must stop it and leave interval at 0.
    Timer timer;
    timer.Every(1000, this, [] {});
    int32_t interval = 0;
    PCVexmoorManager::GetHeartBeatRsp("https://portal", *this, timer,
                                      [&](const PCVexmoorHeartBeatRsp& answer) { interval = answer.Result->Interval; });
    AnswerLastGet(true, body);
    EXPECT_EQ(interval, *body == '{' ? 60 : 0);
    EXPECT_EQ(timer.Active(), *body == '{');
  }
}

TEST(Versions, AreReadLenientlyAndComparedByNumber) {
  // Missing parts read as 0 and a fourth is ignored. A part that is not purely a number also reads
  // as 0, so "3-beta" and "v1" do, but blanks around a number do no harm.
  const std::pair<const char*, const char*> cases[] = {{"1.2", "1.2.0"},        {"1.2.3.4", "1.2.3"},
                                                       {"1.2.3-beta", "1.2.0"}, {"v1.2.3", "0.2.3"},
                                                       {"", "0.0.0"},           {" 1 .2", "1.2.0"}};
  for (const auto& [text, read] : cases) EXPECT_EQ(ShortVersion::Parse(text).ToString(), read);
  EXPECT_GT(ShortVersion::Parse("1.2.10"), ShortVersion::Parse("1.2.9"));
  EXPECT_EQ(PackageId::Parse(PackageId::Make(7, "a-b"))->ChannelId, "a");
  EXPECT_FALSE(PackageId::Parse("x-1"));
}

}  // namespace
}  // namespace client
