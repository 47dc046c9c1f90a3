// The main thread's turn over the connections' requests, and their budgets, on a clock that the test steps.

#include <gmock/gmock.h>

#include <array>

#include "server/core/RequestTurns.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr int64_t Second = RequestTurns::Window;

// Connections that each name their requests; what is served is the order of those names.
struct Turns {
  RequestTurns turns;
  std::vector<std::string> served;
  int64_t now = 1'000 * Second;

  void Open(int key, const std::string& address, const std::string& group) { turns.Open(Key(key), address, group); }
  void Add(int key, const std::string& name, int32_t copies = 1, int64_t cost = 1) {
    for (int32_t i = 0; i < copies; ++i) turns.Add(Key(key), {cost, [this, name] { served.push_back(name); }});
  }
  // Serves what may go now; how many.
  size_t ServeAll() {
    size_t count = 0;
    int64_t wakeAt = 0;
    while (auto next = turns.Next(now, wakeAt)) {
      next->Serve();
      ++count;
    }
    return count;
  }
  std::optional<int64_t> WakeAt() {
    int64_t wakeAt = 0;
    EXPECT_FALSE(turns.Next(now, wakeAt));
    return wakeAt == RequestTurns::Never ? std::nullopt : std::optional(wakeAt);
  }
  // A connection's key, which no more than names it.
  static RequestTurns::Key Key(int key) {
    static const std::array<char, 6000> keys{};
    return &keys.at(static_cast<size_t>(key));
  }
};

// A backlog never stands ahead of another connection's next request: of each connection one in turn, of each address
// of a group one in turn, of each group one in turn, so that a request that comes alone waits behind one round.
TEST(RequestTurns, EachLevelTakesOneOfEachInTurn) {
  struct Case {
    const char* what;
    std::pair<const char*, const char*> second;  // its address and group, beside the first at "a" of "g"
  };
  for (const Case& each : {Case{"another connection of the address", {"a", "g"}},
                           Case{"another address of the group", {"b", "g"}}, Case{"another group", {"c", "h"}}}) {
    SCOPED_TRACE(each.what);
    Turns turns;
    turns.Open(1, "a", "g");
    turns.Open(2, each.second.first, each.second.second);
    turns.Add(1, "backlog", 100);
    turns.Add(2, "next");
    turns.Add(1, "later");
    turns.ServeAll();
    ASSERT_EQ(turns.served.size(), 102U);
    EXPECT_EQ(turns.served[1], "next");
    EXPECT_EQ(turns.served.back(), "later");  // a connection's own keep their order
  }
}

// A crowd of a thousand connections in one group waits behind one request of each group, not of each connection, and
// its own share by address and then connection.
TEST(RequestTurns, ACrowdOfOneGroupSharesAsOneGroup) {
  Turns turns;
  for (int crowd = 0; crowd < 1000; ++crowd) {
    turns.Open(crowd, "crowd" + std::to_string(crowd % 10), "crowds");
    turns.Add(crowd, "crowd", 3);
  }
  turns.Open(5000, "player", "players");
  turns.Add(5000, "player", 3);
  turns.ServeAll();
  std::vector<size_t> players;
  for (size_t i = 0; i < turns.served.size(); ++i)
    if (turns.served[i] == "player") players.push_back(i);
  EXPECT_THAT(players, ElementsAre(1, 3, 5));
}

// A connection that has spent a second's worth rests until its budget is back to that, its requests waiting in order,
// and another's go meanwhile; an address and a group spend theirs alike over their connections.
TEST(RequestTurns, ARequestPastItsBudgetWaitsForItsTime) {
  struct Case {
    const char* what;
    RequestBudgets budgets;
    std::pair<const char*, const char*> other;  // a second connection's address and group
    bool otherWaits;
  };
  for (const Case& each : {Case{"a connection's", {.PerConnection = 10}, {"a", "g"}, false},
                           Case{"an address's", {.PerAddress = 10}, {"a", "g"}, true},
                           Case{"an address's, beside another address", {.PerAddress = 10}, {"b", "g"}, false},
                           Case{"a group's", {.PerGroup = 10}, {"b", "g"}, true},
                           Case{"a group's, beside another group", {.PerGroup = 10}, {"b", "h"}, false}}) {
    SCOPED_TRACE(each.what);
    Turns turns;
    turns.turns.SetBudgets(each.budgets);
    turns.Open(1, "a", "g");
    turns.Open(2, each.other.first, each.other.second);
    turns.Add(1, "first", 30, 2);
    // A second's worth at once (10), one past it, and no more.
    EXPECT_EQ(turns.ServeAll(), 6U);
    // It may go again once its budget is back to a second's worth: 0.2 s for the next of cost 2.
    EXPECT_EQ(turns.WakeAt(), turns.now + Second / 5);
    turns.Add(2, "other");
    EXPECT_EQ(turns.ServeAll(), each.otherWaits ? 0U : 1U);
    turns.now += Second / 5;
    turns.ServeAll();
    EXPECT_EQ(turns.served.size(), each.otherWaits ? 7U : 8U);
    turns.now += 10 * Second;
    turns.ServeAll();
    EXPECT_EQ(turns.served.size(), (each.otherWaits ? 7U : 8U) + 6U);  // a second's worth after a pause, as before
  }
}

// All together go a tenth of a second's worth ahead of their rate, and past that by turns of the groups, whatever one
// group has waiting: a group that comes waits for the one that has just had its turn, and no more.
TEST(RequestTurns, AllTogetherArePacedAndSharedByGroup) {
  Turns turns;
  turns.turns.SetBudgets({.InAll = 100});
  turns.Open(1, "a", "g");
  turns.Open(2, "b", "h");
  turns.Add(1, "crowd", 100);
  EXPECT_EQ(turns.ServeAll(), 11U);
  turns.Add(2, "player");
  turns.now += Second / 50;
  EXPECT_EQ(turns.ServeAll(), 2U);
  EXPECT_EQ(turns.served.back(), "player");
}

// A seasoned account's connection spends only its own budget and all's, while a crowd at its address has spent the
// address's; it still takes its turn among the group's.
TEST(RequestTurns, ASeasonedConnectionIsNotHeldToItsAddresssBudget) {
  Turns turns;
  turns.turns.SetBudgets({.PerConnection = 100, .PerAddress = 10});
  turns.Open(1, "a", "g");
  turns.Open(2, "a", "g");
  turns.turns.SetSeasoned(Turns::Key(2), true);
  turns.Add(1, "crowd", 50);
  turns.ServeAll();
  turns.Add(2, "seasoned", 5);
  EXPECT_EQ(turns.ServeAll(), 5U);
  turns.turns.SetSeasoned(Turns::Key(2), false);
  turns.Add(2, "young");
  EXPECT_EQ(turns.ServeAll(), 0U);
}

// A held connection's requests wait, in order, and are taken again in turn once it is resumed; one that closes lets
// go of what it had waiting, resting or not.
TEST(RequestTurns, HeldRequestsWaitAndClosedOnesGo) {
  Turns turns;
  turns.turns.SetBudgets({.PerConnection = 10});
  turns.Open(1, "a", "g");
  turns.Open(2, "b", "g");
  turns.turns.SetHeld(Turns::Key(1), true);
  turns.Add(1, "held", 3);
  turns.Add(2, "other", 20);
  turns.ServeAll();
  EXPECT_THAT(turns.served, ElementsAreArray(std::vector<std::string>(11, "other")));
  turns.turns.SetHeld(Turns::Key(1), false);
  turns.ServeAll();
  EXPECT_EQ(turns.served.size(), 14U);
  EXPECT_EQ(turns.turns.Waiting(Turns::Key(2)), 9U);
  turns.turns.Close(Turns::Key(2));
  turns.Open(2, "b", "g");  // the same key, a new connection with a budget of its own
  turns.Add(2, "new");
  turns.now += 20 * Second;
  turns.ServeAll();
  EXPECT_EQ(turns.served.back(), "new");
  EXPECT_EQ(turns.served.size(), 15U);
}

}  // namespace
}  // namespace server
