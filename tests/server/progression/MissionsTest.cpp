#include <gtest/gtest.h>

#include "models/general/EC.h"
#include "models/player/Player.h"
#include "models/progression/Mission.h"
#include "serialisation/progression/MissionMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

// Signing in is the day's first deed; here the chat mission counts it too, so that two daily missions are finished.
const std::map<std::string, std::string> TwoFinishedOnArrival{
    {"MissionDefines/Daily.json", R"({"Daily_Chat": {"EntityType": "LoginMission"}})"}};

TEST(MissionsTest, AClaimOfAllPaysEveryFinishedMissionOfTheKindOnce) {
  support::ShippedTables tables;
  support::ServerProcess server(TwoFinishedOnArrival);
  support::ProtocolClient client(server);
  const auto arrived = client.EnterAs("Maple");
  EXPECT_EQ(arrived->MissionRecords.Find("Daily_Login")->State(), MissionState::Finished);
  EXPECT_EQ(arrived->MissionRecords.Find("Weekly_Login")->Progress(), 1);

  const auto weekly = client.Ask<BatchTakeMissionAwardRspMsg>(BatchTakeMissionAwardReqMsg{MissionType::Weekly});
  EXPECT_EQ(weekly.ErrorCode, EC::FinishedMissionNotFound);
  const auto daily = client.Ask<BatchTakeMissionAwardRspMsg>(BatchTakeMissionAwardReqMsg{MissionType::Daily});
  ASSERT_EQ(daily.ErrorCode, EC::Success);
  EXPECT_EQ(std::vector<std::string>(daily.DefineNames.begin(), daily.DefineNames.end()),
            (std::vector<std::string>{"Daily_Chat", "Daily_Login"}));
  EXPECT_EQ(client.Ask<BatchTakeMissionAwardRspMsg>(BatchTakeMissionAwardReqMsg{MissionType::Daily}).ErrorCode,
            EC::FinishedMissionNotFound);

  support::ProtocolClient again(server);
  const auto after = again.EnterAs("Maple");
  EXPECT_EQ(after->DailyMissionPoint(), 40);
  EXPECT_EQ(after->MissionRecords.Find("Daily_Login")->State(), MissionState::Taken);
}

// The chests at 20 and 40 points are reached, the one at 60 is not.
TEST(MissionsTest, AChestOfThePointsTrackOpensOnceItsPointsAreReached) {
  support::ShippedTables tables;
  support::ServerProcess server(TwoFinishedOnArrival);
  support::ProtocolClient client(server);
  const int32_t coins = client.EnterAs("Maple")->Coin();
  client.Ask<BatchTakeMissionAwardRspMsg>(BatchTakeMissionAwardReqMsg{MissionType::Daily});
  const auto take = [&](int32_t index) {
    return client.Ask<TakeDailyMissionPointAwardRspMsg>(TakeDailyMissionPointAwardReqMsg{index}).ErrorCode;
  };
  EXPECT_EQ(take(0), EC::Success);
  EXPECT_EQ(take(0), EC::MissionTaked);
  EXPECT_EQ(take(2), EC::MissionUnfinished);
  EXPECT_EQ(take(-1), EC::InvalidArg);
  EXPECT_EQ(take(4), EC::InvalidArg);
  EXPECT_EQ(client.Ask<TakeWeeklyMissionPointAwardRspMsg>(TakeWeeklyMissionPointAwardReqMsg{0}).ErrorCode,
            EC::MissionUnfinished);

  support::ProtocolClient again(server);
  const auto after = again.EnterAs("Maple");
  EXPECT_EQ(after->Coin(), coins + 100);
  EXPECT_TRUE(after->GetDailyMissionPointAwardState(0));
  EXPECT_FALSE(after->GetDailyMissionPointAwardState(1));
}

}  // namespace
}  // namespace server
