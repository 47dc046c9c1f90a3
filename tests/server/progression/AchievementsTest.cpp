#include <gmock/gmock.h>

#include "models/general/EC.h"
#include "models/player/Player.h"
#include "models/progression/Achievement.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/fight/SettleMessages.h"
#include "serialisation/progression/AchievementMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/FightFollower.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"
#include "support/network/TableOverrides.h"

namespace server {
namespace {

struct AchievementsTest : testing::Test {
  support::ShippedTables tables;
  support::ServerProcess server{support::BriskFights()};
  support::FightFollower ann{server, "Ann"};

  Shared<AchievementRecord> Record(const std::string& name) const { return ann.Player->AchievementRecords.Find(name); }
  int32_t Take(const std::string& name) {
    return ann.Do<TakeAchievementAwardRspMsg>(TakeAchievementAwardReqMsg{name}).ErrorCode;
  }
};

// A won match finishes the first medal, whose award is taken once; its parent counts it, and others see it too.
TEST_F(AchievementsTest, AWinFinishesAnAchievementWhoseAwardIsTakenOnce) {
  ASSERT_TRUE(Record("Achievement_Wins_1"));
  EXPECT_EQ(Take("Achievement_Wins_1"), EC::InvalidOperation);

  ann.StartMatch("Map_Fun_Solo");
  ann.ClearBoard();
  ASSERT_TRUE(ann.Until<NotifyFunModeSettleMsg>().FightResult->IsWin);
  ann.Do<QuitFightRspMsg>(QuitFightReqMsg{});
  ann.Until<NotifyQuitFightMsg>();
  EXPECT_EQ(Record("Achievement_Wins_1")->State(), AchievementState::Finished);
  EXPECT_EQ(Record("Achievement_Wins_25")->Progress(), 1);
  EXPECT_EQ(Record("Achievement_Wins")->Progress(), 1);

  const int32_t diamonds = ann.Player->Diamond();
  EXPECT_EQ(Take("Achievement_Wins_1"), 0);
  EXPECT_EQ(ann.Player->Diamond(), diamonds + 10);
  EXPECT_EQ(Take("Achievement_Wins_1"), EC::InvalidOperation);
  EXPECT_EQ(ann.Player->Diamond(), diamonds + 10);

  support::ProtocolClient ben(server);
  ben.EnterAs("Ben");
  const auto seen = ben.Ask<GetAchievementRecordsRspMsg>(GetAchievementRecordsReqMsg{ann.UserId()});
  EXPECT_EQ(seen.AchievementRecords.at("Achievement_Wins_1")->State(), AchievementState::Taken);
}

}  // namespace
}  // namespace server
