#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "common/core/Format.h"
#include "models/player/Player.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

// The log of a server that has stopped tells a player who asks why it ended what he needs: who came and went, and that
// it stopped, on which signal, with whom still in the game. It said nothing after its start-up.
TEST(ServerLog, TellsWhoCameAndWentAndWhyTheServerStopped) {
  support::ShippedTables tables;
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    support::ServerProcess server;
    support::ProtocolClient leaving(server), staying(server);
    const int32_t gone = leaving.EnterAs("Maple")->UserId();
    const int32_t still = staying.EnterAs("Juniper")->UserId();
    leaving.Disconnect();
    leaving.AwaitDisconnection();
    const std::string left = Format("Signed out user {0} at 127.0.0.1:[0-9]+: its connection ended", gone);
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         !testing::Value(server.Log(), ContainsRegex(left)) && std::chrono::steady_clock::now() < end;)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));  // the server hears of it on its own thread
    server.Stop(signal);

    const std::string log = server.Log();
    for (const int32_t user : {gone, still}) {
      EXPECT_THAT(log, ContainsRegex(Format("Signed in user {0} at 127.0.0.1:[0-9]+", user)));
      EXPECT_THAT(log, ContainsRegex(Format("user {0} at 127.0.0.1:[0-9]+ entered the game", user)));
    }
    EXPECT_THAT(log, ContainsRegex(left));
    EXPECT_THAT(log, HasSubstr(Format("Stopping on {0}", signal == SIGINT ? "SIGINT" : "SIGTERM")));
    EXPECT_THAT(log, HasSubstr("Stopping with 1 in the game"));
    EXPECT_THAT(log, ContainsRegex("Stopped after [0-9]+:[0-9]{2}:[0-9]{2}\n$")) << "its last line";
  }
}

}  // namespace
}  // namespace server
