#pragma once

#include <map>
#include <optional>

#include "client/startup/AppLauncher.h"
#include "common/core/FunctionRef.h"
#include "engine/testing/Driver.h"
#include "support/common/Folders.h"
#include "support/common/LogCapture.h"
#include "support/network/ServerProcess.h"

namespace bench {

// The server's tables with the tutorial switched off, as the journeys have them: the lobby is measured as a player who
// has been through it meets it.
std::map<std::string, std::string> WithoutGuide(std::map<std::string, std::string> overrides = {});

// The real client in this process, headless and in stepped frames, against a real server, as the journeys play it.
class HeadlessClient {
 public:
  // Where the launch ends: the lobby of a player past the tutorial, or a first start's welcome, the question whether
  // the player is new, which stands over the curtain and the lobby until it is answered.
  enum class Arrival { Lobby, Welcome };

  // Patches for the server's tables, as `ServerProcess` takes them.
  explicit HeadlessClient(const std::map<std::string, std::string>& overrides = {}, Arrival arrival = Arrival::Lobby);
  ~HeadlessClient();

  // Steps frames until the condition holds. Throws after that many real seconds.
  void Await(common::FunctionRef<bool()> condition, const std::string& what, double seconds = 60);
  // Also in a client that runs in real time.
  static bool LobbyTakesInput();
  // By the waiting indicator, a curtain or the mask that swallows input.
  static bool IsCovered();

  support::ServerProcess server;
  support::TemporaryFolder profile;
  support::LogCapture log;
  std::optional<engine::Driver> driver;

 private:
  std::optional<client::AppLauncher> m_launcher;
};

}  // namespace bench
