// The turns of what waits, so many in a window shared by group, address and account, in this process with its clock
// stepped.

#include <gmock/gmock.h>

#include "server/core/ShareTurns.h"
#include "support/common/SteppedTime.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Six a minute in all, three of young accounts: one of all every 10 s and one of young ones every 20 s, six seconds
// ahead.
ShareTurns::Limits Shipped() { return {.InAll = 6, .Young = 3, .Window = 60'000, .Waiting = 4, .LongestWait = 60'000}; }

struct ShareTurnsTest : testing::Test {
  support::SteppedTime time;
  ShareTurns::Limits limits = Shipped();
  ShareTurns turns{[this] { return limits; }};
  std::vector<std::pair<std::string, bool>> answers;  // in the order in which they came

  void Take(const std::string& name, int32_t userId, const std::string& address, bool seasoned = false) {
    turns.Take({userId, address, seasoned}, [this, name](bool granted) { answers.emplace_back(name, granted); });
  }
  std::vector<std::pair<std::string, bool>> Answered() { return std::exchange(answers, {}); }
};

// A crowd that keeps its uploads waiting spends the young accounts' turns; a newcomer of another address is served
// before its next one, and one of a seasoned account at the next turn of all, which young ones do not wait for.
TEST_F(ShareTurnsTest, TurnsAreSharedByAddressAndSeasonedAccountsGoFirst) {
  for (int32_t i = 0; i < 3; ++i) Take("crowd", 100, "127.0.5.1");
  EXPECT_THAT(Answered(), ElementsAre(Pair("crowd", true)));
  Take("newcomer", 200, "127.0.0.1");
  time.Pass(13'000);
  EXPECT_THAT(Answered(), IsEmpty()) << "the young accounts' next turn is 20 s after the first, less 6";
  time.Pass(1'000);
  EXPECT_THAT(Answered(), ElementsAre(Pair("newcomer", true)));

  Take("seasoned", 300, "127.0.5.1", true);
  time.Pass(3'999);
  EXPECT_THAT(Answered(), IsEmpty());
  time.Pass(1);
  EXPECT_THAT(Answered(), ElementsAre(Pair("seasoned", true))) << "the next turn of all, 10 s after the last";
  time.Pass(15'999);
  EXPECT_THAT(Answered(), IsEmpty());
  time.Pass(1);
  EXPECT_THAT(Answered(), ElementsAre(Pair("crowd", true))) << "the next young one, 20 s after the last";
}

// Young accounts' turns come at their own rate however many groups ask: here none, so that each waits out its time.
TEST_F(ShareTurnsTest, YoungAccountsWaitForTheirOwnTurnsAtMostTheLongestWait) {
  limits.Young = 0;
  Take("young", 100, "127.0.5.1");
  Take("seasoned", 200, "127.0.5.1", true);
  EXPECT_THAT(Answered(), ElementsAre(Pair("seasoned", true)));
  time.Pass(59'999);
  EXPECT_THAT(Answered(), IsEmpty());
  time.Pass(1);
  EXPECT_THAT(Answered(), ElementsAre(Pair("young", false)));
  EXPECT_EQ(turns.WaitingCount(), 0u);
}

// When as many wait as may, the newest of the largest share of the lowest class gives way, by group, then address,
// then account, to a newcomer whose share would be smaller; else the newcomer is refused.
TEST_F(ShareTurnsTest, AFullQueueGivesWayFromTheLargestShare) {
  limits.InAll = 0;  // nobody is served, so that all wait
  struct Case {
    std::string name;
    int32_t userId;
    std::string address;
    bool seasoned;
    std::vector<std::pair<std::string, bool>> answered;
  };
  const std::vector<Case> cases = {
      {"a1", 1, "127.5.0.1", false, {}},
      {"a2", 1, "127.5.0.1", false, {}},
      {"a3", 1, "127.5.0.1", false, {}},
      {"b1", 2, "127.6.0.1", false, {}},
      {"a4", 1, "127.5.0.1", false, {{"a4", false}}},  // his own share is the largest
      {"c1", 3, "127.7.0.1", false, {{"a3", false}}},  // a group of one against a group of three
      {"a5", 4, "127.5.0.2", false, {{"a2", false}}},  // in his own group, an address that holds more
      {"s1", 5, "127.5.0.1", true, {{"a5", false}}},   // a seasoned account before any young one; of shares as
      {"s2", 6, "127.8.0.1", true, {{"c1", false}}},   // large, the one that holds the newest
      {"s3", 7, "127.8.0.1", true, {{"b1", false}}},
      {"s4", 8, "127.8.0.1", true, {{"a1", false}}},
      {"d1", 9, "127.9.0.1", false, {{"d1", false}}},  // no young account takes a seasoned one's place
      {"s5", 10, "127.9.0.1", true, {{"s4", false}}},
      {"s6", 11, "127.10.0.1", true, {{"s3", false}}},
      {"s7", 12, "127.11.0.1", true, {{"s7", false}}},  // every group would be as large as his
  };
  for (const Case& step : cases) {
    Take(step.name, step.userId, step.address, step.seasoned);
    EXPECT_EQ(Answered(), step.answered) << step.name;
  }
  EXPECT_EQ(turns.WaitingCount(), 4u);
}

}  // namespace
}  // namespace server
