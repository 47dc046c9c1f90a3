// The main thread's turn over the connections' requests, and their budgets, on a clock that the test steps.

#include <gmock/gmock.h>

#include <array>
#include <deque>
#include <map>
#include <random>
#include <set>

#include "common/core/Format.h"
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
  // Serves what may go now, each taking `took` of the main thread if it is given; how many.
  size_t ServeAll(std::optional<int64_t> took = std::nullopt) {
    size_t count = 0;
    int64_t wakeAt = 0;
    while (auto next = turns.Next(now, wakeAt)) {
      next->Serve();
      if (took) turns.Took(*took, now);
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

// A request spends its kind's estimate as it is taken and then what it took as it was served, in place of it, from
// each budget: a kind costed too high takes no more than its work, one costed too low no less.
TEST(RequestTurns, ARequestIsChargedWhatItTook) {
  struct Case {
    const char* what;
    RequestBudgets budgets;
    int64_t estimate, took;
    size_t served;  // at once, of 30
  };
  for (const Case& each : {
           Case{"its estimate, when it took that", {.PerConnection = 100}, 10, 10, 11},
           Case{"less than its estimate", {.PerConnection = 100}, 100, 10, 11},
           Case{"more than its estimate", {.PerConnection = 100}, 10, 100, 2},
           Case{"by its address", {.PerAddress = 100}, 100, 10, 11},
           Case{"by its group", {.PerGroup = 100}, 10, 100, 2},
           // A tenth of a second's worth ahead of the rate of all: 10 units, one request that took 10 and one more.
           Case{"by all", {.InAll = 100}, 1, 10, 2},
           Case{"nothing taken is a unit", {.PerConnection = 10}, 10, 0, 11},
       }) {
    SCOPED_TRACE(each.what);
    Turns turns;
    turns.turns.SetBudgets(each.budgets);
    turns.Open(1, "a", "g");
    turns.Add(1, "request", 30, each.estimate);
    EXPECT_EQ(turns.ServeAll(each.took), each.served);
  }
}

// One that ends its connection as it is served is still charged to its address's budget, which the others there share.
TEST(RequestTurns, OneThatClosesItsConnectionIsChargedToItsAddress) {
  Turns turns;
  turns.turns.SetBudgets({.PerAddress = 100});
  turns.Open(1, "a", "g");
  turns.Open(2, "a", "g");
  turns.turns.Add(Turns::Key(1), {1, [&] { turns.turns.Close(Turns::Key(1)); }});
  int64_t wakeAt = 0;
  auto closing = turns.turns.Next(turns.now, wakeAt);
  ASSERT_TRUE(closing);
  closing->Serve();
  turns.turns.Took(150, turns.now);
  turns.Add(2, "after");
  EXPECT_EQ(turns.ServeAll(), 0U);
  EXPECT_EQ(turns.WakeAt(), turns.now + Second / 2);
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

// A connection from the players' address takes its turns apart from the strangers of its group, the players' groups
// every other turn: however many groups and addresses of the group a crowd fills, as one that asks again as soon as it
// is answered gathers where the turns are slowest, the player waits for one of its requests at most, not for one of
// each of its groups or addresses; and a crowd that has spent its group's budget, or its address's, holds back none of
// his.
TEST(RequestTurns, ThePlayersAddressTakesItsTurnsApartFromItsGroupsCrowd) {
  for (const bool players : {false, true}) {
    SCOPED_TRACE(players ? "from the players' address" : "from another address of the group");
    Turns turns;
    for (int crowd = 0; crowd < 10; ++crowd) {
      turns.Open(crowd, "crowd" + std::to_string(crowd), "g");
      turns.Add(crowd, "crowd", 3);
    }
    for (int elsewhere = 100; elsewhere < 105; ++elsewhere) {
      turns.Open(elsewhere, "elsewhere" + std::to_string(elsewhere), "h" + std::to_string(elsewhere));
      turns.Add(elsewhere, "elsewhere", 30);
    }
    turns.Open(200, "home", "g");
    turns.turns.SetPlayersAddress(Turns::Key(200), players);
    turns.Add(200, "player");
    turns.Add(200, "player");
    turns.ServeAll();
    std::vector<size_t> at;
    for (size_t i = 0; i < turns.served.size(); ++i) {
      if (turns.served[i] == "player") at.push_back(i);
    }
    if (players) {
      EXPECT_THAT(at, ElementsAre(0U, 2U)) << "every other turn";
    } else {
      EXPECT_THAT(at, ElementsAre(60U, 126U))
          << "after a turn of each of the crowd's addresses, each of its groups between";
    }
  }
  for (const RequestBudgets& budgets : {RequestBudgets{.PerAddress = 10}, RequestBudgets{.PerGroup = 10}}) {
    Turns turns;
    turns.turns.SetBudgets(budgets);
    turns.Open(1, "home", "g");
    turns.Add(1, "crowd", 20);
    EXPECT_EQ(turns.ServeAll(), 11U);
    turns.Open(2, "home", "g");
    turns.turns.SetPlayersAddress(Turns::Key(2), true);
    turns.Add(2, "player", 3);
    EXPECT_EQ(turns.ServeAll(), 3U);
    turns.turns.SetPlayersAddress(Turns::Key(2), false);
    turns.Add(2, "stranger");
    EXPECT_EQ(turns.ServeAll(), 0U) << "with the crowd's again";
  }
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

// The budgets are checked at start: each within those that hold it, and all within the second of one core that the
// main thread has; zero sets no limit, within or beside any other.
TEST(RequestTurns, BudgetsAreNestedWithinASecondOfOneCore) {
  struct Case {
    RequestBudgets budgets;
    const char* fault;  // what the refusal says, or null
  };
  for (const Case& each : {
           Case{{.PerConnection = 100'000, .PerAddress = 100'000, .PerGroup = 200'000, .InAll = 600'000}, nullptr},
           Case{{.PerConnection = 100, .InAll = 1'000'000}, nullptr},
           Case{{}, nullptr},
           Case{{.PerConnection = 300, .PerAddress = 200}, "connection is 300, past address, 200"},
           Case{{.PerConnection = 300, .PerGroup = 200}, "connection is 300, past group, 200"},
           Case{{.PerAddress = 300, .InAll = 200}, "address is 300, past all, 200"},
           Case{{.PerGroup = 300, .InAll = 200}, "group is 300, past all, 200"},
           Case{{.InAll = 1'000'001}, "all is 1000001, past the 1000000 microseconds"},
           Case{{.PerConnection = 2'000'000}, "connection is 2000000, past the 1000000"},
       }) {
    SCOPED_TRACE(each.fault ? each.fault : "sound");
    try {
      each.budgets.RequireNested({"connection", "address", "group", "all"});
      EXPECT_EQ(each.fault, nullptr) << "not refused";
    } catch (const std::runtime_error& refused) {
      ASSERT_NE(each.fault, nullptr) << refused.what();
      EXPECT_THAT(refused.what(), testing::HasSubstr(each.fault));
    }
  }
}

// Connections that open, send, are held and resumed, turn seasoned and close at random, on a clock that steps at
// random, each request taking a random time to serve, some closing their own connection as they are: against a plain
// account of every budget, a request goes only while its connection's, address's and group's budgets and all's allow
// it, and none waits then, nor past the time that it is woken at; no connection goes twice before each other of its
// address that was ready all along goes once, nor a group before each other group so; each connection's go in the order
// sent.
TEST(RequestTurns, RandomTurnsKeepTheirRules) {
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    std::mt19937 random(seed);
    const auto pick = [&](int64_t most) { return std::uniform_int_distribution<int64_t>(0, most - 1)(random); };
    const auto budget = [&] { return pick(4) == 0 ? 0 : 20 + pick(200); };
    const RequestBudgets budgets{
        .PerConnection = budget(), .PerAddress = budget(), .PerGroup = budget(), .InAll = 4 * budget()};
    RequestTurns turns;
    turns.SetBudgets(budgets);
    int64_t now = 1'000 * Second;

    // The plain account: each budget's due time, and since when each connection and group has been ready, as seen
    // after every step, and when it last went.
    struct Connection {
      std::string Address, Group;
      bool Seasoned = false, Held = false;
      std::deque<int64_t> Waiting;  // the numbers of its requests, in the order sent
      int64_t Sent = 0, Due = 0;
      std::optional<int64_t> ReadySince, LastServed;
    };
    std::map<int, Connection> connections;
    std::map<std::string, int64_t> addressDue, groupDue;
    std::map<std::string, std::optional<int64_t>> groupReadySince, groupLastServed;
    int64_t allDue = 0, moment = 0;
    const auto addressOf = [](const Connection& c) { return c.Seasoned ? "*" + c.Address : c.Address; };
    const auto groupOf = [](const Connection& c) { return c.Seasoned ? "*" + c.Group : c.Group; };
    const auto within = [&](int64_t due, int64_t rate) { return rate <= 0 || due <= now + Second; };
    // Listed among its address's, and so with its address and group.
    const auto listed = [&](const Connection& c) {
      return !c.Held && !c.Waiting.empty() && within(c.Due, budgets.PerConnection);
    };
    const auto free = [&](const Connection& c) {
      return within(c.Due, budgets.PerConnection) &&
             (c.Seasoned ||
              (within(addressDue[addressOf(c)], budgets.PerAddress) && within(groupDue[groupOf(c)], budgets.PerGroup)));
    };
    const auto ready = [&](const Connection& c) { return listed(c) && free(c); };
    // When its budgets let it go, all's aside.
    const auto freeAt = [&](const Connection& c) {
      int64_t at = now;
      if (budgets.PerConnection > 0) at = std::max(at, c.Due - Second);
      if (!c.Seasoned && budgets.PerAddress > 0) at = std::max(at, addressDue[addressOf(c)] - Second);
      if (!c.Seasoned && budgets.PerGroup > 0) at = std::max(at, groupDue[groupOf(c)] - Second);
      return at;
    };
    const auto charge = [&](int64_t& due, int64_t rate, int64_t cost, int64_t at) {
      if (rate > 0) due = std::max(due, at) + std::max<int64_t>(cost, 1) * Second / rate;
    };
    const auto observe = [&] {
      ++moment;
      std::set<std::string> groupsReady;
      for (auto& [key, c] : connections) {
        if (!listed(c)) c.ReadySince.reset();
        if (listed(c) && !c.ReadySince) c.ReadySince = moment;
        if (ready(c)) groupsReady.insert(groupOf(c));
      }
      for (auto& [group, since] : groupReadySince)
        if (!groupsReady.contains(group)) since.reset();
      for (const std::string& group : groupsReady)
        if (!groupReadySince[group]) groupReadySince[group] = moment;
      return !groupsReady.empty();
    };

    std::optional<int> serving;  // the connection whose request is being served, and whether it closes
    bool closes = false;
    for (int64_t step = 0; step < 3'000 && !HasFailure(); ++step) {
      const int key = static_cast<int>(pick(24));
      const auto found = connections.find(key);
      switch (pick(10)) {
        case 0:  // opens, or opens anew
          if (found != connections.end()) turns.Close(Turns::Key(key));
          {
            const int64_t address = pick(6);  // of the group that holds it
            connections[key] = {.Address = common::Format("a{0}", address),
                                .Group = common::Format("g{0}", address % 3)};
          }
          turns.Open(Turns::Key(key), connections[key].Address, connections[key].Group);
          break;
        case 1:
          if (found == connections.end()) break;
          turns.Close(Turns::Key(key));
          connections.erase(found);
          break;
        case 2:
          if (found == connections.end()) break;
          found->second.Held = !found->second.Held;
          found->second.ReadySince.reset();  // held and resumed, it takes its place anew
          turns.SetHeld(Turns::Key(key), found->second.Held);
          break;
        case 3:  // it takes its place anew among those of another address
          if (found == connections.end()) break;
          found->second.Seasoned = !found->second.Seasoned;
          found->second.ReadySince.reset();
          found->second.LastServed.reset();
          turns.SetSeasoned(Turns::Key(key), found->second.Seasoned);
          break;
        case 4:
          now += pick(4) == 0 ? pick(2 * Second) : pick(Second / 20);
          break;
        default:  // sends
          if (found == connections.end()) break;
          const int64_t number = found->second.Sent++;
          found->second.Waiting.push_back(number);
          const bool itCloses = pick(40) == 0;
          turns.Add(Turns::Key(key), {1 + pick(30), [&, key, number, itCloses] {
                                        Connection& served = connections.at(key);
                                        EXPECT_EQ(served.Waiting.front(), number)
                                            << "seed " << seed << ": out of order";
                                        served.Waiting.pop_front();
                                        serving = key;
                                        closes = itCloses;
                                        if (itCloses) turns.Close(Turns::Key(key));
                                      }});
      }
      observe();
      for (int64_t serves = pick(4); serves > 0 && !HasFailure(); --serves) {
        const bool anyReady = observe();
        int64_t wakeAt = 0;
        serving.reset();
        std::optional<RequestTurns::Request> next = turns.Next(now, wakeAt);
        const bool allWithin = budgets.InAll <= 0 || allDue <= now + RequestTurns::AllWindow;
        if (!next) {
          ASSERT_FALSE(allWithin && anyReady) << "seed " << seed << ": one waited that was free";
          std::optional<int64_t> earliest;
          for (const auto& [each, c] : connections)
            if (!c.Held && !c.Waiting.empty()) earliest = std::min(earliest.value_or(INT64_MAX), freeAt(c));
          if (earliest && budgets.InAll > 0) earliest = std::max(*earliest, allDue - RequestTurns::AllWindow);
          if (earliest) {
            ASSERT_LE(wakeAt, *earliest) << "seed " << seed << ": woken too late";
          }
          break;
        }
        ASSERT_TRUE(allWithin) << "seed " << seed << ": past the pace of all";
        next->Serve();
        ASSERT_TRUE(serving) << "seed " << seed;
        Connection& c = connections.at(*serving);
        const std::string group = groupOf(c);
        // It was ready as the main thread took it up, what it sent then waiting.
        ASSERT_TRUE(c.ReadySince && *c.ReadySince <= moment && !c.Held && free(c))
            << "seed " << seed << ": went past a budget";
        // Every other of its address that was ready when it went last, and since, has gone since; so of the groups.
        for (const auto& [each, other] : connections) {
          if (each == *serving || addressOf(other) != addressOf(c) || !c.LastServed || !other.ReadySince) continue;
          ASSERT_TRUE(*other.ReadySince > *c.LastServed || (other.LastServed && *other.LastServed > *c.LastServed))
              << "seed " << seed << ": a connection went twice before another of its address once";
        }
        for (const auto& [other, since] : groupReadySince) {
          if (other == group || !since || !groupLastServed[group]) continue;
          ASSERT_TRUE(*since > *groupLastServed[group] ||
                      (groupLastServed[other] && *groupLastServed[other] > *groupLastServed[group]))
              << "seed " << seed << ": a group went twice before another once";
        }
        c.LastServed = groupLastServed[group] = moment;
        const int64_t took = pick(40), served = now;
        now += took;
        turns.Took(took, now);
        charge(c.Due, budgets.PerConnection, took, served);
        if (!c.Seasoned) charge(addressDue[addressOf(c)], budgets.PerAddress, took, served);
        if (!c.Seasoned) charge(groupDue[group], budgets.PerGroup, took, served);
        charge(allDue, budgets.InAll, took, served);
        if (closes) connections.erase(*serving);
      }
    }
  }
}

}  // namespace
}  // namespace server
