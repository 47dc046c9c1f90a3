#include <gmock/gmock.h>

#include "models/fight/FightStateId.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/room/ContestMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/FightFollower.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

using namespace PVPFightStateId;

// Robots that never move, and a battle of two seconds, half of them the final phase.
std::map<std::string, std::string> ShortRounds() {
  auto overrides = support::BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 1000})");
  support::Patch(overrides, "ChessboardDefines.json", R"({"Rules_Beginner": {"SecondsLimit": 2}})");
  support::Patch(overrides, "Misc.json", R"({"ContestReadyTime": 0, "NextRoundContestDelayTime": 0})");
  support::Patch(overrides, "Server/SocialTuning.json",
                 R"({"ContestJoinInterval": 1, "ContestHintDuration": 1, "ContestResultPause": 1})");
  return overrides;
}

// Nobody clears the board: the round lasts its whole time, and only what was cleared, by links, places the table.
TEST(ContestsTest, ARoundThatNobodyFinishesLastsItsTimeAndPlacesByTheLinksMade) {
  support::ShippedTables tables;
  support::ServerProcess server{ShortRounds()};
  support::FightFollower player(server, "Cordelia");
  ASSERT_EQ(player.Do<RegisterContestRspMsg>(RegisterContestReqMsg{"Contest_Clover"}).ErrorCode, 0);
  player.Until<NotifyContestRoundStartedMsg>();
  player.StartBattle();
  player.UntilState(RelaxedBattlingState);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(player.Link(*player.FindMove()), 0);

  const auto settlement = player.Until<NotifyContestSettleMsg>();
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1900));
  EXPECT_THAT(player.Heard, testing::IsSupersetOf({"State 4", "State 5", "State 6"}));
  ASSERT_EQ(settlement.Results.size(), 6u);
  EXPECT_EQ(settlement.Results[0].UserId, player.UserId());
  EXPECT_EQ(settlement.Results[0].PersonalErasedCellsCount, 2);
  for (size_t place = 1; place < settlement.Results.size(); ++place)
    EXPECT_EQ(settlement.Results[place].PersonalErasedCellsCount, 0);
  EXPECT_FALSE(player.Until<NotifyContestRoundFinishedMsg>().IsObsoleted);
}

// An idler is put out of the table, warned, and placed by what they cleared, as the table ranked them: here first,
// before robots that never move. The last person out leaves the table as it stands, so it is scored then: the
// contest's ranks come first, and the idler's settlement tells the round's real points and total. The contest goes on
// for them.
TEST(ContestsTest, AnIdlerPutOutOfATableKeepsThePlaceOfWhatTheyCleared) {
  support::ShippedTables tables;
  auto overrides = ShortRounds();
  support::Patch(overrides, "ChessboardDefines.json", R"({"Rules_Beginner": {"SecondsLimit": 3600}})");
  support::Patch(overrides, "Misc.json", R"({"ContestMaxAFKSeconds": 1})");
  support::ServerProcess server{overrides};
  support::FightFollower player(server, "Cordelia");
  ASSERT_EQ(player.Do<RegisterContestRspMsg>(RegisterContestReqMsg{"Contest_Clover"}).ErrorCode, 0);
  player.Until<NotifyContestRoundStartedMsg>();
  player.StartBattle();
  player.UntilState(RelaxedBattlingState);
  ASSERT_EQ(player.Link(*player.FindMove()), 0);

  const auto settlement = player.Until<NotifyContestSettleMsg>();
  EXPECT_THAT(player.Heard, testing::Contains("NotifyContestSettlementMsg")) << "the contest's ranks come first";
  ASSERT_FALSE(settlement.Results.empty());
  EXPECT_EQ(settlement.Results[0].UserId, player.UserId());
  EXPECT_EQ(settlement.Results[0].Ranking, 1);
  EXPECT_EQ(settlement.Results[0].Score, 200);
  EXPECT_EQ(settlement.Results[0].ContestScore, 1200) << "a thousand to begin with, and 200 for the first place";
  for (const ContestSettleInfo& line : settlement.Results) {
    const int32_t points = std::vector{200, 120, 60, -110, -150, -200}.at(static_cast<size_t>(line.Ranking - 1));
    EXPECT_EQ(line.Score, points) << line.Ranking;
  }
  player.Until<NotifyContestPassiveWarningMsg>();
  const auto round = player.Until<NotifyContestRoundFinishedMsg>();
  EXPECT_FALSE(round.IsObsoleted);
  ASSERT_TRUE(round.MyRank);
  EXPECT_EQ(round.MyRank->Score, round.Ranks.front()->Score) << "her 200 points lead the contest";
}

}  // namespace
}  // namespace server
