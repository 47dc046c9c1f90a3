#include <gmock/gmock.h>

#include "network/SendBudget.h"

namespace network {
namespace {

// Each case: what all keep already, what the connection keeps, what it would add; with 1,000 in all, 100 crowded and
// 500 each.
TEST(SendBudget, TheOneWhoKeepsMoreThanHisShareWhileAllAreOverPays) {
  struct Case {
    size_t InAll, Waiting, Size;
    bool Taken;
  } const cases[] = {
      {0, 0, 5'000, true},     // a message that finds nothing waiting always goes, past every bound
      {2'000, 0, 50, true},    // however much the others keep
      {0, 400, 100, true},     // up to its own bound
      {0, 400, 101, false},    // and no further
      {900, 50, 50, true},     // within its crowded share while all are over
      {960, 50, 50, true},     // and while they are over meanwhile
      {900, 101, 99, true},    // beyond it, while all stay within theirs
      {901, 101, 100, false},  // not once they are past it
  };
  for (const Case& c : cases) {
    SendBudget budget({.InAll = 1'000, .Crowded = 100});
    budget.Add(c.InAll);
    EXPECT_EQ(budget.Take(c.Waiting, c.Size, 500), c.Taken) << c.InAll << " " << c.Waiting << " " << c.Size;
    EXPECT_EQ(budget.InAll(), c.InAll + (c.Taken ? c.Size : 0));
  }
}

}  // namespace
}  // namespace network
