/*
 * Starts the client against a local server and puts one obstacle in its way at a time, such as
 * maintenance, dead gateways, a stopped server or damaged files, then checks what the player is
 * shown and where he ends up. Configuration and gateway are set before the launch, except where a
 * test changes them under a running client. The fixture's handlers note downloads, opened links,
 * sign-ins and failed gateways from the start, and the tests read those notes beside the screen.
 * Tests that provoke failures take the logged errors at their end.
 */
#include <nlohmann/json.hpp>

#include <signal.h>

#include <mutex>

#include "appcore/account/AuthController.h"
#include "appcore/live/AgentManager.h"
#include "appcore/live/LiveController.h"
#include "appcore/managers/social/PlayerController.h"
#include "appcore/resources/ResourceLoader.h"
#include "client/startup/StartupTexts.h"
#include "client/ui/text/Language.h"
#include "common/core/ScopeExit.h"
#include "common/util/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/services/CredentialStore.h"
#include "engine/services/DataFolders.h"
#include "engine/services/Desktop.h"
#include "engine/services/StoredSettings.h"
#include "engine/testing/WindowFocus.h"
#include "journeys/support/Journey.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "network/web/server/WebServer.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "support/network/ProtocolClient.h"
#include "views/Common.h"
#include "views/Lobby.h"

namespace client {
namespace {

using testing::ElementsAre;

// The handlers are added on construction, before a test can launch anything, so that the first
// file and the first gateway are noted too. The notes run on across a second Play() in the same
// test; one that wants to judge the second launch alone clears the field itself.
class LaunchJourney : public support::Journey {
 protected:
  LaunchJourney() {
    // One file from the network is enough: the flag stays set, whatever comes from the cache
    // afterwards, until a test clears it.
    ResourceLoader::Instance().OnFilesProgressChanged.Add(
        this, [this](int32_t, int32_t, bool fromNetwork) { usedNetwork |= fromNetwork; });
    Desktop::OnOpenUrl().Add(this, [this](const std::string& url) { opened.push_back(url); });
    AuthController::Instance().OnLogin.Add(this, [this] { ++signIns; });
    // The address is read while the failure is being reported, so the list keeps the order of the
    // tries, with repeats.
    NetClientServiceManager::Instance().OnConnectFail.Add(
        this, [this] { failedGateways.push_back(AgentManager::Instance().CurrentUrl()); });
  }

  // Counts only the successful answers that arrive after the call. With 2, the handler brings the
  // count to 1 and then to 0, which ends the wait. The handler writes to the parameter, so its
  // subscription is held by a local and not by the fixture.
  void AwaitAnswers(int count) {
    Subscriptions scope;
    scope.Add(LiveController::Instance().OnRequestSuccess, this, [&] { --count; });
    Await([&] { return count <= 0; }, "the configuration");
  }

  std::vector<std::string> failedGateways, opened;
  bool usedNetwork = false;
  int signIns = 0;
};

TEST_F(LaunchJourney, ANewProfileReachesTheLobbyAndComesBackWithoutDownloading) {
  Play();
  const int32_t userId = Me().UserId();
  const std::string name = Me().NickName();
  EXPECT_TRUE(AuthController::Instance().IsGuest);
  EXPECT_TRUE(usedNetwork);
  Exit();

  // Cleared between the two launches, or the downloads of the first would be taken for those of
  // the second.
  usedNetwork = false;
  Play();
  EXPECT_EQ(Me().UserId(), userId);
  EXPECT_EQ(Me().NickName(), name);
  EXPECT_FALSE(usedNetwork);
  EXPECT_THAT(toasts, testing::IsEmpty());
}

// The server holds a KCP connection until the client has answered its side of the handshake.
TEST_F(LaunchJourney, TheKcpGatewayLeadsToTheLobbyToo) {
  SetGateway(server.Url("kcp"));
  Play();
  // The address alone would not show that KCP worked at the first try; the empty list of failures
  // does.
  EXPECT_EQ(AgentManager::Instance().CurrentUrl(), server.Url("kcp"));
  EXPECT_THAT(failedGateways, testing::IsEmpty());
}

TEST_F(LaunchJourney, MaintenanceShowsTheNoticesAndEndsByItself) {
  Configure(
      R"({"IsRunning": false, "GameNotices": [{"Title": "Closed", "Content": "We are oiling the tiles. Back at noon!"},
                                                    {"Title": "Coming up", "Content": "A new season"}]})");
  Launch();
  AwaitText("Back at noon");
  Photograph("Startup.Maintenance");
  driver->ClickText("Coming up");
  EXPECT_TRUE(driver->Shows("A new season"));
  // The same notices arrive twice more while the second one is open, and the reader's choice has
  // to outlast them.
  AwaitAnswers(2);
  EXPECT_TRUE(driver->Shows("A new season")) << "the same notices, come again, took the reader back to the first";
  EXPECT_FALSE(usedNetwork);

  // Nothing is clicked or restarted from here on: the client has to ask again by itself to learn
  // that the maintenance is over.
  Configure("{}");
  AwaitText("Downloading");
  driver->Photograph("Startup");
  AwaitLobby();
}

TEST_F(LaunchJourney, MaintenanceDoesNotSignAPlayerInAgain) {
  Play();
  Configure(R"({"IsRunning": false})");
  // Asks at once, with the player already in the lobby. Three answers that report maintenance
  // leave time for a second sign-in to show itself, and the count has to stay at the one from
  // Play().
  LiveController::Instance().Request();
  AwaitAnswers(3);
  EXPECT_EQ(signIns, 1);
}

TEST_F(LaunchJourney, ReadingTheNewsPutsOutItsDot) {
  Play();
  // Found before the news is opened, while it still shows; the same node is then watched until it
  // goes inactive.
  const Node& dot = AwaitNode("UILobbyView/unreadNews");
  Click("UILobbyView/news");
  AwaitText("Welcome");
  Await([&] { return !dot.ActiveInHierarchy(); }, "the dot to go");
}

TEST_F(LaunchJourney, ConsentComesBeforeTheDownload) {
  Configure(R"({"ServicePactUrl": "https://example.org/terms", "PrivacyPoliciesUrl": "https://example.org/privacy",
                "InReview": true, "ResourceSizeHint": "The game needs 5 MB.", "GameNotices": []})");
  Launch();
  driver->Photograph("Startup.Waiting");
  AwaitNode("_privacyBoard");
  Photograph("Startup.Privacy");
  driver->ClickText("Privacy policy");
  EXPECT_THAT(opened, ElementsAre("https://example.org/privacy"));
  driver->ClickText("I agree");

  AwaitText("5 MB");
  Photograph("Startup.Download");
  // Agreeing to the terms starts no download yet. The size is put to the player as a second
  // question, and only its answer lets the files come.
  EXPECT_FALSE(usedNetwork);
  driver->ClickText("Download");
  AwaitLobby();
}

TEST_F(LaunchJourney, AnUpgradeOpensTheStoreAndQuits) {
  Configure(R"({"Version": "999.0.0", "PackageUrl": "https://example.org/store"})");
  LiveController::Instance().OperatingSystem = ClientOperatingSystem::iOS;
  // The controller is a singleton that outlives the test, so the system is put back however the
  // test ends; otherwise later tests would run as iOS.
  const ScopeExit restore([] { LiveController::Instance().OperatingSystem = ClientOperatingSystem::Undefined; });
  Launch();
  AwaitText("999.0.0");
  Photograph("Startup.Upgrade");
  driver->ClickText("Update");
  EXPECT_THAT(opened, ElementsAre("https://example.org/store"));
  Await([] { return Application::IsQuitting(); }, "the quit");
  EXPECT_FALSE(usedNetwork);
}

TEST_F(LaunchJourney, ThreeDeadGatewaysLeadToTheQuestion) {
  // Three loopback ports on which no server is expected, so that each try is refused quickly and
  // the client moves on to the next address.
  Configure(R"({"AgentUrls": ["tcp://127.0.0.1:1", "tcp://127.0.0.1:2", "tcp://127.0.0.1:3"]})");
  Launch();
  Await([] { return Scenes::Current() == "Lobby"; });
  AwaitView(views::UIConfirmDialogView);
  EXPECT_THAT(failedGateways, ElementsAre("tcp://127.0.0.1:1", "tcp://127.0.0.1:2", "tcp://127.0.0.1:3"));
  Photograph("NetworkDisconnected");

  AwaitText(Language::NetworkDisconnected());
  Click("UIConfirmDialogView/m_confirm");  // the question comes back too soon to be seen closed
  Await([&] { return failedGateways.size() == 6; });
  // Entries 0 to 2 are the first round, so entry 3 opens the second: trying again begins at the
  // head of the list, not at the address that failed last.
  EXPECT_EQ(failedGateways[3], "tcp://127.0.0.1:1");
  AwaitView(views::UIConfirmDialogView);
  // The refused connections are logged as errors, and here they are expected.
  TakeErrors();
}

// The lost connection is tried again once as the player asks; a try that fails offers the way out.
TEST_F(LaunchJourney, AServerSilentForAFewTriesLetsThePlayerQuit) {
  SetGateway(server.Url("tcp"));
  Play();
  server.Kill();
  AwaitText(Language::NetworkDisconnected());
  // Losing a connection that stood is not a failed attempt to connect. The list stays empty until
  // the player asks for a new try, which then adds the single configured gateway.
  EXPECT_TRUE(failedGateways.empty());
  EXPECT_FALSE(driver->Shows(Language::NetworkQuit()));
  Click("UIConfirmDialogView/m_confirm");  // the question comes back too soon to be seen closed
  Await([&] { return failedGateways.size() == 1; });
  AwaitText(Language::NetworkServerSilent());
  Photograph("NetworkServerSilent");
  // The cancel button is the way out in this dialog, while m_confirm would try once more.
  Answer("m_cancel");
  EXPECT_TRUE(Application::IsQuitting()) << "without asking again";
  TakeErrors();
}

TEST_F(LaunchJourney, ASignOutWithTheGatewayDownEndsInTheQuestionToo) {
  SetGateway(server.Url("tcp"));
  Play();
  server.Kill();
  AuthController::Instance().Logout();
  AwaitText(Language::NetworkDisconnected());
  // Unlike a connection that is merely lost, signing out makes the client connect anew. With one
  // gateway configured that is one failure, and the question follows without a further round.
  EXPECT_EQ(failedGateways.size(), 1u);
  TakeErrors();
}

// Signing in again would put the other sign-in out in turn: the window says why it ends, and only ends.
TEST_F(LaunchJourney, ASignInElsewhereIsToldAndNotFoughtBack) {
  Play();
  support::ProtocolClient elsewhere(server);
  const AuthController& auth = AuthController::Instance();
  // Signs in with the client's own account and password, which makes the server end the client's
  // session in favour of this one.
  const auto login = elsewhere.Ask<LoginRspMsg>(LoginReqMsg{.Account = auth.Account, .Password = auth.Password});
  ASSERT_EQ(login.ErrorCode, EC::Success);
  AwaitText(Language::SignedInElsewhere());
  Photograph("SignedInElsewhere");
  EXPECT_FALSE(driver->Shows(Language::NetworkRetry()));
  EXPECT_TRUE(driver->Shows(Language::NetworkQuit()));
  Answer();
  EXPECT_TRUE(Application::IsQuitting());
  // Still the one sign-in from Play(): the client did not answer the loss by signing in again.
  EXPECT_EQ(signIns, 1);
  EXPECT_EQ(elsewhere.Ask<PingRspMsg>(PingReqMsg{7}).Timestamp, 7) << "the other sign-in goes on";
  TakeErrors();
}

// The live service hears when the player leaves the window and when he comes back.
TEST_F(LaunchJourney, LeavingTheWindowAndComingBackAreReported) {
  // The handler runs on the web server's side while the test reads the list, so both take this
  // lock.
  std::mutex lock;
  std::vector<int> reasons;
  WebServer& host = WebServer::Instance();
  host.RegisterHttpHandler("/report", [&](HttpContext& context) {
    const std::lock_guard held(lock);
    // A report without a reason is kept as 0, which matches neither of the awaited numbers.
    reasons.push_back(nlohmann::json::parse(context.RequestData()).value("Reason", 0));
    context.WriteResponseData("{}");
  });
  // Port 0 lets the system pick a free one; LocalPorts() tells below which it was.
  host.Start({"127.0.0.1:0"});
  // Declared after the lock and the list, so it runs before they are destroyed, and the handler
  // cannot touch them once they are gone.
  const ScopeExit stop([&] {
    host.Stop();
    host.UnregisterHttpHandler("/report");
  });
  Play();
  // The server's own address for the reports stands after any patch.
  LiveController::Instance().ClientConfig.ReportOperationUrl =
      Format("http://127.0.0.1:{0}/report", host.LocalPorts().at(0));
  // Compares the latest report only, so an older one with the same reason does not end the wait.
  // Losing the focus has to bring 104, and regaining it 103.
  const auto heard = [&](int reason) {
    Await(
        [&] {
          const std::lock_guard held(lock);
          return !reasons.empty() && reasons.back() == reason;
        },
        "the report");
  };
  SetWindowFocused(false);
  heard(104);
  SetWindowFocused(true);
  heard(103);
}

TEST_F(LaunchJourney, ACorruptCacheHeals) {
  Play();
  Exit();
  int spoilt = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(profile.Path() / "Cache")) {
    // Halving a file leaves its name and place as they were, so the cache still looks complete and
    // only the size or the content gives the damage away. Files under 1000 bytes are left whole.
    if (!entry.is_regular_file() || entry.file_size() < 1000) continue;
    std::filesystem::resize_file(entry, entry.file_size() / 2);
    ++spoilt;
  }
  // Without a damaged file the rest would prove nothing about healing.
  ASSERT_GT(spoilt, 0);

  usedNetwork = false;
  Play();
  EXPECT_TRUE(usedNetwork);
  // Each damaged bundle is fetched again in the same pass, with no wait between them.
  EXPECT_THAT(log.Lines(LogType::Info), testing::Not(testing::Contains(testing::HasSubstr("fetched again in"))));
  TakeErrors();
}

TEST_F(LaunchJourney, ADamagedSettingsFileIsToldAndTheAccountKept) {
  Play();
  const int32_t userId = Me().UserId();
  Exit();
  // The text breaks off inside a string, as a write cut short would leave it, so it cannot be
  // parsed.
  WriteFileAtomically(profile.Path() / "settings.json", R"({"Account": ")");
  {  // the next launch reads the files anew, as a new process would
    const support::TemporaryFolder elsewhere;
    // The folder has to change before the two reads: they make both stores load from the empty
    // place and let go of what they held for the profile.
    DataFolders::SetPersistent(elsewhere.Path());
    StoredSettings::HasKey("");
    CredentialStore::Get("");
  }
  Play();
  AwaitToast("settings file was damaged");
  // The damaged file no longer holds the account, so the same id shows that it was kept elsewhere.
  EXPECT_EQ(Me().UserId(), userId);
}

TEST_F(LaunchJourney, AHostileManifestTouchesNothingOutsideTheCache) {
  // Lies beside the cache, in the profile. A bundle named "../precious" would lead from the Cache
  // folder one level up and into this one.
  const std::filesystem::path precious = profile.Path() / "precious/file";
  WriteFileAtomically(precious, "kept");
  WebServer& host = WebServer::Instance();
  // Whatever path is asked for, the answer is the real manifest with the name of one bundle
  // replaced.
  host.RegisterHttpHandler("/*", [&](HttpContext& context) {
    context.WriteResponseData(
        ReplaceAll(ReadFile(support::BuildFolder() / "content/remote/Linux/manifest.json").value(), R"("music")",
                   R"("../precious")"));
  });
  host.Start({"127.0.0.1:0"});
  const ScopeExit stop([&] {
    host.Stop();
    host.UnregisterHttpHandler("/*");
  });
  // The doubled braces are Format's way of writing single ones; {0} becomes the port that the
  // system chose.
  Configure(Format(R"({{"ResourceUrl": "http://127.0.0.1:{0}"}})", host.LocalPorts().at(0)));

  std::string refusal;
  Subscriptions scope;
  scope.Add(ResourceLoader::Instance().OnError, this, [&](const std::string& error) { refusal = error; });
  Launch();
  Await([&] { return !refusal.empty(); }, "the refusal");
  EXPECT_THAT(refusal, testing::HasSubstr("manifest"));
  EXPECT_FALSE(usedNetwork);
  // Changed content and a missing file would both fail here.
  EXPECT_EQ(ReadFile(precious), "kept");
}

TEST_F(LaunchJourney, KillingTheServerLosesNothingThatItHadAnswered) {
  SetGateway(server.Url("tcp"));
  Play();
  PlayerController::Instance().ModifyAge(42);
  // Waits until the server has answered the change, since only what was answered is promised to
  // survive the kill.
  Await([] { return Me().Age() == 42; });
  // Holding the old player keeps the object alive, so its address cannot be used again. A
  // different pointer further down therefore means that a new sign-in has replaced it.
  const Shared<Player> before = PlayerManager::MyPlayer();

  server.Kill();
  // The new process knows only what the old one had stored, so the age of 42 has to come from
  // there.
  server.Start();
  AwaitText(Language::NetworkDisconnected());
  Answer();
  Await([&] { return PlayerManager::MyPlayer() != before; });
  AwaitLobby();
  EXPECT_EQ(Me().UserId(), before->UserId());
  EXPECT_EQ(Me().Age(), 42);
  TakeErrors();
}

// A server that hangs with the connection standing keeps a quick match waiting: within a few seconds the player is
// told that it does not answer, and may stop waiting, or try again, which waits on the same connection for the match
// that he asked for.
TEST_F(LaunchJourney, AServerThatStopsAnsweringOffersToStopWaitingOrWaitForTheMatch) {
  SetGateway(server.Url("tcp"));
  Play();
  Open("UILobbyView/moreModes", views::UIChooseFightModeView);
  // SIGSTOP freezes the process but leaves its sockets open, so the client sees silence and not a
  // lost connection, as it would after Kill().
  ASSERT_EQ(kill(server.ProcessId(), SIGSTOP), 0);
  // Wakes the server also when a check ends the test early. A second SIGCONT to a running process
  // does no harm.
  const ScopeExit resume([&] { kill(server.ProcessId(), SIGCONT); });
  driver->Click("UIChooseFightModeView/quick");
  AwaitText(Language::NetworkNotAnswering());
  Photograph("Startup.NotAnswering");
  Answer("m_cancel");
  EXPECT_FALSE(IsCovered()) << "no longer waiting";

  driver->Click("UIChooseFightModeView/quick");
  AwaitText(Language::NetworkNotAnswering());
  Answer();
  EXPECT_TRUE(IsCovered()) << "it shows that it waits";
  // Nothing is clicked after this, so the match can only come from the request that is already
  // waiting.
  kill(server.ProcessId(), SIGCONT);
  AwaitView(views::UIMatchingView);
}

// A silence that outlasts the wait of trying again is met by connecting anew, to a server that still hangs: that
// stands a connection that nothing answers, before the sign-in, with nothing else on the screen. The player sees that
// it waits, is asked again as when the connection fails, and gets in once the server is back.
TEST_F(LaunchJourney, ConnectingAgainToAServerThatStillHangsAsksAgain) {
  SetGateway(server.Url("tcp"));
  Play();
  Open("UILobbyView/moreModes", views::UIChooseFightModeView);
  ASSERT_EQ(kill(server.ProcessId(), SIGSTOP), 0);
  const ScopeExit resume([&] { kill(server.ProcessId(), SIGCONT); });
  driver->Click("UIChooseFightModeView/quick");
  AwaitText(Language::NetworkNotAnswering());
  // The first answer goes on waiting on the standing connection. When the same text returns, the
  // second gives that connection up and makes a new one, whose silence has a text of its own.
  Answer();
  AwaitText(Language::NetworkNotAnswering());
  Answer();
  EXPECT_TRUE(IsCovered()) << "it shows that it waits";
  AwaitText(Language::NetworkServerSilent());
  Photograph("Startup.StillSilent");
  EXPECT_TRUE(driver->Shows(Language::NetworkQuit()));

  // The server wakes before the answer, so that this try finds it running.
  kill(server.ProcessId(), SIGCONT);
  Answer();
  AwaitLobby();
}

TEST_F(LaunchJourney, AnUnreachableServiceIsRetriedAndLoggedWithoutTheInstallationId) {
  // The server is gone before the launch, so not even the configuration can be fetched, and the
  // start stops short of any gateway.
  server.Kill();
  Launch();
  AwaitText("does not answer");
  driver->Photograph("Startup.Error");
  // No button is pressed: the startup has to notice by itself that the service is back.
  server.Start();
  AwaitLobby();
  // Each logged error has to carry the masked value in place of the real one.
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("=***")));
}

TEST_F(LaunchJourney, AServiceSilentAtTheStartLetsThePlayerQuit) {
  server.Kill();
  Launch();
  // The server stays away here, and the startup goes on from reporting the silence to offering a
  // way out.
  AwaitText("you may quit");
  Photograph("Startup.Silent");
  driver->ClickText("Quit");
  EXPECT_TRUE(Application::IsQuitting());
  TakeErrors();
}

TEST_F(LaunchJourney, ClosingTheWindowAsksFirst) {
  Play();
  driver->CloseWindow();
  AwaitText(Language::ExitAppHint());
  Answer("m_cancel");
  EXPECT_FALSE(Application::IsQuitting());

  // A refusal is not remembered: closing the window again has to ask again, and only the confirmed
  // question quits.
  driver->CloseWindow();
  AwaitText(Language::ExitAppHint());
  Answer();
  EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace
}  // namespace client
