// Visits of every player in the game, spread over a period, on a stepped clock.

#include <gmock/gmock.h>

#include "common/async/MessageLooper.h"
#include "common/core/Format.h"
#include "models/player/Player.h"
#include "server/core/Rounds.h"
#include "server/core/Store.h"
#include "server/services/Players.h"
#include "support/common/Folders.h"
#include "support/common/SteppedTime.h"
#include "support/models/ShippedTables.h"
#include "support/network/RecordingConnection.h"

namespace server {
namespace {

constexpr int32_t FirstUser = 900'000;  // apart from the users of other suites, which share the sessions

// A player in the game, as far as the sessions know. The features that other suites started visit him too.
struct InGame {
  explicit InGame(int32_t userId) {
    Sessions::Instance().SignIn(session, userId);
    session.Player = Players::Instance().Find(userId);
    if (!session.Player) session.Player = Players::Instance().Create(userId, Format("Rounds{0}", userId));
  }
  ~InGame() { Sessions::Instance().SignOut(session); }

  Session session{New<support::RecordingConnection>()};
};

// What each step of the rounds visited, by user.
class Visitor : public Object {
 public:
  explicit Visitor(int64_t period) { m_rounds.Every(period, this, &Visitor::Visit); }

  std::map<int32_t, int32_t> Visits;
  int32_t LastStep = 0;  // how many the last step visited

  // A tenth of a second.
  void Step(const support::SteppedTime& time) {
    LastStep = 0;
    time.Pass(Rounds::ShortestStep);
  }

 private:
  void Visit(Player& player) {
    ++Visits[player.UserId()];
    ++LastStep;
  }

  Rounds m_rounds{"Test"};
};

class RoundsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    tables.emplace();
    Store::Instance().Open(folder->Path() / "server.db");
    MessageLooper::Instance().RunOnce();  // what earlier suites left, such as the outbox's flush
    time.emplace();
  }
  static void TearDownTestSuite() {
    Store::Instance().Commit();  // so that closing the store leaves the next suite no flush to wait for
    time->Pass(0);
    time.reset();
    Store::Instance().Close();
    tables.reset();
  }

  // Leaving saves the players, and what they were told is sent, before the clock goes back to the machine's.
  void TearDown() override {
    players.clear();
    time->Pass(0);
  }

  void Enter(int32_t count) {
    for (int32_t index = 0; index < count; ++index) players.push_back(std::make_unique<InGame>(m_next++));
  }

  static inline std::optional<support::ShippedTables> tables;
  static inline std::optional<support::TemporaryFolder> folder{std::in_place};
  static inline std::optional<support::SteppedTime> time;
  std::vector<std::unique_ptr<InGame>> players;

 private:
  int32_t m_next = FirstUser;
};

TEST_F(RoundsTest, EachPlayerIsVisitedOnceAPeriodAndEachStepVisitsAShare) {
  Enter(1'000);
  Visitor visitor(1'000);  // ten steps
  int32_t most = 0;
  for (int32_t step = 0; step < 10; ++step) {
    visitor.Step(*time);
    most = std::max(most, visitor.LastStep);
  }
  EXPECT_LE(most, Sessions::Instance().SignedIn() / 10 + 1);  // other suites may have left some in the game
  ASSERT_EQ(visitor.Visits.size(), 1'000U);
  for (const auto& [userId, visits] : visitor.Visits) EXPECT_EQ(visits, 1) << userId;

  for (int32_t step = 0; step < 10; ++step) visitor.Step(*time);
  for (const auto& [userId, visits] : visitor.Visits) EXPECT_EQ(visits, 2) << userId;
}

// One who enters in the middle of a round is visited within it or the next; one who has gone, no more.
TEST_F(RoundsTest, WhoEntersIsVisitedWithinAPeriodAndWhoLeavesIsNot) {
  Enter(200);
  Visitor visitor(1'000);  // four steps of 51
  for (int32_t step = 0; step < 5; ++step) visitor.Step(*time);
  players.erase(players.begin() + 150);  // not visited yet
  players.erase(players.begin());        // visited once
  Enter(1);
  const int32_t newcomer = FirstUser + 200;
  for (int32_t step = 0; step < 20; ++step) visitor.Step(*time);  // the rest of the round, and another

  EXPECT_FALSE(visitor.Visits.contains(FirstUser + 150));
  EXPECT_EQ(visitor.Visits[FirstUser], 1);
  EXPECT_GE(visitor.Visits[newcomer], 1);
  EXPECT_EQ(visitor.Visits[FirstUser + 199], 2);
}

// A few players are visited together once a period, and a clock that jumps by many periods costs one visit of each,
// not one for every period that it passed. The jump is short, as later suites keep this process's clock.
TEST_F(RoundsTest, AFewPlayersAreVisitedTogetherOnceAPeriodAndAJumpCostsOneVisit) {
  Enter(10);
  Visitor visitor(1'000);
  time->Pass(900);
  EXPECT_TRUE(visitor.Visits.empty());
  visitor.Step(*time);
  EXPECT_EQ(visitor.Visits.size(), 10U);

  time->Pass(60'000);
  for (const auto& [userId, visits] : visitor.Visits) EXPECT_EQ(visits, 2) << userId;
}

}  // namespace
}  // namespace server
