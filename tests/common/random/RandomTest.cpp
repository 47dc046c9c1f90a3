/*
 * Tests random draws by their outcome: sets of drawn values show the range, equal seeds show a
 * repeated sequence, and counts show the weights.
 */
#include <gmock/gmock.h>

#include "common/random/ProbabilitySelector.h"
#include "common/random/RangeEnum.h"

namespace common {
namespace {

using testing::ElementsAre;

// Neither contiguous nor in ascending order, so a draw between the lowest and highest value would
// give numbers that are no suit. The set below sorts by value, Clubs first.
enum class Suit : int32_t { Hearts = 7, Clubs = 2 };
ENUM_NAMES(Suit, Hearts, Clubs);

TEST(RandomTest, DrawsCoverTheirRangeAndNothingElse) {
  Random random(1);
  std::set<int32_t> numbers;
  std::set<Suit> suits;
  for (int i = 0; i < 200; ++i) {
    // The upper bound is excluded for integers: 2 never appears.
    numbers.insert(random.Next(-2, 2));
    suits.insert(RangeEnum<Suit>(random));
    EXPECT_LE(std::abs(random.Next(-0.1F, 0.1F)), 0.1F);
  }
  EXPECT_THAT(numbers, ElementsAre(-2, -1, 0, 1));
  EXPECT_THAT(suits, ElementsAre(Suit::Clubs, Suit::Hearts));
  EXPECT_EQ(random.Next(5, 5), 5);
  EXPECT_THROW(random.Next(1, 0), std::out_of_range);

  std::vector list{1, 2, 3};
  random.Shuffle(list);
  const std::set taken{random.RangeAndRemove(list), random.RangeAndRemove(list), random.RangeAndRemove(list)};
  EXPECT_THAT(taken, ElementsAre(1, 2, 3));
  // Three removals have emptied the list, and an empty one throws.
  EXPECT_THROW(random.Range(list), std::out_of_range);
}

TEST(RandomTest, ASeedRepeatsItsSequenceWhateverOtherThreadsDraw) {
  SafeRandom::Seed(9);
  LogicRandom::Init(9);
  std::thread([] { SafeRandom::Instance().Next(); }).join();
  // Equal only if the other thread's draw left this thread's sequence untouched.
  EXPECT_EQ(SafeRandom::Instance().Next(), LogicRandom::Instance().Next());
}

TEST(ProbabilitySelectorTest, PicksInProportionToTheWeights) {
  SafeRandom::Seed(3);
  ProbabilitySelector<char> selector;
  EXPECT_EQ(selector.Select(), '\0');
  selector.Add('a', 1);
  selector.Add('b', 0);
  selector.Add('c', 3);
  std::map<char, int> picks;
  for (int i = 0; i < 4000; ++i) ++picks[selector.Select()];
  EXPECT_EQ(picks.size(), 2U);
  // Weights 1, 0 and 3 give c three quarters of 4000; 120 is over four standard deviations.
  EXPECT_NEAR(picks['c'], 3000, 120);
}

}  // namespace
}  // namespace common
