/*
 * Plays friends, rooms, matches and contests against a running server. The fixture starts the
 * server with shortened waits and signs in two players; the tests send requests as one of them and
 * check the error code, or await the notice that the other one gets. Most steps depend on what the
 * earlier ones left on the server, so their order matters.
 */
#include <gmock/gmock.h>

#include "models/fight/FightStateId.h"
#include "models/general/EC.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/room/ContestMessages.h"
#include "serialisation/room/MatchMessages.h"
#include "serialisation/room/RoomMessages.h"
#include "serialisation/social/BlockMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "serialisation/social/FriendPowerMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/FightFollower.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

using support::FightFollower;
using support::ProtocolClient;

std::map<std::string, std::string> Brisk() {
  auto overrides = support::BriskFights();
  // Patched on top of the settings for brisk fights, so those stay in force beside these.
  support::Patch(overrides, "Misc.json", R"({"ContestReadyTime": 0, "NextRoundContestDelayTime": 0})");
  support::Patch(overrides, "Server/SocialTuning.json",
                 R"({"RobotAnswerDelay": 1, "SeatHoldTime": 1, "ContestJoinInterval": 1,
      "ContestHintDuration": 1, "ContestResultPause": 1})");
  return overrides;
}

// Members are built in the order they are declared and destroyed in reverse, so the server runs
// before the clients connect and outlasts them.
struct SocialTest : testing::Test {
  support::ShippedTables Tables;
  support::ServerProcess Server{Brisk()};
  ProtocolClient Ann{Server};
  ProtocolClient Ben{Server};

  SocialTest() {
    Ann.EnterAs("Annabel");
    Ben.EnterAs("Benedict");
  }

  void Befriend() {
    Ann.Ask<AddFriendRspMsg>(AddFriendReqMsg{Ben.UserId()});
    // Needs the request sent above. ASSERT leaves this helper only, and the calling test goes on
    // after a failure.
    ASSERT_EQ(Ben.Ask<AcceptAddFriendRspMsg>(AcceptAddFriendReqMsg{Ann.UserId()}).ErrorCode, 0);
  }

  int64_t OpenRoom(const String& scheme, const String& map) {
    // Reads the room without looking at the error code, so callers must name a scheme and a map
    // that the server accepts.
    return Ann.Ask<AddRoomRspMsg>(AddRoomReqMsg{scheme, map, New<RoomOption>()}).Room->Id;
  }
  int32_t Invite(int32_t userId) { return Ann.Ask<InviteRoomRspMsg>(InviteRoomReqMsg{userId, -1, -1}).ErrorCode; }
  int32_t Join(int64_t roomId) { return Ben.Ask<JoinRoomRspMsg>(JoinRoomReqMsg{roomId, -1, -1}).ErrorCode; }
};

TEST_F(SocialTest, OnlyTheOneAskedCanAcceptAndABlockedPlayerCannotAsk) {
  const auto ask = [&](int32_t userId) { return Ann.Ask<AddFriendRspMsg>(AddFriendReqMsg{userId}).ErrorCode; };
  EXPECT_EQ(ask(Ann.UserId()), EC::CannotAddSelfAsFriend);
  Ben.Ask<AddBlockRspMsg>(AddBlockReqMsg{Ann.UserId()});
  EXPECT_EQ(ask(Ben.UserId()), EC::RejectBeFriend);
  Ben.Ask<RemoveBlockRspMsg>(RemoveBlockReqMsg{Ann.UserId()});
  EXPECT_EQ(ask(Ben.UserId()), 0);
  // Ben has not answered yet, but the pending request already counts as existing.
  EXPECT_EQ(ask(Ben.UserId()), EC::FriendExists);
  // Ann sent the request herself, so she cannot be the one to accept it.
  EXPECT_EQ(Ann.Ask<AcceptAddFriendRspMsg>(AcceptAddFriendReqMsg{Ben.UserId()}).ErrorCode, EC::FriendStateError);
}

TEST_F(SocialTest, AFriendshipAndItsOneDailyGiftOutliveTheServer) {
  Befriend();
  const GivePowerToFriendReqMsg gift{Ben.UserId()};
  EXPECT_EQ(Ann.Ask<GivePowerToFriendRspMsg>(gift).ErrorCode, 0);
  EXPECT_EQ(Ann.Ask<GivePowerToFriendRspMsg>(gift).ErrorCode, EC::GivePowerToFriendToMuch);
  Server.Kill();
  Server.Start();

  // Ben's connection ended with the old process; the same name brings a new client back to his
  // account.
  ProtocolClient ben(Server);
  ben.EnterAs("Benedict");
  const AcceptPowerFromFriendReqMsg collect{Ann.UserId()};
  EXPECT_EQ(ben.Ask<AcceptPowerFromFriendRspMsg>(collect).ErrorCode, 0);
  EXPECT_EQ(ben.Ask<AcceptPowerFromFriendRspMsg>(collect).ErrorCode, EC::AcceptPowerFromFriendToMuch);
  // The limit belongs to the giver: Ann's gift does not use up Ben's.
  EXPECT_EQ(ben.Ask<GivePowerToFriendRspMsg>(GivePowerToFriendReqMsg{Ann.UserId()}).ErrorCode, 0);
}

TEST_F(SocialTest, ARoomTakesInvitedFriendsAndObeysItsOwner) {
  const int64_t room = OpenRoom("1V1", "Map_Room_1V1");
  EXPECT_EQ(Invite(Ben.UserId()), EC::FriendNotExists);
  Befriend();
  // Friendship alone does not open the room; the same call succeeds once Ann has invited him.
  EXPECT_EQ(Join(room), EC::NotFoundRoom);
  EXPECT_EQ(Invite(Ben.UserId()), 0);
  EXPECT_EQ(Join(room), 0);
  EXPECT_EQ(Ben.Ask<KickoutRoomMemberRspMsg>(KickoutRoomMemberReqMsg{Ann.UserId()}).ErrorCode, EC::IsNotRoomOwner);
  // Ben has joined but has not declared himself ready.
  EXPECT_EQ(Ann.Ask<StartRoomFightRspMsg>(StartRoomFightReqMsg{}).ErrorCode, EC::AllMustBeReady);

  // The owner's lost connection must reach Ben as a leave notice that names him the new owner.
  Ann.Disconnect();
  EXPECT_EQ(Ben.Await<NotifyLeaveRoomMsg>().OwnerUserId, Ben.UserId());
}

TEST_F(SocialTest, APartyMatchesTogetherAndASmallerLayoutPutsOutItsRobotFirst) {
  constexpr int32_t Robot = 7;
  Befriend();
  Ann.Ask<AddFriendRspMsg>(AddFriendReqMsg{Robot});
  // The robot's acceptance comes as a notice after the answer to the request, and inviting it
  // needs the friendship.
  Ann.Await<NotifyAddFriendAcceptedByMsg>([](const auto& notice) { return notice.FriendId == Robot; });
  const int64_t room = OpenRoom("Match", "Map_Fun_3V3_Props");
  Invite(Robot);
  // Nobody declares the robot ready, it arrives so. Waiting here also seats it before Ben, so what
  // follows does not depend on who came last.
  EXPECT_EQ(Ann.Await<NotifyJoinRoomMsg>().State, RoomMemberState::Ready);
  Invite(Ben.UserId());
  Join(room);

  // Three are seated and the new layout leaves two places on a side. The robot goes, although Ben
  // came later.
  Ann.Ask<RebuildRoomRspMsg>(RebuildRoomReqMsg{"Match", "Map_Fun_2V2", New<RoomOption>()});
  EXPECT_EQ(Ben.Await<NotifyLeaveRoomMsg>().UserId, Robot);
  Ben.Ask<MakeRoomMemberReadyRspMsg>(MakeRoomMemberReadyReqMsg{});
  ASSERT_EQ(Ann.Ask<StartFightMatchRspMsg>(StartFightMatchReqMsg{}).ErrorCode, 0);
  // Ann and Ben stand together in the first team.
  EXPECT_EQ(Ben.Await<NotifyStartFightMatchMsg>().Round->Teams[0]->TotalMemberCount(), 2);
  Ben.Await<NotifyFightMatchSuccessMsg>();
}

TEST_F(SocialTest, AContestDropsTheLowestScoresAndPaysItsChampion) {
  FightFollower player(Server, "Cordelia");
  // Taken before registering, so that the cost of entry is part of the difference checked at the
  // end.
  const int32_t coins = player.Player->Coin();
  ASSERT_EQ(player.Do<RegisterContestRspMsg>(RegisterContestReqMsg{"Contest_Clover"}).ErrorCode, 0);
  NotifyContestRoundFinishedMsg verdict;
  // Twelve enter the first round and the better half, six, the second, which is the last.
  for (const size_t entrants : {12u, 6u}) {
    EXPECT_EQ(player.Until<NotifyContestRoundStartedMsg>().Ranks.size(), entrants);
    player.StartBattle();
    player.UntilState(PVPFightStateId::RelaxedBattlingState);
    // Clearing the board puts the player at the top of his table, which keeps him in the contest.
    player.ClearBoard();
    EXPECT_EQ(player.Until<NotifyContestSettleMsg>().Results[0].UserId, player.UserId());
    verdict = player.Until<NotifyContestRoundFinishedMsg>();
    EXPECT_FALSE(verdict.IsObsoleted);
    EXPECT_EQ(verdict.IsOver, entrants == 6);
  }
  EXPECT_EQ(verdict.MyRank->Place, 1);
  // 200 coins go out and 1500 come in, which leaves him 1300 up.
  EXPECT_EQ(player.Player->Coin(), coins - 200 + 1500);
}

TEST_F(SocialTest, LeavingAContestsTableKnocksOut) {
  Ann.Ask<RegisterContestRspMsg>(RegisterContestReqMsg{"Contest_Clover"});
  Ann.Await<NotifyContestRoundStartedMsg>();
  // Once the round has started, the contest can no longer be left by unregistering.
  EXPECT_NE(Ann.Ask<UnregisterContestRspMsg>(UnregisterContestReqMsg{}).ErrorCode, 0);
  Ann.Send(QuitFightReqMsg{});
  const auto verdict = Ann.Await<NotifyContestRoundFinishedMsg>();
  EXPECT_TRUE(verdict.IsObsoleted);
  // The last of the twelve places: quitting the fight ranks her below the other entrants.
  EXPECT_EQ(verdict.MyRank->Place, 12);
  // After the knockout there is no contest for her to return to.
  EXPECT_NE(Ann.Ask<ResotreContestRspMsg>(ResotreContestReqMsg{}).ErrorCode, 0);
}

}  // namespace
}  // namespace server
