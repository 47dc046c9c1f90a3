/*
 * Calls RenewDay directly on a player in memory, with plain day numbers instead of a clock. One
 * player goes through a Monday, the Sunday of that week and the next Monday, each step building on
 * the state the last one left.
 */
#include <gtest/gtest.h>

#include "models/player/Player.h"
#include "models/progression/Mission.h"
#include "server/progression/Missions.h"
#include "server/progression/NewDay.h"
#include "support/models/ShippedTables.h"

namespace server {
namespace {

// A multiple of seven is a Monday here, so Sunday + 1 = 700007 begins the next week.
constexpr int32_t Monday = 7 * 100'000, Sunday = Monday + 6;

// The daily and weekly missions, points and chests start again on the next day and the next Monday; signing in on a
// new day counts for the day's and the week's sign-in missions.
TEST(NewDayTest, DaysAndWeeksRenewTheirOwnMissionsPointsAndChests) {
  support::ShippedTables tables;
  Player player;
  Missions::AddMissing(player);
  const auto state = [&](const char* name) { return player.MissionRecords.Find(name)->State(); };
  ASSERT_TRUE(RenewDay(player, Monday));
  EXPECT_EQ(state("Daily_Login"), MissionState::Finished);
  EXPECT_FALSE(RenewDay(player, Monday)) << "once a day";

  // Gives every counter and chest a value that a renewal must visibly clear or keep.
  player.MissionRecords.Find("Daily_Login")->State.Set(MissionState::Taken);
  player.MissionRecords.Find("Weekly_Play")->Progress.Set(9);
  for (auto* points : {&player.DailyMissionPoint, &player.WeeklyMissionPoint}) points->Set(60);
  player.SetDailyMissionPointAwardState(0, true);
  player.SetWeeklyMissionPointAwardState(0, true);

  ASSERT_TRUE(RenewDay(player, Sunday));
  EXPECT_EQ(state("Daily_Login"), MissionState::Finished) << "taken yesterday, done again today";
  EXPECT_EQ(player.DailyMissionPoint(), 0);
  EXPECT_FALSE(player.GetDailyMissionPointAwardState(0));
  EXPECT_EQ(player.WeeklyMissionPoint(), 60) << "still the same week";
  EXPECT_TRUE(player.GetWeeklyMissionPointAwardState(0));
  EXPECT_EQ(player.MissionRecords.Find("Weekly_Play")->Progress(), 9);
  // Two, not seven: only days with a renewal count, not those skipped between.
  EXPECT_EQ(player.MissionRecords.Find("Weekly_Login")->Progress(), 2);

  ASSERT_TRUE(RenewDay(player, Sunday + 1));
  EXPECT_EQ(player.WeeklyMissionPoint(), 0);
  EXPECT_FALSE(player.GetWeeklyMissionPointAwardState(0));
  EXPECT_EQ(player.MissionRecords.Find("Weekly_Play")->Progress(), 0);
  // One, not zero: the week is cleared before the new day's sign-in is counted.
  EXPECT_EQ(player.MissionRecords.Find("Weekly_Login")->Progress(), 1);
}

}  // namespace
}  // namespace server
