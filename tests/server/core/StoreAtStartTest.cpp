// A store emptied while the server was down once started as a new server, its accounts gone without a word; one with
// garbage in its middle started and served, until its broken pages were read.

#include <gmock/gmock.h>

#include <fstream>
#include <random>

#include "common/core/Format.h"
#include "models/player/Player.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/ProfileMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

using support::ProtocolClient;
using testing::HasSubstr;

constexpr int32_t People = 12;

struct StoreAtStartTest : testing::Test {
  support::ShippedTables tables;
  support::ServerProcess server{
      {{"Server/AccountTuning.json", R"({"HashesPerConnection": 1000, "HashesPerAddress": 1000})"}}};

  // Players whose settings spread the store over many pages, and a server that has ended as it should.
  StoreAtStartTest() {
    ProtocolClient client(server);
    for (int32_t i = 0; i < People; ++i) {
      client.EnterAs(Format("Player{0}", i));
      client.Ask<ModifySettingsRspMsg>(ModifySettingsReqMsg{std::string(6'000, char('a' + i))});
      client.Ask<LeaveGameRspMsg>(LeaveGameReqMsg{});
    }
    server.Stop();
  }

  std::filesystem::path Store() const { return server.DataFolder() / "server.db"; }

  // The server on the same data folder, as a player's launcher starts it.
  support::ChildProcess Run(std::vector<std::string> options = {}) {
    options.insert(options.begin(), {"--data-dir", server.DataFolder()});
    return support::ChildProcess("twinpath-server", options);
  }

  // Refused: one line that names the store, and an exit code other than 0. Gives the line.
  std::string ExpectRefused(const std::string& why) {
    auto refused = Run();
    EXPECT_EQ(refused.Wait(std::chrono::seconds(10)), 1) << why;
    std::string output = refused.Output();
    EXPECT_THAT(output, HasSubstr(Store().string())) << why;
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << why << ":\n" << output;
    return output;
  }
};

TEST_F(StoreAtStartTest, AStoreWithGarbageInItsMiddleIsRefusedAtStart) {
  const auto size = file_size(Store());
  ASSERT_GT(size, 16'384u);
  {
    std::fstream file(Store(), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(size / 2));
    std::minstd_rand random;
    for (int i = 0; i < 4'096; ++i) file.put(static_cast<char>(random()));
  }
  EXPECT_THAT(ExpectRefused("damaged"), HasSubstr("damaged"));
  EXPECT_EQ(file_size(Store()), size);  // as it was found, for whoever mends it
}

TEST_F(StoreAtStartTest, AnEmptiedOrLostStoreIsRefusedUnlessTheServerIsToldToBeginAnew) {
  resize_file(Store(), 0);
  EXPECT_THAT(ExpectRefused("emptied"), HasSubstr("--new-store"));
  std::filesystem::remove(Store());
  ExpectRefused("lost");

  auto anew = Run({"--new-store"});
  anew.AwaitOutput("Listening on");
  EXPECT_EQ(anew.Stop(), 0);
  // From then on the new store is the server's, and it starts without being told.
  server.Start();
  EXPECT_EQ(ProtocolClient(server).EnterAs("Newcomer")->NickName(), "Newcomer");
}

// Two servers on one store would each commit over the other's log.
TEST_F(StoreAtStartTest, AStoreThatAServerHasOpenIsRefusedToAnother) {
  server.Start();
  EXPECT_THAT(ExpectRefused("open"), HasSubstr("another server has it"));
  EXPECT_EQ(ProtocolClient(server).EnterAs("Player0")->NickName(), "Player0");
}

}  // namespace
}  // namespace server
