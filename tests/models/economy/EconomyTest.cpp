/*
 * Tests the rules for VIP growth, boxes, drops, paid draws, prop cards and suits. The fixture
 * gives each test a stepped clock, small tables with round numbers, and a fresh player. The tests
 * set the player's or the box's fields directly, ask a helper or the record for its verdict, and
 * move the clock with Pass where time matters. Expected values follow from the tables in the
 * fixture, so a change there must be carried into the tests.
 */
#include "common/config/ConfigManager.h"
#include "common/random/SafeRandom.h"
#include "common/timers/ServerTimestamp.h"
#include "models/economy/VipLevelManager.h"
#include "models/economy/drops/DropManager.h"
#include "models/economy/props/PropsCard.h"
#include "models/economy/props/PropsCardSuit.h"
#include "models/economy/props/PropsSkillDefine.h"
#include "models/player/BoxHelper.h"
#include "models/player/Player.h"
#include "models/player/PropsCardDrawChecker.h"
#include "support/common/SteppedTime.h"
#include "support/models/ShippedTables.h"

namespace models {
namespace {

using testing::ElementsAre;

// It is an Object as well, so that a test can register itself as a listener. The members are built
// in the order in which they stand: the clock comes first, then the tables, and the player last,
// so both are in place when the player is made.
class Economy : public testing::Test, public Object {
 protected:
  static int64_t Now() { return ServerTimestamp::Instance().Now(); }

  support::SteppedTime time;
  support::ShippedTables tables{{
      {"Misc.json", R"({"BoxUnlockedOpenUnitDuration": 60})"},
      {"VipLevelTable.json",
       R"([{"ThresholdGrowth": 10, "Level": 1}, {"ThresholdGrowth": 100, "Level": 2}, {"ThresholdGrowth": 300, "Level": 3}])"},
      {"BoxDefines.json",
       R"({"Slow": {"UnlockDuration": 3630, "Probability": 10, "MaxCount": 1}, "Quick": {"UnlockDuration": 5, "Probability": 5, "MaxCount": 1}})"},
      {"DropDefines.json", R"({"Mixed": {"Schemes": [
          {"Type": "Coin", "Probability": 100, "MinValue": 1, "MaxValue": 2}, {"Type": "Coin", "Probability": 100, "MinValue": 4, "MaxValue": 4},
          {"Type": "Diamond", "Probability": 0, "MinValue": 5, "MaxValue": 9}, {"Type": "Diamond", "Probability": 100},
          {"Type": "Props", "Probability": 100, "MinCount": 2, "MaxCount": 3, "Values": ["a"]}, {"Type": "PropsCard", "Probability": 100, "MinCount": 1, "MaxCount": 1}]}})"},
  }};
  Player player;
};

// A growth of 3 lies below the first threshold of 10 and still gets level 1, so GetItem has an
// answer for it. ClampGrowth keeps growth between 0 and the top threshold, 300.
TEST_F(Economy, EveryGrowthHasAVipLevel) {
  const VipLevelManager& vip = VipLevelManager::Instance();
  for (const auto& [growth, level] :
       std::map<int32_t, int32_t>{{3, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {5000, 3}})
    EXPECT_EQ(vip.GetItem(growth)->Level, level) << growth;
  EXPECT_EQ(vip.ClampGrowth(-5), 0);
  EXPECT_EQ(vip.ClampGrowth(301), 300);
}

TEST_F(Economy, ABoxGetsCheaperAsItCountsDownAndUnlocksOnTheFirstLookAfterwards) {
  Box box;
  box.DefineName.Set("Slow");
  // The price is one for each 60 seconds. 3630 / 60 is 60.5, which is rounded down while the box
  // is not yet counting, and up to 61 once it is.
  EXPECT_EQ(box.UnlockedOpenPrice(), 60);
  box.Unlock();
  EXPECT_EQ(box.UnlockedOpenPrice(), 61);
  // Pass takes milliseconds and the box counts in seconds: 3630 - 3571 leaves 59, and a started
  // minute costs a full 1.
  time.Pass(3571'000);
  EXPECT_EQ(box.RemainingUnlockTime(), 59);
  EXPECT_EQ(box.UnlockedOpenPrice(), 1);

  std::vector<std::string> announced;
  box.PropertyChanged.Add(this, [&](std::string_view name) { announced.emplace_back(name); });
  time.Pass(59'000);
  // Nothing happens when the time runs out; it is this question that changes the state, and the
  // price is announced before the state.
  EXPECT_EQ(box.State(), BoxState::Unlocked);
  EXPECT_EQ(box.UnlockedOpenPrice(), 0);
  EXPECT_THAT(announced, ElementsAre("UnlockedOpenPrice", "State"));

  box.UnlockTimestamp.Set(INT64_MAX);
  // A start that lies in the future does not lengthen the wait beyond the box's full duration.
  EXPECT_EQ(box.RemainingUnlockTime(), 3630);
}

TEST_F(Economy, BoxesDropByTheirPercentagesWhileThereIsRoomAndTheLimitAllows) {
  SafeRandom::Seed(1);
  int32_t dropped = 0;
  for (int fight = 0; fight < 2000; ++fight) dropped += static_cast<bool>(BoxHelper::Drop(player, false));
  // The percentages 10 and 5 add up to 15, and 15% of 2000 is 300. The fixed seed makes the run
  // repeatable. Drop only chooses and counts nothing itself, or the MaxCount of 1 would have ended
  // the drops after two.
  EXPECT_NEAR(dropped, 300, 60);

  player.BoxLimits.Add("Slow", New<BoxLimit>());
  // Slow has now reached its MaxCount of 1, so only Quick is left. Passing true makes a box drop
  // whatever its percentage.
  player.BoxLimits.GetValue("Slow")->Count.Set(1);
  for (int64_t id = 1; id <= Box::MaxCount; ++id) {
    EXPECT_EQ(BoxHelper::Drop(player, true)->Name, "Quick");
    player.Boxes.Add(id, New<Box>());
  }
  // The player holds Box::MaxCount boxes now, and even a forced drop finds no room.
  EXPECT_FALSE(BoxHelper::Drop(player, true));
}

TEST_F(Economy, DropsAddUpInOneLinePerCurrencyAndItem) {
  DropManager::Results results;
  // Each Mixed gives 1 + 4 coins and 2 props, since an upper bound above the lower one is never
  // reached; twice that is 10 and 4. The empty name adds nothing. Diamonds get no line, one scheme
  // having no chance and the other no value, nor does the card scheme, which has no names.
  DropManager::Make(std::vector<std::string>{"Mixed", "", "Mixed"}, results);
  ASSERT_EQ(results.Count(), 2);
  EXPECT_EQ(DropManager::GetResultBy(results, DropType::Coin)->IntValue, 10);
  EXPECT_EQ(DropManager::GetStringResultBy(results, DropType::Props, "a")->StrValueCount, 4);
}

TEST_F(Economy, ADrawIsPaidByAFreeTurnThenATicketThenThePrice) {
  const auto check = [&](PropsPackageType type = PropsPackageType::Chase) {
    const auto verdict = PropsCardDrawChecker::Check(type, player);
    return std::pair(verdict.ErrorCode, verdict.IsFreeTimes);
  };
  EXPECT_EQ(check(PropsPackageType::Undefined).first, EC::InvalidArg);
  EXPECT_EQ(check(PropsPackageType::Smart).first, EC::RemainingSmartDrawTimesNotEnough);
  player.ChaseFreeDrawTimes.Set(1);
  // The limit on draws comes before the way of paying: a free turn does not help when no draws
  // remain.
  EXPECT_EQ(check().first, EC::RemainingChaseDrawTimesNotEnough);
  player.RemainingChaseDrawTimes.Set(1);
  EXPECT_EQ(check(), std::pair(EC::Success, true));
  // While the wait for the next free turn runs, the turn does not count, and the check goes on to
  // tickets and coins.
  player.ChaseFreeDrawCdExpiredTimestamp.Set(Now() + 1);
  EXPECT_EQ(check().first, EC::CoinNotEnough);

  const auto ticket = New<PropsRecord>();
  ticket->DefineName.Set("ChaseTicketProps");
  ticket->Count.Set(1);
  player.PropsRecords.Add(1, ticket);
  EXPECT_EQ(check(), std::pair(EC::Success, false));
  ticket->Count.Set(0);
  EXPECT_EQ(check().first, EC::CoinNotEnough);
  player.Coin.Set(100'000);
  // The one remaining draw is still there after several successes, so Check only judges and spends
  // nothing.
  EXPECT_EQ(check(), std::pair(EC::Success, false));
}

TEST_F(Economy, ACardShowsTheNearestLevelThatExists) {
  PropsCard card;
  card.DefineName.Set("ZhaDanCard");
  EXPECT_FALSE(card.IsOwned());
  EXPECT_EQ(card.SkillDefine()->Name, "ZhaDan_1");
  // Levels out of range are drawn to the nearest end: -1 gives the item of level 0, and 99 below
  // gives the top one.
  EXPECT_EQ(card.Define()->GetLevelItem(-1)->Level, 0);
  card.Level.Set(99);
  EXPECT_EQ(card.LevelItem()->Level, card.Define()->MaxLevel());
}

TEST_F(Economy, ASuitHasFourSlots) {
  PropsCardSuit suit;
  // Slots run from 0 to 3, so -1 and 4 are ignored without an error.
  for (const int32_t slot : {-1, 1, 3, 4}) suit.SetSlot(slot, "a");
  EXPECT_EQ(suit.IndexOf("a"), 1);
  // Slot 0 was never set and counts as empty, so a search for the empty name finds the first free
  // slot.
  EXPECT_EQ(suit.IndexOf(""), 0);
  EXPECT_EQ(suit.Slot3(), "a");
  // Outside the suit the answer is absent, which differs from the empty name of a free slot.
  EXPECT_TRUE(suit.GetSlot(4).IsAbsent());
}

}  // namespace
}  // namespace models
