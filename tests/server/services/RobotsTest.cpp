#include <gmock/gmock.h>

#include <fstream>

#include "serialisation/account/ProfileMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

// A robot goes by a name of its own: one that a person takes, on arrival or later, is left to the person, and stays
// theirs after a restart.
TEST(RobotsTest, ARobotGivesUpANameThatAPersonGoesBy) {
  constexpr int32_t First = 156, Second = 42;
  support::ShippedTables tables;
  support::ServerProcess server;
  const auto nameOf = [&](support::ProtocolClient& asker, int32_t userId) {
    return std::string(asker.Ask<GetPlayerInfoRspMsg>(GetPlayerInfoReqMsg{userId}).PlayerInfo->NickName);
  };
  support::ProtocolClient ann(server);
  ann.EnterAs("Annabel");
  const std::string firstName = nameOf(ann, First), secondName = nameOf(ann, Second);
  ASSERT_NE(firstName, secondName);

  support::ProtocolClient ben(server);
  ben.EnterAs(firstName);
  EXPECT_NE(nameOf(ann, First), firstName);
  ASSERT_EQ(ann.Ask<ModifyNickNameRspMsg>(ModifyNickNameReqMsg{secondName}).ErrorCode, 0);
  EXPECT_NE(nameOf(ann, Second), secondName);

  server.Kill();
  server.Start();
  support::ProtocolClient returning(server);
  returning.EnterAs("Cordelia");
  EXPECT_NE(nameOf(returning, First), firstName);
  EXPECT_NE(nameOf(returning, Second), secondName);
}

// A robot that a player met before a restart is found by its whole name after it, before anyone has been shown it
// again.
TEST(RobotsTest, ARobotMetBeforeARestartIsFoundByItsNameAfterIt) {
  constexpr int32_t Met = 4242;
  support::ShippedTables tables;
  support::ServerProcess server;
  std::string name;
  {
    support::ProtocolClient ann(server);
    ann.EnterAs("Annabel");
    name = ann.Ask<GetPlayerInfoRspMsg>(GetPlayerInfoReqMsg{Met}).PlayerInfo->NickName;
  }
  server.Kill();
  server.Start();
  support::ProtocolClient returning(server);
  returning.EnterAs("Cordelia");
  std::vector<int32_t> found;
  for (const auto& info : returning.Ask<SearchFriendsRspMsg>(SearchFriendsReqMsg{name}).Results)
    found.push_back(info->UserId);
  EXPECT_THAT(found, testing::Contains(Met)) << name;
}

double ResidentMiB(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  return 0;
}

// Every robot that anyone met once stayed in memory for good, some 20 KiB each, so that a server whose players rose
// through the robots' standings grew for hours. Only a few are kept now, and any other is made again, the same.
// AddressSanitizer keeps what is freed in quarantine, so under it the server's resident size says nothing of what it
// holds.
#ifdef __SANITIZE_ADDRESS__
constexpr bool ResidentTellsWhatIsHeld = false;
#else
constexpr bool ResidentTellsWhatIsHeld = true;
#endif

TEST(RobotsTest, OnlyTheLatestRobotsStayInMemoryAndOneMadeAgainIsTheSame) {
  support::ShippedTables tables;
  support::ServerProcess server(
      std::map<std::string, std::string>{{"Server/RobotLadder.json", R"({"KeptRobots": 16})"}});
  const auto nameOf = [&](support::ProtocolClient& asker, int32_t userId) {
    return std::string(asker.Ask<GetPlayerInfoRspMsg>(GetPlayerInfoReqMsg{userId}).PlayerInfo->NickName);
  };
  support::ProtocolClient ann(server);
  ann.EnterAs("Annabel");
  const std::string first = nameOf(ann, 1), second = nameOf(ann, 2);
  support::ProtocolClient ben(server);
  ben.EnterAs(second);  // the second robot takes another name, which must stay his
  const std::string renamed = nameOf(ann, 2);
  ASSERT_NE(renamed, second);

  const double before = ResidentMiB(server.ProcessId());
  for (int32_t userId = 3; userId < 3'003; ++userId) nameOf(ann, userId);
  if (ResidentTellsWhatIsHeld) {
    EXPECT_LT(ResidentMiB(server.ProcessId()) - before, 16) << "three thousand robots took some 65 MiB";
  }
  EXPECT_EQ(nameOf(ann, 1), first);
  EXPECT_EQ(nameOf(ann, 2), renamed);
}

}  // namespace
}  // namespace server
