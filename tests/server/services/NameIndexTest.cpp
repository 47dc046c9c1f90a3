// The index of people's names that a friend search reads.

#include "server/services/NameIndex.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>

#include "common/core/Format.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A part of a name finds those who hold it, in any case and at any character of theirs, a whole name first; a user id
// finds its person first; a renamed person is found by his new name alone; the one who asks is left out.
TEST(NameIndex, FindsAPartOfANameInTheOrderOfWhatFollowsIt) {
  NameIndex names;
  names.Set(7, "Bobby");
  names.Set(3, "JimBob");
  names.Set(5, "bob");
  names.Set(9, "Zoë Bob");
  names.Set(12, "Alice");
  names.Set(40, "7");
  EXPECT_THAT(names.Search("BOB", 10, 0), ElementsAre(5, 3, 9, 7));
  EXPECT_THAT(names.Search("bob", 2, 0), ElementsAre(5, 3));
  EXPECT_THAT(names.Search("bob", 10, 5), ElementsAre(3, 9, 7)) << "not the one who asks";
  EXPECT_THAT(names.Search("ë b", 10, 0), ElementsAre(9));
  EXPECT_THAT(names.Search("7", 10, 0), ElementsAre(7, 40)) << "the user id, then the name";
  EXPECT_THAT(names.Search("07", 10, 0), IsEmpty()) << "as a row writes an id";
  EXPECT_THAT(names.Search("carol", 10, 0), IsEmpty());
  EXPECT_TRUE(names.IsNamed("ALICE"));
  EXPECT_FALSE(names.IsNamed("lice")) << "a part is no name";
  EXPECT_FALSE(names.IsNamed("bo"));

  names.Set(12, "Carol");
  EXPECT_THAT(names.Search("alice", 10, 0), IsEmpty());
  EXPECT_THAT(names.Search("car", 10, 0), ElementsAre(12));
  EXPECT_FALSE(names.IsNamed("alice"));
  names.Set(12, "carol");  // the same in another case
  EXPECT_THAT(names.Search("arol", 10, 0), ElementsAre(12));
  names.Clear();
  EXPECT_THAT(names.Search("bob", 10, 0), IsEmpty());
}

// What a search costs does not grow with the names held: a text that matches nobody, and one that matches everybody,
// take about as long among twenty thousand names of a crowd as among a hundred. Each is timed at its quickest of
// many, as another's work on the machine only ever makes a search slower; reading every name would take two hundred
// times as long.
TEST(NameIndex, ASearchCostsWhatItAnswersWhateverTheNamesHeld) {
  const auto quickest = [](const NameIndex& names, const std::string& text) {
    auto best = std::chrono::nanoseconds::max();
    for (int32_t round = 0; round < 300; ++round) {
      const auto start = std::chrono::steady_clock::now();
      const std::vector<int32_t> found = names.Search(text, 6, 0);
      best = std::min(best, std::chrono::steady_clock::now() - start);
      EXPECT_LE(found.size(), 6U);
    }
    return best;
  };
  NameIndex few, many;
  for (int32_t userId = 1; userId <= 20'000; ++userId) {
    const std::string name = common::Format("Flooder{0}", userId);
    if (userId <= 100) few.Set(userId, name);
    many.Set(userId, name);
  }
  for (const std::string text : {"nobody", "flooder-", "flooder"}) {
    SCOPED_TRACE(text);
    EXPECT_LT(quickest(many, text), 20 * quickest(few, text) + std::chrono::microseconds(5));
  }
  EXPECT_THAT(many.Search("flooder", 3, 0), ElementsAre(1, 10, 100));
}

}  // namespace
}  // namespace server
