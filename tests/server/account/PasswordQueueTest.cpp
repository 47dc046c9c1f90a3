#include "server/account/PasswordQueue.h"

#include <gmock/gmock.h>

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

void Push(Queue& queue, const std::string& group, Rank rank, const std::string& job, int64_t now = 0) {
  ASSERT_TRUE(queue.Push(group, rank, now, job).Waits) << job;
}

TEST(PasswordQueue, TheGroupsAreServedInTurnSoThatACrowdWaitsBehindItself) {
  Queue queue({.Most = 32, .MostOfGroup = 8});
  for (const char* job : {"a1", "a2", "a3"}) Push(queue, "a", Rank::NewPassword, job);
  for (const char* job : {"b1", "b2"}) Push(queue, "b", Rank::NewPassword, job);
  Push(queue, "c", Rank::NewPassword, "honest");
  EXPECT_THAT(Drain(queue), testing::ElementsAre("a1", "b1", "honest", "a2", "b2", "a3"));

  // The turn goes on from the group served last, whichever came first since.
  Push(queue, "a", Rank::NewPassword, "a4");
  Push(queue, "c", Rank::NewPassword, "c1");
  EXPECT_THAT(Drain(queue), testing::ElementsAre("c1", "a4"));
  Push(queue, "a", Rank::NewPassword, "a5");
  Push(queue, "b", Rank::NewPassword, "b3");
  EXPECT_THAT(Drain(queue), testing::ElementsAre("b3", "a5"));
}

TEST(PasswordQueue, AKnownDeviceGoesFirstAndSignInsGoBeforeNewPasswords) {
  Queue queue;
  Push(queue, "a", Rank::NewPassword, "registration");
  Push(queue, "b", Rank::SignIn, "stranger");
  Push(queue, "a", Rank::NewPassword, "second registration");
  Push(queue, "c", Rank::KnownDevice, "owner");
  Push(queue, "a", Rank::SignIn, "another stranger");
  EXPECT_THAT(Drain(queue),
              testing::ElementsAre("owner", "another stranger", "stranger", "registration", "second registration"));
}

TEST(PasswordQueue, WhenFullTheLargestGroupGivesWay) {
  struct Case {
    const char* what;
    std::string group;
    Rank rank;
    bool waits;
    std::optional<std::string> gaveWay;
  };
  // Two places a group and five in all, held by a crowd's a and b and a player's c: a2, b1, b2 and a1, c1.
  const Case cases[] = {
      {"a small group's, from the largest", "d", Rank::NewPassword, true, "b2"},
      {"the last of the equal largest", "c", Rank::NewPassword, true, "b2"},
      {"not from another as large", "a", Rank::NewPassword, false, std::nullopt},
      {"a group's own lower rank, when full", "a", Rank::SignIn, true, "a2"},
  };
  for (const Case& c : cases) {
    Queue queue({.Most = 5, .MostOfGroup = 2});
    Push(queue, "a", Rank::SignIn, "a1");
    Push(queue, "c", Rank::SignIn, "c1");
    Push(queue, "a", Rank::NewPassword, "a2");
    Push(queue, "b", Rank::NewPassword, "b1");
    Push(queue, "b", Rank::NewPassword, "b2");
    const auto placed = queue.Push(c.group, c.rank, 0, "new");
    EXPECT_EQ(placed.Waits, c.waits) << c.what;
    EXPECT_EQ(placed.GaveWay, c.gaveWay) << c.what;
    EXPECT_EQ(queue.Size(), 5u) << c.what;
  }
}

TEST(PasswordQueue, ARequestThatWaitedTooLongIsGivenBackUnserved) {
  Queue queue({.LongestWait = 100});
  Push(queue, "a", Rank::KnownDevice, "old", 0);
  Push(queue, "b", Rank::NewPassword, "young", 50);
  std::vector<std::string> late;
  EXPECT_EQ(queue.Take(120, late), "young");
  EXPECT_THAT(late, testing::ElementsAre("old"));
  EXPECT_EQ(queue.Size(), 0u);
}

}  // namespace
}  // namespace server
