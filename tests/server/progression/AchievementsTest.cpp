#include <gmock/gmock.h>

#include "common/core/Format.h"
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

// The first win's medal, with that many awards after its own.
std::map<std::string, std::string> Medal(std::string_view awards = "") {
  auto overrides = support::BriskFights();
  support::Patch(overrides, "AchievementDefines/Matches.json",
                 Format(R"({{"Achievement_Wins_1": {{"Awards": ["Award_Diamond_10"{0}]}}}})", awards));
  return overrides;
}

void Win(support::FightFollower& player) {
  player.StartMatch("Map_Fun_Solo");
  player.ClearBoard();
  ASSERT_TRUE(player.Until<NotifyFunModeSettleMsg>().FightResult->IsWin);
  player.Do<QuitFightRspMsg>(QuitFightReqMsg{});
  player.Until<NotifyQuitFightMsg>();
}

struct AchievementsTest : testing::Test {
  support::ShippedTables tables;
  support::ServerProcess server{Medal()};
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

  Win(ann);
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

// A medal whose second award the tables lack once gave its first, then failed before the record was marked taken, so
// that each try gave the first again: now nothing is given and the record stays as it was.
TEST(Achievements, AMedalWithAnAwardUndefinedGivesNoneOfItsAwards) {
  const support::ShippedTables tables;
  support::ServerProcess server{Medal(R"(, "Award_Nowhere")")};
  server.ErrorsExpected = true;  // the tables' fault is logged
  support::FightFollower ann{server, "Ann"};
  Win(ann);
  const int32_t diamonds = ann.Player->Diamond();
  for (int32_t attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(ann.Do<TakeAchievementAwardRspMsg>(TakeAchievementAwardReqMsg{"Achievement_Wins_1"}).ErrorCode,
              EC::Internal);
  }
  EXPECT_EQ(ann.Player->Diamond(), diamonds);
  EXPECT_EQ(ann.Player->AchievementRecords.Find("Achievement_Wins_1")->State(), AchievementState::Finished);
}

}  // namespace
}  // namespace server
