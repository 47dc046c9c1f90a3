/*
 * Runs the seven-day missions on a Player held in this process, with the shipped tables loaded.
 * The fixture adds the mission records and stamps the creation time; the tests then change the
 * day, report a match or call SevenDays::Taken, and read the states back by mission name. Two
 * clocks are moved apart from each other: the day number given to RenewDay and the age of the
 * player, which comes from CreateTimestamp.
 */
#include <gtest/gtest.h>

#include "common/config/DefineManager.h"
#include "common/timers/ServerTimestamp.h"
#include "models/player/Player.h"
#include "models/progression/Mission.h"
#include "server/progression/Missions.h"
#include "server/progression/NewDay.h"
#include "server/progression/SevenDays.h"
#include "support/models/ShippedTables.h"

namespace server {
namespace {

constexpr int64_t Day = 24 * 3600;

struct SevenDaysTest : testing::Test {
  SevenDaysTest() {
    Missions::AddMissing(player);
    player.CreateTimestamp.Set(ServerTimestamp::Instance().Now());
  }

  MissionState State(const char* name) const { return player.MissionRecords.Find(name)->State(); }

  // Declared before the player, so the tables are constructed first and outlive it.
  support::ShippedTables tables;
  Player player;
};

// Each visit on a new day signs in the next day in order, whatever the calendar says; the days' missions open as the
// days since the player was created come.
TEST_F(SevenDaysTest, DaysOpenWithTheCalendarAndSignInsCountVisits) {
  ASSERT_TRUE(RenewDay(player, 1000));
  EXPECT_EQ(State("Day7_Gift"), MissionState::Finished);
  EXPECT_EQ(State("Day7_SignIn_1"), MissionState::Finished);
  EXPECT_EQ(State("Day7_SignIn_2"), MissionState::Locked);
  EXPECT_EQ(State("Day7_Day1_Play"), MissionState::Unlocked);
  EXPECT_EQ(State("Day7_Day2_Win"), MissionState::Locked);

  // Created two days back, the player is on the third day, so Day3 opens and Day4 stays shut. This
  // is still only the second visit, so SignIn_2 finishes and SignIn_3 stays locked.
  player.CreateTimestamp.Set(player.CreateTimestamp() - 2 * Day);  // three days later, at the next visit
  ASSERT_TRUE(RenewDay(player, 1003));
  EXPECT_EQ(State("Day7_SignIn_2"), MissionState::Finished);
  EXPECT_EQ(State("Day7_SignIn_3"), MissionState::Locked);
  EXPECT_EQ(State("Day7_Day3_Play"), MissionState::Unlocked);
  EXPECT_EQ(State("Day7_Day4_Win"), MissionState::Locked);
}

TEST_F(SevenDaysTest, DayMissionsFillTheBoxesAndTheWeeksMissionClosesWhenAllIsTaken) {
  RenewDay(player, 1000);
  Missions::Advance(player, "FightMission");  // a match: the first day's match is done
  EXPECT_EQ(State("Day7_Day1_Play"), MissionState::Finished);
  EXPECT_EQ(player.MissionRecords.Find("Day7_Box_1")->Progress(), 1);
  EXPECT_EQ(State("Day7_Box_1"), MissionState::Unlocked);

  std::vector<Shared<MissionRecord>> parts;
  for (const auto& record : player.MissionRecords.Values()) {
    const MissionType type = record->Define()->Type;
    // Relies on the order of the enumerators: a type placed between these two counts as a part.
    if (type >= MissionType::NewDay7Guide && type <= MissionType::NewDay7GuideFreshmanGift) parts.push_back(record);
  }
  // Stops one short of the end. The states are set directly, so SevenDays::Taken is called by hand
  // below.
  for (size_t i = 0; i + 1 < parts.size(); ++i) parts[i]->State.Set(MissionState::Taken);
  SevenDays::Taken(player, *parts.front()->Define());
  EXPECT_EQ(State("Day7_Week"), MissionState::Unlocked) << "one part is left";
  parts.back()->State.Set(MissionState::Taken);
  SevenDays::Taken(player, *parts.back()->Define());
  EXPECT_EQ(State("Day7_Week"), MissionState::Taken);
}

}  // namespace
}  // namespace server
