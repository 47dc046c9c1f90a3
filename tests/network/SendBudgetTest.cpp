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

// While all are over, a connection past its crowded share is let go only when its reader is behind: what waits for a
// reader whom the system still takes from is the server's own, not yet written, and he keeps it within his own bound,
// until all keep twice their bound.
TEST(SendBudget, AReaderWhoTakesWhatHeIsGivenIsNotTheOneToGo) {
  struct Case {
    size_t InAll, Waiting, Size;
    bool Behind, Taken, Asked;
  } const cases[] = {
      {1'000, 101, 100, true, false, true},    // his doing: he goes
      {1'000, 101, 100, false, true, true},    // the server's: he keeps it
      {1'000, 450, 100, false, false, false},  // but no more than his own bound
      {1'901, 101, 100, false, false, false},  // nor past twice the bound in all
      {1'000, 50, 50, true, true, false},      // within his crowded share nobody asks
  };
  for (const Case& c : cases) {
    SendBudget budget({.InAll = 1'000, .Crowded = 100});
    budget.Add(c.InAll);
    bool asked = false;
    const bool taken = budget.Take(c.Waiting, c.Size, 500, [&] { return asked = true, c.Behind; });
    EXPECT_EQ(taken, c.Taken) << c.InAll << " " << c.Waiting << " " << c.Behind;
    EXPECT_EQ(asked, c.Asked) << c.InAll << " " << c.Waiting << " " << c.Behind;
    EXPECT_EQ(budget.InAll(), c.InAll + (taken ? c.Size : 0));
  }
}

}  // namespace
}  // namespace network
