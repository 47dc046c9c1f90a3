/*
 * Checks the social and cosmetic records: when they expire, what they copy from a player, how they
 * turn times into timestamps, and what their tables answer for odd values. Tests that depend on
 * the time hold a SteppedTime, so the clock moves when they say so and seconds can be compared
 * exactly. Local and universal times both occur, and the timestamps made from them must agree.
 */
#include <gmock/gmock.h>

#include "common/timers/ServerTimestamp.h"
#include "common/util/UnixTimestamp.h"
#include "models/cosmetics/HeadDecoration.h"
#include "models/cosmetics/PlayerHeadFrameHelper.h"
#include "models/player/Player.h"
#include "models/social/MessageBoardItem.h"
#include "models/social/family/FamilyLevelManager.h"
#include "models/social/family/FamilyListing.h"
#include "models/social/family/FamilyMember.h"
#include "models/social/friends/FriendEvolutionManager.h"
#include "support/common/SteppedTime.h"
#include "support/models/ShippedTables.h"

namespace models {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(OwnedCosmetic, LastsThroughItsLastSecondAndAnnouncesWhatFollowsFromIt) {
  const support::SteppedTime time;
  HeadFrame frame;
  EXPECT_FALSE(frame.IsTimeliness() || frame.IsExpired());
  std::vector<std::string> heard;
  frame.PropertyChanged.Add(&frame, [&](std::string_view name) { heard.emplace_back(name); });
  // Expires in the current second, which still counts as valid; one second later it is expired,
  // and the remaining time stops at 0.
  frame.ExpiredTime.Set(UnixTimestamp::ToLocalDateTime(ServerTimestamp::Instance().Now()));
  EXPECT_THAT(heard, ElementsAre("ExpiredTime", "IsTimeliness", "IsExpired", "RemainingTime", "ExpiredTimestamp"));
  EXPECT_FALSE(frame.IsExpired());
  time.Pass(1000);
  EXPECT_TRUE(frame.IsExpired());
  EXPECT_EQ(frame.RemainingTime(), 0);
}

TEST(PlayerHeadFrameHelper, ReadsPlainNamesAndItsOwnJson) {
  Player player;
  PlayerHeadFrameHelper::SetHeadFrame(player, "a", nullptr);
  EXPECT_EQ(player.HeadFrame(), R"({"HeadFrame":"a","HeadDisguise":null})");
  EXPECT_THAT(PlayerHeadFrameHelper::GetHeadFrame(R"({"HeadFrame":"a","HeadDisguise":"b"})"), FieldsAre("a", "b"));
  // Without the closing brace the text is taken as a plain name. With both braces it is taken as
  // JSON, and as it does not parse, both names are empty.
  EXPECT_THAT(PlayerHeadFrameHelper::GetHeadFrame("{a"), FieldsAre("{a", ""));
  EXPECT_THAT(PlayerHeadFrameHelper::GetHeadFrame("{a}"), FieldsAre("", ""));
}

TEST(FamilyMember, TakesAPlayersProfileButKeepsItsPresence) {
  const support::SteppedTime time;
  Player player;
  player.NickName.Set("Ada");
  // 36 hours are 1.5 days, so the days since the login keep their fraction.
  player.LoginTime.Set(DateTime::Now().AddHours(-36));
  player.VipExpiredTimestamp.Set(77);
  FamilyMember member;
  // Set before the copy, which must not overwrite it.
  member.IsOnline.Set(true);
  member.CopyFrom(player);
  EXPECT_THAT(std::tuple(member.NickName(), member.DaysAgoLogin(), member.VipExpiredTimestamp(), member.IsOnline()),
              FieldsAre("Ada", 1.5F, 77, true));
}

TEST(PlainSocialRecords, TakeTimesOfDayAsTheTimestampsThatTravel) {
  const support::SteppedTime time;
  const DateTime inAnHour = DateTime::Now().AddHours(1);
  const int64_t expected = UnixTimestamp::FromDateTime(inAnHour.ToUniversalTime());
  FamilySearchResult found;
  // One setter gets the local time and the other the universal one; both must give the same
  // timestamp, whatever the time zone.
  found.SetVipExpiredTime(inAnHour);
  found.SetOwnerVipExpiredTime(inAnHour.ToUniversalTime());
  EXPECT_THAT(std::tuple(found.VipExpiredTimestamp, found.OwnerVipExpiredTimestamp, found.IsValidVip()),
              FieldsAre(expected, expected, true));
  MessageBoardItem item;
  item.SetTime(DateTime::UnixEpoch().AddSeconds(90));
  EXPECT_EQ(item.Timestamp, 90);
}

TEST(SocialTables, AnswerForValuesOutsideThem) {
  const support::ShippedTables tables(
      {{"FamilyLevelTable.json", R"([{"ThresholdVitality": 10, "Level": 1}, {"ThresholdVitality": 50, "Level": 2}])"},
       {"FriendPhylogenyMatrix.json", "[[false, true], [false, false]]"}});
  const FamilyLevelManager& levels = FamilyLevelManager::Instance();
  // Below the first threshold of 10 the first level still applies, so -5 gets level 1; above the
  // last, 900 stays at level 2.
  for (const int32_t vitality : {-5, 49, 50, 900}) EXPECT_EQ(levels.GetItem(vitality)->Level, vitality < 50 ? 1 : 2);
  // The lower bound is 0 and not the first threshold.
  EXPECT_THAT(std::pair(levels.ClampVitality(-5), levels.ClampVitality(900)), FieldsAre(0, 50));
  // The first relation picks the row and the second the column, so 0 with 1 is true but 1 with 0
  // is not. -1 and 5 lie outside the matrix and give false.
  for (const int32_t first : {-1, 0, 1, 5}) {
    for (const int32_t second : {-1, 0, 1, 5}) {
      EXPECT_EQ(FriendEvolutionManager::Instance().CheckPhylogeny(FriendRelation(first), FriendRelation(second)),
                first == 0 && second == 1);
    }
  }
}

}  // namespace
}  // namespace models
