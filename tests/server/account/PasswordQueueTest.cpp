#include "server/account/PasswordQueue.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

#include "common/core/Format.h"

namespace server {
namespace {

using Queue = PasswordQueue<std::string>;
using Rank = PasswordRank;

// What the hashing threads take, in order, until the queue is empty.
std::vector<std::string> Drain(Queue& queue, int64_t now = 0) {
  std::vector<std::string> taken, late;
  while (const auto job = queue.Take(now, late)) taken.push_back(*job);
  return taken;
}

void Push(Queue& queue, PasswordAsker asker, Rank rank, const std::string& job, int64_t now = 0) {
  ASSERT_TRUE(queue.Push(std::move(asker), rank, now, job).Waits) << job;
}

PasswordAsker From(const std::string& group, const std::string& address, const std::string& account = {}) {
  return {account, group, address};
}

TEST(PasswordQueue, TheRanksShareTheThreadsInRoundsSoThatNoneStarves) {
  Queue queue;
  for (int32_t i = 0; i < 10; ++i) {
    const std::string address = Format("127.{0}.0.1", i);
    Push(queue, From("g", address, Format("player-{0}", i)), Rank::Seasoned, "S");
    Push(queue, From("g", address, Format("throw-away-{0}", i)), Rank::Young, "Y");
    Push(queue, From("g", address), Rank::Other, "O");
    Push(queue, From("g", address), Rank::PastBudget, "P");
  }
  std::string ranks;
  for (const std::string& job : Drain(queue)) ranks += job;
  // Past its address's budget, a request waits until no other does.
  EXPECT_EQ(ranks,
            "SSSSYYO"
            "SSSSYYO"
            "SSYYO"
            "YYO"
            "YYO"
            "OOOOO"
            "PPPPPPPPPP");
  Push(queue, From("g", "a"), Rank::PastBudget, "spent");
  Push(queue, From("g", "b"), Rank::PastBudget, "spent too");
  std::vector<std::string> late;
  ASSERT_EQ(queue.Take(0, late), "spent");
  Push(queue, From("g", "c"), Rank::Other, "within");
  EXPECT_THAT(Drain(queue), testing::ElementsAre("within", "spent too"));

  // A seasoned account that comes after a crowd of registrations from any number of groups is served first.
  for (int32_t i = 0; i < 64; ++i) Push(queue, From(Format("{0}", i), "a"), Rank::Other, "crowd");
  Push(queue, From("mine", "127.0.0.1", "his"), Rank::Seasoned, "his sign-in");
  for (int32_t i = 0; i < 10; ++i) Push(queue, From(Format("{0}", i), "a"), Rank::Other, "crowd");
  EXPECT_EQ(Drain(queue).front(), "his sign-in");
}

TEST(PasswordQueue, WithinARankAccountsThenGroupsThenAddressesAreServedInTurn) {
  Queue queue;
  for (const char* job : {"a1-1", "a1-2", "a1-3"}) Push(queue, From("a", "a1"), Rank::Other, job);
  Push(queue, From("a", "a2"), Rank::Other, "a2-1");
  for (const char* job : {"b1-1", "b1-2"}) Push(queue, From("b", "b1"), Rank::Other, job);
  EXPECT_THAT(Drain(queue), testing::ElementsAre("a1-1", "b1-1", "a2-1", "b1-2", "a1-2", "a1-3"));

  // A crowd on one account from many groups has one turn of the accounts, as the owner of another has.
  for (int32_t i = 0; i < 3; ++i)
    Push(queue, From(Format("{0}", i), "x", "crowd's"), Rank::Seasoned, Format("crowd-{0}", i));
  Push(queue, From("mine", "127.0.0.1", "his"), Rank::Seasoned, "his");
  EXPECT_THAT(Drain(queue), testing::ElementsAre("crowd-0", "his", "crowd-1", "crowd-2"));

  // Of the accounts, one that asks now and then goes before those that ask again as soon as they are answered.
  for (const char* account : {"a", "b", "c"}) Push(queue, From("g", "x", account), Rank::Seasoned, account);
  for (const char* account : {"a", "b", "c"}) {
    std::vector<std::string> late;
    ASSERT_EQ(queue.Take(0, late), account);
    Push(queue, From("g", "x", account), Rank::Seasoned, account);
  }
  Push(queue, From("mine", "127.0.0.1", "his"), Rank::Seasoned, "his");
  EXPECT_THAT(Drain(queue), testing::ElementsAre("his", "a", "b", "c"));

  // A share that comes back after its turn waits behind those that were waiting.
  Push(queue, From("a", "a1"), Rank::Other, "a-1");
  Push(queue, From("c", "c1"), Rank::Other, "c-1");
  std::vector<std::string> late;
  EXPECT_EQ(queue.Take(0, late), "a-1");
  Push(queue, From("a", "a1"), Rank::Other, "a-2");
  EXPECT_THAT(Drain(queue), testing::ElementsAre("c-1", "a-2"));
}

TEST(PasswordQueue, WhenFullTheLargestShareOfTheLowestRankGivesWay) {
  struct Case {
    const char* what;
    PasswordAsker asker;
    Rank rank;
    bool waits;
    std::optional<std::string> gaveWay;
  };
  // Five places, held by a crowd's a2, b1, b2 and a player's c1, and a seasoned account's sign-in a1.
  const Case cases[] = {
      {"a small group's, from the largest", From("d", "d"), Rank::Other, true, "b2"},
      {"within its own group, from a larger address", From("b", "b-other"), Rank::Other, true, "b2"},
      {"not from another as large as its own would be", From("a", "a"), Rank::Other, false, std::nullopt},
      {"not from its own address", From("b", "b"), Rank::Other, false, std::nullopt},
      {"a young account's, from the lower rank first", From("b", "b", "b's"), Rank::Young, true, "b2"},
      {"not a seasoned account's for a young one", From("e", "e", "a1's"), Rank::Young, false, std::nullopt},
  };
  for (const Case& c : cases) {
    Queue queue({.Most = 5});
    Push(queue, From("a", "a", "a1's"), Rank::Seasoned, "a1");
    Push(queue, From("c", "c"), Rank::Other, "c1");
    Push(queue, From("a", "a"), Rank::Other, "a2");
    Push(queue, From("b", "b"), Rank::Other, "b1");
    Push(queue, From("b", "b"), Rank::Other, "b2");
    if (c.rank == Rank::Young && !c.gaveWay) {
      // Once the lower ranks have gone, only seasoned accounts wait.
      Drain(queue);
      Push(queue, From("a", "a", "a1's"), Rank::Seasoned, "a1");
      for (int32_t i = 0; i < 4; ++i) Push(queue, From("a", "a", Format("{0}", i)), Rank::Seasoned, "seasoned");
    }
    const auto placed = queue.Push(c.asker, c.rank, 0, "new");
    EXPECT_EQ(placed.Waits, c.waits) << c.what;
    EXPECT_EQ(placed.GaveWay, c.gaveWay) << c.what;
    EXPECT_EQ(queue.Size(), 5u) << c.what;
  }
}

// When it is full, the oldest request whose asker has gone, of whatever rank and share, gives way before any other:
// nobody waits for its answer. One of them from the middle of its address's requests leaves the rest in their order.
TEST(PasswordQueue, WhenFullOneWhoseAskerHasGoneGivesWayFirst) {
  Queue queue({.Most = 5});
  const auto gone = [](const std::string& job) { return job.starts_with("gone"); };
  Push(queue, From("a", "a", "a1's"), Rank::Seasoned, "a1");
  Push(queue, From("b", "b"), Rank::Other, "b1");
  Push(queue, From("b", "b"), Rank::Other, "gone b2");
  Push(queue, From("b", "b"), Rank::Other, "b3");
  Push(queue, From("a", "a", "a2's"), Rank::Seasoned, "gone a2");
  auto placed = queue.Push(From("c", "c"), Rank::Other, 0, "c1", gone);
  EXPECT_TRUE(placed.Waits);
  EXPECT_EQ(placed.GaveWay, "gone b2") << "the oldest of those gone, though its rank is the lowest that waits";
  placed = queue.Push(From("c", "c"), Rank::Other, 0, "c2", gone);
  EXPECT_EQ(placed.GaveWay, "gone a2") << "and then one of a higher rank";
  placed = queue.Push(From("b", "b"), Rank::Other, 0, "b4", gone);
  EXPECT_FALSE(placed.Waits) << "with none gone, by the shares as ever";
  EXPECT_THAT(Drain(queue), testing::ElementsAre("a1", "b1", "c1", "b3", "c2"));
}

TEST(PasswordQueue, ARequestThatWaitedTooLongIsGivenBackUnserved) {
  Queue queue({.LongestWait = 100, .LongestTurnWait = 100});
  Push(queue, From("a", "a", "a's"), Rank::Seasoned, "old", 0);
  Push(queue, From("b", "b"), Rank::Other, "young", 50);
  std::vector<std::string> late;
  EXPECT_EQ(queue.Take(120, late), "young");
  EXPECT_THAT(late, testing::ElementsAre("old"));
  EXPECT_EQ(queue.Size(), 0u);
}

// Registrants on every address of a group, or in every group, each asking again as soon as it is answered: a newcomer's
// address, or group, has no place in the turn and goes before theirs, where he waited for a turn of each.
TEST(PasswordQueue, ANewShareGoesBeforeThoseThatAskAgainAsTheyAreAnswered) {
  for (const bool ofGroups : {false, true}) {
    const auto from = [&](const std::string& name) { return ofGroups ? From(name, name) : From("g", name); };
    Queue queue;
    for (int32_t i = 0; i < 4; ++i) Push(queue, from(Format("crowd-{0}", i)), Rank::Other, Format("crowd-{0}", i));
    std::vector<std::string> late;
    for (int32_t turn = 0; turn < 8; ++turn) {
      const auto job = queue.Take(0, late);
      ASSERT_EQ(job, Format("crowd-{0}", turn % 4)) << "in turn";
      Push(queue, from(*job), Rank::Other, *job);
    }
    Push(queue, from("newcomer"), Rank::Other, "newcomer");
    EXPECT_EQ(queue.Take(0, late), "newcomer") << (ofGroups ? "a new group" : "a new address");
    EXPECT_EQ(queue.Take(0, late), "crowd-0") << "then the turn goes on";
  }
}

// A crowd in every group makes a round of the groups longer than the longest wait: a request whose address has had no
// turn since it came waits for its turn, up to the longer bound, while one of an address that has had its turn, and
// one past its address's budget, go at the shorter.
TEST(PasswordQueue, ARequestWaitsForItsAddresssTurnUpToTheLongerBound) {
  Queue queue({.LongestWait = 100, .LongestTurnWait = 300});
  for (int32_t group = 0; group < 10; ++group) {
    const std::string name = Format("crowd-{0}", group);
    Push(queue, From(name, name), Rank::Other, name + "/first", 0);
    Push(queue, From(name, name), Rank::Other, name + "/second", 0);
  }
  Push(queue, From("player", "player"), Rank::Other, "newcomer", 10);
  Push(queue, From("spent", "spent"), Rank::PastBudget, "spent", 10);
  std::vector<std::string> late, taken;
  for (int64_t now = 20; now <= 200; now += 20) {
    if (const auto job = queue.Take(now, late)) taken.push_back(*job);
  }
  // Each group's first is served in turn; each second goes once it has waited 100 ms and its address has had its turn.
  std::vector<std::string> firsts, seconds{"spent"};
  for (int32_t group = 0; group < 10; ++group) {
    firsts.push_back(Format("crowd-{0}/first", group));
    if (group < 9) seconds.push_back(Format("crowd-{0}/second", group));
  }
  EXPECT_EQ(taken, firsts);
  EXPECT_THAT(late, testing::UnorderedElementsAreArray(seconds));
  EXPECT_EQ(queue.Take(220, late), "newcomer") << "after the whole round, well past the shorter bound";

  Queue longest({.LongestWait = 100, .LongestTurnWait = 300});
  Push(longest, From("a", "a"), Rank::Other, "first", 0);
  Push(longest, From("b", "b"), Rank::Other, "never served", 0);
  late.clear();
  EXPECT_EQ(longest.Take(250, late), "first");
  EXPECT_TRUE(late.empty());
  EXPECT_EQ(longest.Take(301, late), std::nullopt);
  EXPECT_THAT(late, testing::ElementsAre("never served")) << "the longer bound holds too";
}

// Crowds of any number of groups, addresses, accounts and ranks (past their address's budget among them), which come
// back as they are answered, among players who each ask once, of any rank, from their own account or from an address
// that a crowd may share.
TEST(PasswordQueue, AnyCrowdCostsAPlayerAboutOneHashForEachOfItsOwnSharesAndNeverAPlaceOfAHigherRank) {
  struct Asked {
    PasswordAsker Asker;
    PasswordRank Rank;
    int64_t Since;
    bool IsPlayer;
    int64_t TakesAtArrival, RankTakesAtArrival;
    size_t AheadInAddress;  // waiting from the same account and address when it came
    size_t AheadInRank;     // waiting of its rank when it came
  };
  const int32_t shares[] = {4, 2, 1, 0};
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    std::mt19937 random(seed);
    const auto pick = [&](int32_t most) { return std::uniform_int_distribution<int32_t>(0, most - 1)(random); };
    const int32_t groups = 1 + pick(seed % 3 == 0 ? 300 : 8), addresses = 1 + pick(seed % 5 == 0 ? 40 : 4),
                  accounts = 1 + pick(seed % 7 == 0 ? 200 : 6), ranksOfCrowd = 1 + pick(4);
    const int64_t longestWait = 40 + pick(400);
    const Queue::Bounds bounds{.Most = static_cast<size_t>(8 + pick(120)),
                               .LongestWait = longestWait,
                               .LongestTurnWait = longestWait + pick(800)};
    Queue queue(bounds);
    std::map<std::string, Asked> asked;
    std::map<std::string, size_t> waiting;  // of each rank, rank/account, rank/account/group and its address
    std::set<std::string> sharesSeen[4][3];
    const auto keyOf = [](const Asked& a, int32_t depth) {
      std::string key = Format("{0}", static_cast<int32_t>(a.Rank));
      const std::string account = a.Rank >= Rank::Other ? std::string() : a.Asker.Account;
      for (const std::string* part : {&account, &a.Asker.Group, &a.Asker.Address}) {
        if (depth-- == 0) break;
        key += "/" + *part;
      }
      return key;
    };
    const auto held = [&](const std::string& share) {
      const auto found = waiting.find(share);
      return found == waiting.end() ? size_t(0) : found->second;
    };
    const auto count = [&](const Asked& a, int32_t change) {
      for (int32_t depth = 0; depth <= 3; ++depth) waiting[keyOf(a, depth)] += static_cast<size_t>(change);
    };
    int64_t now = 0, takes = 0, rankTakes[4] = {};
    std::map<std::string, int64_t> addressServed;  // the take that last served each address, by its share's key
    // Whether its address has had a turn since it came, which a rank of no share never has.
    const auto hadTurn = [&](const Asked& a) {
      const auto found = addressServed.find(keyOf(a, 3));
      return shares[static_cast<int32_t>(a.Rank)] == 0 ||
             (found != addressServed.end() && found->second > a.TakesAtArrival);
    };
    size_t served = 0;
    for (int32_t step = 0; step < 2500; ++step) {
      now += pick(3);
      const bool isPlayer = pick(10) == 0;
      Asked a{.Rank = static_cast<Rank>(isPlayer ? pick(4) : 4 - ranksOfCrowd + pick(ranksOfCrowd)),
              .Since = now,
              .IsPlayer = isPlayer,
              .TakesAtArrival = takes};
      if (isPlayer) {
        // Of an account of his own; from the players' address, or an address of his own in the players' group.
        a.Asker = From("127.0.0.0/16", pick(2) == 0 ? "127.0.0.1" : Format("127.0.{0}.{1}", step / 250, step % 250),
                       Format("player-{0}", step));
      } else {
        const int32_t group = pick(groups);
        a.Asker = From(group == 0 ? "127.0.0.0/16" : Format("127.{0}.0.0/16", group),
                       group == 0 && pick(4) == 0 ? "127.0.0.1" : Format("{0}.{1}", group, pick(addresses)),
                       Format("crowd-{0}", pick(accounts)));
      }
      a.RankTakesAtArrival = rankTakes[static_cast<int32_t>(a.Rank)];
      a.AheadInAddress = held(keyOf(a, 3));
      a.AheadInRank = held(keyOf(a, 0));
      const std::string job = Format("{0}", step);
      const Queue::Placed placed = queue.Push(a.Asker, a.Rank, now, job);
      if (placed.GaveWay) {
        const Asked& gone = asked.at(*placed.GaveWay);
        ASSERT_GE(gone.Rank, a.Rank) << "seed " << seed << ": a request gave way to one of a lower rank";
        if (gone.Rank == a.Rank) {
          // Where their shares part, the one that gave way held more than the newcomer's would.
          int32_t depth = 1;
          while (depth <= 3 && keyOf(gone, depth) == keyOf(a, depth)) ++depth;
          ASSERT_LE(depth, 3) << "seed " << seed << ": a request gave way to one of its own address";
          ASSERT_GT(held(keyOf(gone, depth)), held(keyOf(a, depth)) + 1) << "seed " << seed;
        }
        count(gone, -1);
        asked.erase(*placed.GaveWay);
      }
      if (placed.Waits) {
        count(a, 1);
        for (int32_t depth = 0; depth < 3; ++depth)
          sharesSeen[static_cast<int32_t>(a.Rank)][depth].insert(keyOf(a, depth + 1));
        asked.emplace(job, a);
      } else {
        // Only when full, and nothing of a lower rank waits.
        ASSERT_FALSE(placed.GaveWay);
        ASSERT_EQ(queue.Size(), bounds.Most);
        for (int32_t lower = static_cast<int32_t>(a.Rank) + 1; lower < 4; ++lower)
          ASSERT_EQ(held(Format("{0}", lower)), 0u) << "seed " << seed;
      }
      ASSERT_EQ(queue.Size(), held("0") + held("1") + held("2") + held("3"));
      ASSERT_LE(queue.Size(), bounds.Most);

      // The threads take one now and then, a little slower than the crowd asks.
      if (pick(5) < 3) continue;
      std::vector<std::string> late;
      const std::optional<std::string> taken = queue.Take(now, late);
      for (const std::string& gone : late) {
        const Asked& g = asked.at(gone);
        ASSERT_GT(now - g.Since, hadTurn(g) ? bounds.LongestWait : bounds.LongestTurnWait) << "seed " << seed;
        count(asked.at(gone), -1);
        asked.erase(gone);
      }
      if (!taken) {
        ASSERT_EQ(queue.Size(), 0u);
        continue;
      }
      const Asked t = asked.at(*taken);
      asked.erase(*taken);
      ASSERT_LE(now - t.Since, hadTurn(t) ? bounds.LongestWait : bounds.LongestTurnWait) << "seed " << seed;
      const int32_t rank = static_cast<int32_t>(t.Rank);
      if (t.Rank == Rank::PastBudget) {
        ASSERT_EQ(queue.Size(), held("3") - 1) << "seed " << seed << ": past its budget, before one within";
      }
      count(t, -1);
      ++takes;
      addressServed[keyOf(t, 3)] = takes;
      ++rankTakes[rank];
      ++served;
      if (!t.IsPlayer) continue;
      // Of his rank, one turn of its accounts (a player is alone in his), of his account's groups and of his group's
      // addresses for each request ahead of him at his address; of all, his rank's share of each round.
      const auto seen = [&](int32_t depth, const std::string& prefix) {
        const std::set<std::string>& all = sharesSeen[rank][depth];
        size_t n = 0;
        for (auto key = all.lower_bound(prefix); key != all.end() && key->starts_with(prefix); ++key) ++n;
        return std::max<size_t>(n, 1);
      };
      const int64_t ofRank = static_cast<int64_t>(seen(0, keyOf(t, 0) + "/") * seen(1, keyOf(t, 1) + "/") *
                                                  seen(2, keyOf(t, 2) + "/") * (t.AheadInAddress + 1));
      const int64_t rankWaited = rankTakes[rank] - t.RankTakesAtArrival;
      EXPECT_LE(rankWaited, ofRank) << "seed " << seed << ", rank " << rank;
      // A stranger cannot make a seasoned account: beside crowds of younger ones, a seasoned player's turn comes
      // after those of his rank that were waiting when he came, the players' own, each of an account that asks once.
      if (t.Rank == Rank::Seasoned && ranksOfCrowd < 4) {
        EXPECT_LE(rankWaited, static_cast<int64_t>(t.AheadInRank) + 1) << "seed " << seed;
      }
      if (shares[rank] > 0) {
        EXPECT_LE(takes - t.TakesAtArrival, (rankWaited / shares[rank] + 2) * 7)
            << "seed " << seed << ", rank " << rank;
      }
    }
    ASSERT_GT(served, 0u);
  }
}

}  // namespace
}  // namespace server
