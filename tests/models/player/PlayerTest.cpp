/*
 * Drives a Player through its properties and checks the values that follow, the names it announces
 * and the order it announces them in. The fixture loads small tables, steps the clock by hand and
 * records both the property names and the old and new numbers in one list, so a test sees them
 * interleaved. Limits such as power, friends and card slots come from the tables together with the
 * player's score, growth and membership time. The last test checks the rounding of win rates and
 * needs no fixture.
 */
#include "models/player/Player.h"

#include <gmock/gmock.h>

#include "common/records/PropertyHelper.h"
#include "common/timers/ServerTimestamp.h"
#include "models/account/PlayerCurrencyHelperImpl.h"
#include "models/account/PlayerInfo.h"
#include "models/data/pve/PVEChapterManager.h"
#include "models/economy/props/Props.h"
#include "models/economy/props/PropsCardSuit.h"
#include "models/general/EC.h"
#include "models/progression/ScoreManager.h"
#include "models/social/mail/Mail.h"
#include "support/common/SteppedTime.h"
#include "support/models/ShippedTables.h"

namespace models {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The clock and the tables are declared before the player, so they are in place when it is built
// and outlast it. The handlers write to a list that Heard empties, so a test should call it after
// each step it wants to look at alone.
class PlayerTest : public testing::Test {
 protected:
  PlayerTest() {
    player.PropertyChanged.Add(&player, [this](std::string_view name) { heard.emplace_back(name); });
    for (auto* event : {&player.OnScoreChanged, &player.OnMaxScoreChanged, &player.OnPowerChanged}) {
      event->Add(&player, [this](int32_t old, int32_t now) { heard.push_back(Format("{0}>{1}", old, now)); });
    }
  }

  // Takes the list and leaves an empty one behind, so what was heard before is not seen again by
  // the next check.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }
  static int64_t Now() { return ServerTimestamp::Instance().Now(); }

  support::SteppedTime time;
  // Level 2 starts at a growth of 100. Its power privilege is marked valid and its friend
  // privilege is not, so the latter must change nothing.
  support::ShippedTables tables{
      {{"Misc.json", R"({"MaxRestorePower": 30, "MaxFriendCount": 50})"},
       {"PVEChapters.json", R"([{"Name": "A"}])"},
       {"PVELevels.json", R"([{"Name": "a1", "ChapterName": "A"}, {"Name": "a2", "ChapterName": "A"}])"},
       {"PropsCardSlotUnlockConditions.json", R"([{"Score": 10, "VipLevel": -1}, {"VipLevel": 2}])"},
       {"VipLevelTable.json", R"([{"Level": 1}, {"ThresholdGrowth": 100, "Level": 2, "BasePrivileges": [
          {"Type": "UpMaxRestorePower", "IsValid": true, "Amount": 40}, {"Type": "UpMaxFriend", "Amount": 99}]}])"}}};
  Player player;

 private:
  std::vector<std::string> heard;
};

TEST_F(PlayerTest, ClampsAnnouncesAndThenRaisesTheMaximum) {
  player.Score.Set(50);
  EXPECT_THAT(Heard(), ElementsAre("Score", "0>50", "MaxScore", "0>50"));
  // A score may fall below zero. The maximum stays at 50, so nothing is announced for it.
  player.Score.Set(-3);
  EXPECT_THAT(Heard(), ElementsAre("Score", "50>-3"));
  // Power stops at 0. The first -5 therefore changes nothing and stays silent, 3 is announced as
  // "0>3", and the second -5 as "3>0".
  for (const int32_t power : {-5, 3, -5}) player.Power.Set(power);
  EXPECT_THAT(Heard(), ElementsAre("IsPowerFull", "Power", "0>3", "IsPowerFull", "Power", "3>0"));

  // Each value passes its bound: the score stops at the score table's maximum and growth at the
  // top threshold of 100. The experience drops to 0 rather than -3, while its maximum remembers
  // the 10.
  player.Score.Set(INT32_MAX);
  player.VipGrowth.Set(5000);
  for (const int32_t exp : {10, -3}) player.DivisionExp.Set(exp);
  EXPECT_THAT(std::tuple(player.MaxScore(), player.VipGrowth(), player.DivisionExp(), player.MaxDivisionExp()),
              FieldsAre(ScoreManager::Instance().MaxScore(), 100, 0, 10));
}

TEST_F(PlayerTest, ADateTimeSetsItsTimestampAndWhatDependsOnThat) {
  // The half second is dropped, so 90.5 becomes the timestamp 90. The names that depend on the
  // time are heard before the timestamp's own.
  player.VipExpiredTime.Set(DateTime::UnixEpoch().AddSeconds(90.5));
  EXPECT_THAT(Heard(), ElementsAre("VipExpiredTime", "IsValidVip", "IsPowerFull", "TimeBeforeVipExpiration",
                                   "TimeAfterVipExpiration", "VipExpiredTimestamp"));
  EXPECT_EQ(PropertyHelper::GetValue(player, "VipExpiredTimestamp").As<int64_t>(), 90);
  EXPECT_FALSE(PropertyHelper::IsSynced(player, "LastMailId"));
}

TEST_F(PlayerTest, VipPrivilegesEndWithTheMembership) {
  const auto limits = [this] {
    return std::tuple(player.GetMaxRestorePower(), player.GetMaxFriendCount(), player.IsUnlockedPropsCardSlot(1));
  };
  // The membership is valid for one more second, but with no growth the player is still at level
  // 1, which grants nothing.
  player.VipExpiredTimestamp.Set(Now() + 1);
  EXPECT_THAT(limits(), FieldsAre(30, 50, false));
  player.VipGrowth.Set(100);
  EXPECT_THAT(limits(), FieldsAre(40, 50, true));
  // The second is over, so the privileges go, though the level earned by growth stays at 2.
  time.Pass(1000);
  EXPECT_THAT(limits(), FieldsAre(30, 50, false));
  EXPECT_EQ(player.VipLevel(), 2);
  player.Score.Set(10);
  // Slot 0 opens by the score of 10. The table has two rows, so -1 and 2 name no slot and count as
  // locked.
  for (const int32_t slot : {-1, 0, 2}) EXPECT_EQ(player.IsUnlockedPropsCardSlot(slot), slot == 0);
}

TEST_F(PlayerTest, CountsCalendarDaysSinceCreationAndWholeDaysSinceTheTutorial) {
  EXPECT_EQ(player.CreateForDay() + player.FinishGuideForDayRemainingTime(), 0);
  // Goes to 23:59 of the next day, so the wait is positive even when the clock starts in the last
  // minute of a day. From 10:00, which is 36,000 s into the day, it waits 136,740 s.
  time.Pass((2 * 86400 - 60 - Now() % 86400) * 1000);  // to 23:59 UTC
  player.CreateTimestamp.Set(Now());
  player.FinishGuideTimestamp.Set(Now());
  time.Pass(60'000);
  // One minute later it is midnight: creation is in its second calendar day with all 86,400 s
  // left, while the tutorial is 60 s into its first day, with 86,340 s left.
  EXPECT_THAT(std::pair(player.CreateForDay(), player.CreateForDayRemainingTime()), FieldsAre(2, 86400));
  EXPECT_THAT(std::pair(player.FinishGuideForDay(), player.FinishGuideForDayRemainingTime()), FieldsAre(1, 86340));
}

TEST_F(PlayerTest, KeepsAwardFlagsInTheirWords) {
  // Four words hold 32 flags each. Index -5 lands on bit 0 of the first word and 31 on its sign
  // bit, which gives INT32_MIN + 1; 32 is bit 0 of the second, 127 the sign bit of the last, and
  // 128 is ignored.
  for (const int32_t index : {-5, 31, 32, 127, 128}) player.SetDivisionSeasonPointAwardState(index, true);
  EXPECT_THAT(std::tuple(player.DivisionSeasonPointAwardStates(), player.DivisionSeasonPointAwardStates1(),
                         player.DivisionSeasonPointAwardStates2(), player.DivisionSeasonPointAwardStates3()),
              FieldsAre(INT32_MIN + 1, 1, 0, INT32_MIN));
  EXPECT_FALSE(player.GetDivisionSeasonPointAwardState(128));
  // Days count from 1, so day 2 is bit 1. Days 0 and 32 leave no mark, and day 34 must not wrap
  // round to the bit of day 2.
  for (const int32_t day : {0, 2, 32}) player.SetSignedinAwardState(day, true);
  EXPECT_EQ(player.SignedinAwardStates(), 0b10);
  EXPECT_TRUE(player.GetSignedinAwardState(2) && !player.GetSignedinAwardState(34));
}

TEST_F(PlayerTest, KeepsTheBestStarsOfEachLevel) {
  PVEChapterManager::Instance().Start();
  const std::string first = "a1", second = "a2";
  EXPECT_FALSE(player.IsPVELevelUnlock(first));
  player.LastPVELevelName.Set(first);
  EXPECT_TRUE(player.IsPVELevelUnlock(first) && !player.IsPVELevelUnlock(second) && !player.IsPVELevelUnlock("?"));
  // The best result stays, so 1, 3, 2 leaves three stars, and the -1 for the second level takes
  // nothing off the total.
  for (const int32_t star : {1, 3, 2}) player.SetPVELevelRecord(7, first, star);
  player.SetPVELevelRecord(8, second, -1);
  player.LastPassedPVELevelName.Set(second);
  EXPECT_THAT(std::tuple(player.TotalPVEStar(), player.GetTotalPVEChapterStar("A"), player.PassedPVELevelCount()),
              FieldsAre(3, 3, 2));
}

TEST_F(PlayerTest, SearchesItsMapsByAscendingKey) {
  // Mail 9 is added first, but the search goes by key: 2 is read, so 5 is the first unread one.
  for (const int32_t id : {9, 2, 5}) player.Mails.Add(id, New<Mail>());
  player.Mails.Find(2)->State.Set(MailState::Read);
  EXPECT_EQ(player.GetMailByState(MailState::Unread), player.Mails.Find(5));
  EXPECT_EQ(player.GetMailCountByState(MailState::Unread), 2);
  player.PropsCardSuits.Add(1, New<PropsCardSuit>());
  player.PropsCardSuits.Find(1)->Slot3.Set("Card");
  EXPECT_TRUE(player.IsWearedPropsCard("Card") && !player.IsWearedPropsCard("Card", 0));
}

TEST_F(PlayerTest, NamesTheCurrencyThatIsShort) {
  // Pass coins are counted from the props record of this name, while coins are a property of the
  // player.
  const auto passCoins = New<PropsRecord>();
  passCoins->DefineName.Set("PassCoinProps");
  passCoins->Count.Set(4);
  player.PropsRecords.Add(1, passCoins);
  player.Coin.Set(10);
  using enum CurrencyType;
  // A price equal to what the player has is enough. A negative price and a currency that is not
  // handled here both give Undefined, and contest coins are reported short even at a price of 0.
  for (const auto& [type, price, code] : {std::tuple{Coin, 10, EC::Success},
                                          {Coin, 11, EC::CoinNotEnough},
                                          {Coin, -1, EC::Undefined},
                                          {Diamond, 1, EC::DiamondNotEnough},
                                          {PassCoin, 4, EC::Success},
                                          {PassCoin, 5, EC::PassCoinNotEnough},
                                          {ContestCoin, 0, EC::ContestCoinNotEnough},
                                          {Candy, 0, EC::Undefined}}) {
    EXPECT_EQ(PlayerCurrencyHelperImpl::CheckCurrencyEnough(player, type, price), code) << EnumName(type) << price;
  }
}

TEST(WinRate, RoundsHalvesToEven) {
  // No games give 0 instead of a division by zero. 1 of 8 is 12.5 and goes down to 12, 3 of 8 is
  // 37.5 and goes up to 38.
  EXPECT_THAT((std::vector{WinRate(1, 0), WinRate(1, 8), WinRate(3, 8), WinRate(2, 3)}), ElementsAre(0, 12, 38, 67));
}

}  // namespace
}  // namespace models
