#include <gtest/gtest.h>

#include <chrono>

#include "models/player/Player.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

// This process's clock may be stepped by other tests; the server's follows the machine's.
int64_t MachineNow() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// A test may start the server with its clock ahead, and keeps what it stored meanwhile; without the table it keeps the
// machine's time.
TEST(ClockShift, TheServerRunsAheadFromItsNextStartOnItsOwnData) {
  constexpr int64_t Day = 24 * 60 * 60;
  support::ShippedTables tables;
  support::ServerProcess server;
  const int64_t created = support::ProtocolClient(server).EnterAs("Maple")->CreateTimestamp();
  EXPECT_NEAR(created, MachineNow(), 60);

  server.ShiftClock(TimeSpan::FromDays(3));
  server.Kill();
  server.Start();
  EXPECT_EQ(support::ProtocolClient(server).EnterAs("Maple")->CreateTimestamp(), created);
  const int64_t later = support::ProtocolClient(server).EnterAs("Juniper")->CreateTimestamp();
  EXPECT_NEAR(later, MachineNow() + 3 * Day, 60);
}

}  // namespace
}  // namespace server
