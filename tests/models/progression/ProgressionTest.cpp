/*
 * Checks the division ladder, the opening times of activities and the row of a rank list. The
 * ladder is read from a small table and goes on above its last row, with further stars made as
 * they are looked up, so the order of lookups shows in its maximum. Activities are tried at the
 * last second they are open and one second later, for one schedule type after another.
 */
#include "models/player/Player.h"
#include "models/progression/ActivityDefine.h"
#include "models/progression/DivisionManager.h"
#include "models/progression/Ranks.h"
#include "support/models/ShippedTables.h"

namespace models {
namespace {

// The top row starts at 40 and is 5 wide, so the ladder first ends at 44. The table is declared
// before the reference, so it is loaded by the time the manager is fetched.
class Ladder : public testing::Test {
 protected:
  support::ShippedTables tables{{{"DivisionTable.json", R"([
      {"ThresholdExp": 0, "UpExp": 10},
      {"ThresholdExp": 10, "DivisionStar": 1, "UpExp": 10},
      {"ThresholdExp": 20, "DivisionLevel": 1, "UpExp": 10},
      {"ThresholdExp": 30, "DivisionLevel": 1, "DivisionStar": 1, "UpExp": 10},
      {"ThresholdExp": 40, "Division": 1, "UpExp": 5}])"}}};
  DivisionManager& ladder = DivisionManager::Instance();
};

TEST_F(Ladder, KeepsAddingStarsAboveItsTable) {
  EXPECT_EQ(ladder.MaxExp(), 44);
  // Experience, the threshold of its item, and the maximum afterwards. The order matters, since a
  // lookup in the top division also makes the next star: 57 falls in 55 to 59, the next star ends
  // at 64, and asking for 45 later does not shrink that. The last maximum is past 32 bits, hence
  // int64_t.
  const int64_t cases[][3] = {{-1, 0, 44},
                              {19, 10, 44},
                              {20, 20, 44},
                              {40, 40, 49},
                              {57, 55, 64},
                              {45, 45, 64},
                              {INT32_MAX, INT32_MAX - 2, int64_t{INT32_MAX} + 7}};
  for (const auto& [exp, threshold, maxExp] : cases) {
    EXPECT_EQ(ladder.GetItem(static_cast<int32_t>(exp))->ThresholdExp, threshold) << exp;
    EXPECT_EQ(ladder.MaxExp(), maxExp) << exp;
  }
  EXPECT_EQ(ladder.GetItem(57)->DivisionStar, 3);
  // In the top division the level is not compared, so 7 finds the same item. Its star is 3 because
  // 55 is three widths above 40.
  EXPECT_EQ(ladder.GetItem(57), ladder.GetItem(1, 7, 3));
  EXPECT_EQ(ladder.DivisionTable.Count(), 5);
}

TEST_F(Ladder, ComparesLevelsOnlyBelowTheTopAndKeepsARandomExperienceInItsDivision) {
  EXPECT_EQ(ladder.GetItem(0, 1, 1)->ThresholdExp, 30);
  EXPECT_FALSE(ladder.GetItem(0, 2, 1));
  EXPECT_EQ(ladder.RandExp(0, 1, 0, 0), 20);
  // There is no such level, so the answer is 0 and not a failure.
  EXPECT_EQ(ladder.RandExp(0, 2, 0, 0), 0);
  // The draw is random, so it is repeated. A spread of 0.9 around 40 would reach well outside
  // these bounds if nothing held it back.
  for (int draw = 0; draw < 50; ++draw)
    EXPECT_THAT(ladder.RandExp(1, 0, 0, 0.9f), testing::AllOf(testing::Ge(40), testing::Le(45)));
}

TEST(LadderTable, IsRefusedWhenItsTopHasNoWidth) {
  // The only row is also the top one, and stars above it would each be 0 wide, so loading the
  // table throws.
  const std::map<std::string, std::string> flat{{"DivisionTable.json", R"([{"UpExp": 0}])"}};
  EXPECT_THROW(support::ShippedTables{flat}, FormatError);
}

TEST(Activity, IsOpenByTheScheduleOfItsType) {
  // A Saturday that is also the 2nd of January, so one moment opens all five schedules.
  const DateTime saturday(2027, 1, 2);
  Player player;
  player.CreateTimestamp.Set(static_cast<int64_t>((saturday - DateTime::UnixEpoch()).TotalSeconds()));
  ActivityDefine activity;
  EXPECT_FALSE(activity.InOpenTimeRange(DateTime(), &player));
  activity.OpenTimeRange = {saturday, saturday.AddDays(3)};
  activity.OpenAfterRegisterRange = {0, 6};
  activity.OpenDayOfWeeks = {DayOfWeek::Saturday};
  activity.OpenDayOfMonths = {2, 3};
  activity.OpenMonthOfYears = {1};

  // The first two end at a moment that still counts as open; the calendar ones run to the last
  // second of their last day. The 3rd is a listed day of the month but not a Saturday, so Monthly
  // lasts a day longer than Weekly.
  const std::pair<ActivityType, DateTime> lastOpenSecond[] = {
      {ActivityType::Specified, saturday.AddDays(3)},
      {ActivityType::AfterRegister, saturday.AddDays(6)},
      {ActivityType::Weekly, DateTime(2027, 1, 2, 23, 59, 59)},
      {ActivityType::Monthly, DateTime(2027, 1, 3, 23, 59, 59)},
      {ActivityType::Yearly, DateTime(2027, 1, 31, 23, 59, 59)}};
  for (const auto& [type, last] : lastOpenSecond) {
    SCOPED_TRACE(EnumName(type));
    activity.Type = type;
    EXPECT_TRUE(activity.InOpenTimeRange(saturday, &player) && activity.InOpenTimeRange(last, &player));
    EXPECT_FALSE(activity.InOpenTimeRange(last.AddSeconds(1), &player));
    // The registration time comes from the player, so without one only that type is closed.
    EXPECT_EQ(activity.InOpenTimeRange(last, nullptr), type != ActivityType::AfterRegister);
    EXPECT_EQ(activity.InValidityTimeRange(last, &player), type != ActivityType::Specified);
  }
}

TEST(RankRow, TakesAPlayersLooksAndKeepsItsFigures) {
  Player player;
  player.UserId.Set(7);
  player.NickName.Set("Fern");
  PassRank row;
  // Set before the copy, to show that the copy leaves it alone.
  row.Place = 3;
  row.CopyFrom(player);
  EXPECT_EQ(std::tuple(row.UserId, row.NickName, row.Place), std::tuple(7, "Fern", 3));
}

}  // namespace
}  // namespace models
