/*
 * Runs the client inside the test and offers a player's steps: clicking, typing, answering and
 * waiting. Launch creates the driver and then the launcher, Exit ends them in reverse, and the
 * steps between need both. Nearly every step rests on Await, which moves the client on frame by
 * frame until a condition holds, so a step returns with the screen ready for the next. Toasts
 * gather in one list for the whole journey, and the configuration patch chosen at construction is
 * the base for later ones.
 */
#include "journeys/support/Journey.h"

#include "appcore/account/AuthController.h"
#include "appcore/shell/AppUniqueId.h"
#include "client/ui/dialogs/Waiting.h"
#include "client/ui/hints/HintUtility.h"
#include "client/ui/settings/CustomConfig.h"
#include "client/ui/text/Language.h"
#include "client/ui/views/UIEffectSceneView.h"
#include "common/core/time/Clock.h"
#include "models/account/PlayerStanding.h"
#include "support/network/TableOverrides.h"
#include "views/Common.h"
#include "views/Lobby.h"

namespace support {

using namespace client;
using namespace std::chrono;
using testing::Contains, testing::HasSubstr, testing::IsEmpty, testing::Not;

namespace {

constexpr const char* ClientConfigTable = "Server/ClientConfig.json";
constexpr const char* WithoutGuide =
    R"({"ControlSwitches": {"GuideFight": false, "ShowChooseOldHandOrFresh": false, "SkipGuide": true,
    "InviteFriendBtn": false, "ForceShowActivityView": false, "ForceShowGuideMissionView": false,
    "SignInView": false, "ForceShowKoi": false, "ForceShowSeasonPreviewAward": false}})";

// The tutorial's end opens the lobby's pop-ups; these would stand in front of the one that it leads to.
constexpr const char* WithoutDailyPopUps =
    R"({"ControlSwitches": {"SignInView": false, "ForceShowKoi": false, "ForceShowSeasonPreviewAward": false}})";

// Works on its own copy of the overrides and lays the switches over them last.
std::map<std::string, std::string> Guided(std::map<std::string, std::string> overrides, bool guided) {
  Patch(overrides, ClientConfigTable, guided ? WithoutDailyPopUps : WithoutGuide);
  return overrides;
}

}  // namespace

Journey::Journey(const std::map<std::string, std::string>& overrides, bool guided)
    : server(Guided(overrides, guided)), m_configuration(guided ? WithoutDailyPopUps : WithoutGuide) {
  HintUtility::OnShowHint.Add(this, [this](const std::string& text) { toasts.push_back(text); });
}

void Journey::TearDown() {
  // What the test subscribed with the journey as its owner may hold the test's locals, which a failure has left behind;
  // the client's exit raises events, so those subscriptions end first.
  EndLife();
  // There is no driver when the test never launched the client or has already called Exit.
  if (driver) Exit();
  // A journey that stepped the clock leaves it where the next journey's server, a new process, does not stand.
  common::Clock::Release();
  // Checked last, so that errors raised by the exit count too.
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// Doubled braces stand for single ones, so a url U gives {"AgentUrls": ["U"]}.
void Journey::SetGateway(const std::string& url) { Configure(Format(R"({{"AgentUrls": ["{0}"]}})", url)); }

// Starts from m_configuration each time, which keeps the tutorial's switches but drops the
// previous call's patch: after SetGateway, a Configure without AgentUrls loses the gateway.
void Journey::Configure(const std::string& patch) {
  std::map<std::string, std::string> merged{{ClientConfigTable, m_configuration}};
  Patch(merged, ClientConfigTable, patch);
  server.Override(ClientConfigTable, merged.at(ClientConfigTable));
}

void Journey::Play() {
  Launch();
  AwaitLobby();
}

void Journey::Launch() {
  driver.emplace();
  m_launcher.emplace(
      LaunchOptions{.DeploymentFile = server.DeploymentFile(), .DataDir = profile.Path(), .Arguments = launchArguments},
      Deployment::Load(server.DeploymentFile()));
  CustomConfig::PingHint.Set(false);  // stepped time makes every ping look slow
  driver->Step(2);
}

void Journey::AwaitLobby() {
  // The player is tested first, because Me() dereferences the standing, which needs someone signed
  // in.
  Await([] { return PlayerManager::MyPlayer() && !Me().Fashion().empty(); }, "a player with a role");
  AwaitView(views::UILobbyView);
}

void Journey::Exit() {
  // Runs while the client is still up, as the password and token are read from its AuthController.
  ExpectNoSecretsInTheLogs();
  // Only warnings added by the exit fail the test: with 3 before and 5 after, the last 2 are
  // reported.
  const size_t earlier = log.Warnings().size();
  m_launcher.reset();
  const auto warnings = log.Warnings();
  EXPECT_THAT(std::vector(warnings.begin() + earlier, warnings.end()), IsEmpty()) << "at the exit";
  driver.reset();
}

void Journey::StepClock(TimeSpan span) {
  // Holding the old player keeps its address from being reused, so a different pointer surely
  // means a new sign-in.
  const Shared<Player> before = PlayerManager::MyPlayer();
  // The server is down while its clock shifts, and comes back only after the client has lost the
  // connection and jumped by the same span.
  server.Kill();
  server.ShiftClock(span);
  // Once the client knows, so that the pings of the time away are not all sent when it passes.
  Await([] { return !NetClientServiceManager::Instance().Connected(); }, "the connection lost");
  driver->Jump(span);
  server.Start();
  const auto back = [&] { return PlayerManager::MyPlayer() && PlayerManager::MyPlayer() != before; };
  // The client may find the server again by itself, or ask the player first.
  Await([&] { return back() || driver->Shows(Language::NetworkDisconnected()); }, "the way back in");
  // When the client has found its own way back there is no dialog, and Answer would wait in vain.
  if (!back()) Answer();
  Await(back, "the player back in");
  AwaitLobby();
}

void Journey::ExpectNoSecretsInTheLogs() {
  std::string written = server.Log();
  for (const LogType type : {LogType::Info, LogType::Warning, LogType::Error}) written += Join(log.Lines(type), "\n");
  const AuthController& auth = AuthController::Instance();
  for (const std::string& secret :
       {AppUniqueId::Value(), auth.Password, auth.Token, Deployment::Load(server.DeploymentFile()).NetPackageKey}) {
    // Every text contains the empty string, so a secret that is not set would fail the check
    // below.
    if (secret.empty()) continue;
    EXPECT_THAT(written, Not(HasSubstr(secret)));
  }
}

// Tests the condition before stepping, so one that already holds costs no frame. The limit is real
// time because the server runs in real time, and the short sleep leaves it room to answer. Running
// out throws, which ends the test there instead of letting it go on from a wrong screen.
void Journey::Await(FunctionRef<bool()> condition, std::string_view what, double seconds) {
  const auto limit = steady_clock::now() + duration<double>(seconds);
  while (!condition()) {
    if (steady_clock::now() > limit) {
      throw std::runtime_error(Format("Waited in vain for {0}. The screen shows: {1}\nToasts: {2}", what,
                                      Join(driver->Texts(), " | "), Join(toasts, " | ")));
    }
    driver->Step();
    std::this_thread::sleep_for(2ms);
  }
}

Node& Journey::AwaitNode(std::string_view path) {
  Await([&] { return static_cast<bool>(driver->Find(path)); }, path);
  return driver->Get(path);
}

void Journey::AwaitText(std::string_view text, std::string_view path) {
  // An empty path searches the whole screen; otherwise the node must exist before its text is
  // asked for.
  Await([&] { return (path.empty() || driver->Find(path)) && driver->Shows(text, path); }, text);
}

void Journey::AwaitToast(std::string_view part) {
  // testing::Value turns the matcher into a plain bool, so a toast still missing is not recorded
  // as a failure.
  Await([&] { return testing::Value(toasts, Contains(HasSubstr(std::string(part)))); }, part);
}

bool Journey::IsCovered() {
  return UIViewManager::ViewIsShow(views::PFBWaitingView) || UIViewManager::ViewIsShow(views::UIEffectSceneView) ||
         UIViewManager::IsFrozen();
}

void Journey::AwaitUncovered() {
  Await([] { return !IsCovered(); }, "the screen to take input");
}

void Journey::AwaitView(const std::string& name) {
  // An unknown name throws here at once instead of running into the time limit.
  const ViewName view = ViewName::Find(name).value();
  Await([&] { return UIViewManager::ViewIsShow(view) && UIViewManager::GetView(view)->IsShown(); }, name);
  AwaitUncovered();
}

void Journey::AwaitClosed(const std::string& name) {
  const ViewName view = ViewName::Find(name).value();
  Await([&] { return !UIViewManager::ViewIsShow(view); }, name + " to close");
}

// The last check for a cover and the click fall in the same frame, so no curtain can come between
// them.
void Journey::Click(std::string_view path) {
  AwaitNode(path);
  AwaitUncovered();
  driver->Click(path);
}

void Journey::Type(std::string_view field, std::string_view text) {
  AwaitNode(field);
  driver->Type(field, text);
}

void Journey::Open(const std::string& view) {
  UIViewManager::ShowView(ViewName::Find(view).value());
  AwaitView(view);
}

void Journey::Open(std::string_view button, const std::string& view) {
  Click(button);
  AwaitView(view);
}

void Journey::Shut(const std::string& view) {
  Click(view + "/close");
  AwaitClosed(view);
}

// Also waits for the dialog to go, so it does not suit a question that is followed at once by
// another.
void Journey::Answer(const std::string& button) {
  AwaitView(views::UIConfirmDialogView);
  Click("UIConfirmDialogView/" + button);
  AwaitClosed(views::UIConfirmDialogView);
}

void Journey::Photograph(std::string_view name) {
  driver->Advance(0.6);
  driver->Photograph(name);
}

std::vector<std::string> Journey::TakeErrors() {
  // Searched before the errors are taken, so that the provoked ones are checked for secrets as
  // well.
  ExpectNoSecretsInTheLogs();
  return log.TakeErrors();
}

}  // namespace support
