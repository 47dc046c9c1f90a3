/*
 * Follows matchmaking and contests through the notices that start, change and end them. The cases
 * check the order of state and events, the countdown to a contest's start, and when a registration
 * is dropped: by elimination, a failed restore or a change of account.
 */
#include "appcore/managers/play/ContestManager.h"
#include "appcore/managers/play/FightMatchManager.h"
#include "models/player/Player.h"
#include "support/appcore/ManagerTest.h"

namespace appcore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Play = support::ManagerTest;

Shared<Contest> ContestIn(ContestState state) {
  auto contest = New<Contest>();
  contest->SyncId.Set(5);
  contest->DefineName.Set("Cup");
  contest->State.Set(state);
  return contest;
}

TEST_F(Play, TheMatchingRoundIsGoneBeforeItsEndIsTold) {
  auto& matching = Start<FightMatchManager>();
  server.Deliver(NotifyStartFightMatchMsg{New<FightMatchRound>()});
  EXPECT_TRUE(matching.Round);
  // Stays empty if the event is not raised, so a missing event cannot pass for one raised without
  // a round.
  std::optional<bool> hadRound;
  matching.OnNotifyMatchSuccess.Add(this, [&] { hadRound = static_cast<bool>(matching.Round); });
  server.Deliver(NotifyFightMatchSuccessMsg{});
  EXPECT_EQ(hadRound, false);
}

TEST_F(Play, AContestIsFollowedFromRegistrationToElimination) {
  auto& contests = Start<ContestManager>();
  Watch(contests.OnRegisteredContestChanged, "changed");
  contests.RegisterContest("Cup");
  EXPECT_EQ(contests.LastRegisteredContestDefineName, "Cup");
  server.Deliver(RegisterContestRspMsg{EC::Success, ContestIn(ContestState::Registering)});
  const auto contest = contests.GetCurrentContest("Cup");
  contest->TotalPlayerCount.Set(3);
  EXPECT_THAT(Raised(), ElementsAre("changed"));

  server.Deliver(NotifyContestReadyMsg{5});
  time.Pass(1000);
  // The notice starts the countdown at 5 seconds, and the 1000 milliseconds that passed leave 4.
  EXPECT_EQ(contests.ReadyCountDown.Seconds(), 4);
  server.Deliver(NotifyContestStartedMsg{});
  EXPECT_FALSE(contests.ReadyCountDown.IsRuning());

  NotifyContestRoundFinishedMsg finished;
  server.Deliver(finished);
  EXPECT_EQ(contests.RegisteredContest(), contest);
  // The same notice without this flag kept the registration; being obsoleted is what ends it.
  finished.IsObsoleted = true;
  server.Deliver(finished);
  EXPECT_FALSE(contests.RegisteredContest());
  // The case still holds the record, but the manager must have stopped listening to it, so this
  // change raises nothing.
  contest->TotalPlayerCount.Set(4);
  EXPECT_THAT(Raised(), IsEmpty());
}

TEST_F(Play, AContestThatCannotBeRestoredIsForgotten) {
  auto& contests = Start<ContestManager>();
  ResotreContestRspMsg restored;
  restored.Contest = ContestIn(ContestState::Ready);
  restored.RemainingReadyTime = 9;
  server.Deliver(restored);
  EXPECT_EQ(contests.ReadyCountDown.Seconds(), 9);
  // The message still carries the contest from before. The error code decides, and both the
  // registration and its countdown go.
  restored.ErrorCode = EC::InvalidOperation;
  server.Deliver(restored);
  EXPECT_FALSE(contests.RegisteredContest());
  EXPECT_FALSE(contests.ReadyCountDown.IsRuning());
}

TEST_F(Play, ARegistrationIsKeptOverAReconnectionAndForgottenByAnotherAccount) {
  auto& contests = Start<ContestManager>();
  ResotreContestRspMsg restored;
  restored.Contest = ContestIn(ContestState::Ready);
  restored.RemainingReadyTime = 9;
  server.Deliver(restored);
  // Signing in again as the same user keeps the registration, while a player with another id ends
  // it.
  SignIn();
  EXPECT_TRUE(contests.RegisteredContest());
  const auto newcomer = New<Player>();
  newcomer->UserId.Set(Me + 1);
  PlayerManager::Instance().SetMyPlayer(newcomer);
  EXPECT_FALSE(contests.RegisteredContest());
  EXPECT_FALSE(contests.ReadyCountDown.IsRuning());
}

}  // namespace
}  // namespace appcore
