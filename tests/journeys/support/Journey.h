#pragma once

#include <gmock/gmock.h>

#include "appcore/account/PlayerManager.h"
#include "client/startup/AppLauncher.h"
#include "client/ui/views/UIViewManager.h"
#include "engine/testing/Driver.h"
#include "support/common/LogCapture.h"
#include "support/network/ServerProcess.h"

namespace support {

// The real client, headless in this process, against a real server in another. The test fails on an error in either
// log, on a leak at the client's exit, and on a secret in a log.
//
// The client's time passes only as frames are stepped; the server's is real. So wait for what is to happen, never for
// a length of time.
//
// What the test subscribes with the journey as the owner ends with the test, before the client's exit at the teardown,
// so that a handler may hold the test's locals.
class Journey : public testing::Test, public common::Object {
 protected:
  // Patches for the server's tables, as `ServerProcess` takes them. Unless `guided`, a new player finds the tutorial
  // switched off, as a player who has done it would, and goes straight to the lobby with a role.
  explicit Journey(const std::map<std::string, std::string>& overrides = {}, bool guided = false);
  void TearDown() override;

  // Points the client at that gateway alone, from its next request for the configuration on.
  void SetGateway(const std::string& url);
  // Patches the client configuration that the server gives, from the next request on, in place of the last patch.
  void Configure(const std::string& patch);
  // Launches the client, and goes on until the player stands in the open lobby with a role.
  void Play();
  // Only opens the first scene. The profile is the same at every launch.
  void Launch();
  void AwaitLobby();
  // Ends the client as quitting does.
  void Exit();
  // Moves the server's clock and the running client's forward by that span. The server restarts on its data; the
  // client loses its connection, and is let back in as the player would do it, until he stands in the lobby again.
  void StepClock(common::TimeSpan span);

  // Steps frames until the condition holds. Throws, with what the screen shows, after that many real seconds.
  void Await(common::FunctionRef<bool()> condition, std::string_view what = "a condition", double seconds = 60);
  engine::Node& AwaitNode(std::string_view path);
  void AwaitText(std::string_view text, std::string_view path = {});
  void AwaitToast(std::string_view part);
  // Until it has opened, and no curtain or waiting indicator covers it.
  void AwaitView(const std::string& name);
  void AwaitClosed(const std::string& name);
  // Waits for the node, and for the curtain and the waiting indicator to go, before it clicks.
  void Click(std::string_view path);
  // Waits for the field, and types into it.
  void Type(std::string_view field, std::string_view text);
  // Shows the view as code would, or clicks the button that opens it; then waits as `AwaitView` does.
  void Open(const std::string& view);
  void Open(std::string_view button, const std::string& view);
  // Clicks the view's close button, and waits until it has gone.
  void Shut(const std::string& view);
  // Clicks a button of the confirmation dialog, "m_confirm" or "m_cancel", once it is open, and waits until it has
  // gone.
  void Answer(const std::string& button = "m_confirm");
  // Lets the tweens end, and writes the gallery's picture.
  void Photograph(std::string_view name);

  // The signed-in player's standing, which most journeys read; `MyRecord` for the whole record.
  static models::PlayerStanding& Me() { return *appcore::PlayerManager::MyStanding(); }
  static models::Player& MyRecord() { return *appcore::PlayerManager::MyPlayer(); }
  // By the curtain, the waiting indicator or a frozen screen.
  static bool IsCovered();
  // For a test that provokes errors.
  std::vector<std::string> TakeErrors();

  ServerProcess server;
  std::vector<std::string> launchArguments;  // the client's command line, as a portal starts it
  TemporaryFolder profile;
  LogCapture log;
  std::optional<engine::Driver> driver;  // while the client runs
  std::vector<std::string> toasts;

 private:
  void AwaitUncovered();
  void ExpectNoSecretsInTheLogs();

  std::optional<client::AppLauncher> m_launcher;
  std::string m_configuration;  // the patch that every one of `Configure` begins with
};

}  // namespace support
