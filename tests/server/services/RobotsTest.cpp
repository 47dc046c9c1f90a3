#include <gmock/gmock.h>

#include "serialisation/account/ProfileMessages.h"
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

}  // namespace
}  // namespace server
