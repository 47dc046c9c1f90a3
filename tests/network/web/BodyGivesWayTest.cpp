/*
 * Feeds hand-made lists of arriving bodies to WhichBodyGivesWay and compares the index it picks,
 * with no sockets or clocks involved. The choice narrows from group to address to sender, and ends
 * at one body.
 */
#include <gtest/gtest.h>

#include "network/web/server/detail/BodyGivesWay.h"

namespace network::detail {
namespace {

// Bodies listed oldest first, each as group, address, sender (empty: the connection alone), bytes held, behind.
TEST(BodyGivesWayTest, TheLargestShareGivesWayItsNewestFirstAndOneBehindBeforeAny) {
  struct Case {
    const char* what;
    std::vector<ArrivingShare> bodies;
    // An index into bodies, so it counts from the oldest; nullopt when the list is empty.
    std::optional<size_t> going;
  };
  // In the second case group b holds 4,000 + 3,000 + 1,000 = 8,000 against 6,000 for a, so b loses
  // a body although the largest single one is in a; within b, b.1 leads with 4,000, hence index 1.
  const std::vector<Case> cases = {
      {"none", {}, std::nullopt},
      {"a slow sender who came first keeps his place beside a larger group",
       {{"a", "a.1", "honest", 6'000}, {"b", "b.1", "x", 4'000}, {"b", "b.2", "y", 3'000}, {"b", "b.3", "z", 1'000}},
       1},
      {"within the group, its largest address; of two as large, the one whose newest came later",
       {{"b", "b.1", "x", 2'000}, {"b", "b.2", "y", 3'000}, {"b", "b.1", "w", 1'000}, {"b", "b.3", "z", 3'000}},
       3},
      {"within the address, its largest sender, and of that sender the newest",
       {{"b", "b.1", "x", 1'000}, {"b", "b.1", "y", 1'500}, {"b", "b.1", "x", 1'000}, {"b", "b.1", "y", 100}},
       2},
      {"a body without a sender is a sender of its own",
       {{"b", "b.1", "", 1'000}, {"b", "b.1", "", 1'000}, {"b", "b.1", "y", 1'500}},
       2},
      {"one behind goes first, whatever its share",
       {{"a", "a.1", "honest", 100, true}, {"b", "b.1", "x", 9'000}, {"b", "b.2", "y", 9'000}},
       0},
      {"of those behind, the largest share",
       {{"a", "a.1", "p", 100, true}, {"b", "b.1", "x", 9'000, true}, {"b", "b.2", "y", 9'000}},
       1},
  };
  for (const auto& [what, bodies, going] : cases) EXPECT_EQ(WhichBodyGivesWay(bodies), going) << what;
}

}  // namespace
}  // namespace network::detail
