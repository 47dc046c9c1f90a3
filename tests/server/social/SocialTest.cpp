/*
 * Plays friendships, blocks, recommendations, rooms, matches and contests against a server whose
 * waits are cut short, so that robots answer and rounds follow each other within a test. A
 * request's own answer comes back from Ask or Do, while what the server pushes unasked is picked
 * up with Await, or with Until on a FightFollower, which can also play a fight. A room takes in a
 * friend only in a fixed order: the two become friends, the host invites, the guest joins. Tests
 * therefore go through these steps before they reach what they check.
 */
#include <gmock/gmock.h>

#include "common/util/UserIdHelper.h"
#include "models/fight/FightStateId.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/room/ContestMessages.h"
#include "serialisation/room/MatchMessages.h"
#include "serialisation/room/RoomMessages.h"
#include "serialisation/social/BlockMessages.h"
#include "serialisation/social/CommunityMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "serialisation/social/FriendPowerMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/FightFollower.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

using support::FightFollower;
using support::ProtocolClient;

// Adds to the overrides for brisk fights shorter waits for robots' answers, held seats and the
// stages of a contest, which the tests would otherwise have to sit through.
std::map<std::string, std::string> Brisk() {
  auto overrides = support::BriskFights();
  support::Patch(overrides, "Misc.json", R"({"ContestReadyTime": 0, "NextRoundContestDelayTime": 0})");
  support::Patch(overrides, "Server/SocialTuning.json",
                 R"({"RobotAnswerDelay": 1, "SeatHoldTime": 1, "ContestJoinInterval": 1,
      "ContestHintDuration": 1, "ContestResultPause": 1})");
  return overrides;
}

struct SocialTest : testing::Test {
  support::ShippedTables tables;
  support::ServerProcess server{Brisk()};
  ProtocolClient ann{server};
  ProtocolClient ben{server};

  SocialTest() {
    ann.EnterAs("Annabel");
    ben.EnterAs("Benedict");
  }

  // The assertion leaves only this helper when it fails, and the calling test runs on. It also
  // needs the helper to return void.
  void Befriend() {
    ann.Ask<AddFriendRspMsg>(AddFriendReqMsg{ben.UserId()});
    ASSERT_EQ(ben.Ask<AcceptAddFriendRspMsg>(AcceptAddFriendReqMsg{ann.UserId()}).ErrorCode, 0);
  }

  // Reads the room straight from the answer, so the scheme and map must be ones that the server
  // accepts from Ann.
  int64_t OpenRoom(const String& scheme, const String& map) {
    return ann.Ask<AddRoomRspMsg>(AddRoomReqMsg{scheme, map, New<RoomOption>()}).Room->Id;
  }
  // In these two helpers Ann is the host and Ben the guest. Tests with another host send the
  // messages themselves.
  int32_t Invite(int32_t userId) { return ann.Ask<InviteRoomRspMsg>(InviteRoomReqMsg{userId, -1, -1}).ErrorCode; }
  int32_t Join(int64_t roomId) { return ben.Ask<JoinRoomRspMsg>(JoinRoomReqMsg{roomId, -1, -1}).ErrorCode; }
};

TEST_F(SocialTest, OnlyTheOneAskedCanAcceptAndABlockedPlayerCannotAsk) {
  const auto ask = [&](int32_t userId) { return ann.Ask<AddFriendRspMsg>(AddFriendReqMsg{userId}).ErrorCode; };
  EXPECT_EQ(ask(ann.UserId()), EC::CannotAddSelfAsFriend);
  ben.Ask<AddBlockRspMsg>(AddBlockReqMsg{ann.UserId()});
  EXPECT_EQ(ask(ben.UserId()), EC::RejectBeFriend);
  ben.Ask<RemoveBlockRspMsg>(RemoveBlockReqMsg{ann.UserId()});
  // Success here also shows that the request refused during the block left nothing behind, or the
  // answer would be FriendExists, as it is for the next one.
  EXPECT_EQ(ask(ben.UserId()), 0);
  EXPECT_EQ(ask(ben.UserId()), EC::FriendExists);
  // Ann made the request, so it is not hers to accept.
  EXPECT_EQ(ann.Ask<AcceptAddFriendRspMsg>(AcceptAddFriendReqMsg{ben.UserId()}).ErrorCode, EC::FriendStateError);
}

// Strangers in the game come first, past the player's friends however low their ids, and robots fill the rest.
TEST(Recommendations, StrangersInTheGameFillTheListPastTheFriendsBeforeThem) {
  support::ShippedTables tables;
  auto overrides = Brisk();
  support::Patch(overrides, "Server/SocialTuning.json", R"({"ListLength": 3})");
  support::ServerProcess server(overrides);
  // Eve has a client but does not enter until later, so the first list cannot name her.
  ProtocolClient ann(server), ben(server), cid(server), dee(server), eve(server);
  for (const auto& [client, name] : {std::pair{&ann, "Annabel"}, {&ben, "Benedict"}, {&cid, "Cid"}, {&dee, "Dee"}})
    client->EnterAs(name);
  ann.Ask<AddFriendRspMsg>(AddFriendReqMsg{ben.UserId()});
  ASSERT_EQ(ben.Ask<AcceptAddFriendRspMsg>(AcceptAddFriendReqMsg{ann.UserId()}).ErrorCode, 0);
  ann.Ask<AddFriendRspMsg>(AddFriendReqMsg{cid.UserId()});  // a request is no stranger's either

  const auto recommended = [&] {
    std::vector<std::pair<int32_t, RecommendPlayerTag>> list;
    for (const auto& info : ann.Ask<GetRecommendPlayerInfosRspMsg>(GetRecommendPlayerInfosReqMsg{}).PlayerInfos)
      list.emplace_back(info->UserId, info->Tag);
    return list;
  };
  auto list = recommended();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], std::pair(dee.UserId(), RecommendPlayerTag::Nearby));
  // Of the four players in the game, one is Ann herself, Ben is her friend and Cid has her
  // request. Only Dee is left, and robots take the other two of the three places.
  EXPECT_TRUE(UserIdHelper::IsRobot(list[1].first) && UserIdHelper::IsRobot(list[2].first));

  eve.EnterAs("Eve");
  list = recommended();
  ASSERT_EQ(list.size(), 3u);
  // Eve takes the place of one robot, after Dee. The third entry is not compared.
  EXPECT_EQ(std::vector(list.begin(), list.begin() + 2),
            (std::vector{std::pair(dee.UserId(), RecommendPlayerTag::Nearby),
                         std::pair(eve.UserId(), RecommendPlayerTag::Nearby)}));
}

TEST_F(SocialTest, AFriendshipAndItsOneDailyGiftOutliveTheServer) {
  Befriend();
  const GivePowerToFriendReqMsg gift{ben.UserId()};
  EXPECT_EQ(ann.Ask<GivePowerToFriendRspMsg>(gift).ErrorCode, 0);
  EXPECT_EQ(ann.Ask<GivePowerToFriendRspMsg>(gift).ErrorCode, EC::GivePowerToFriendToMuch);
  // Friendship and gift were only just answered when the server is killed, so what Ben finds after
  // the restart must already have been kept by then.
  server.Kill();
  server.Start();

  ProtocolClient returning(server);
  returning.EnterAs("Benedict");
  const AcceptPowerFromFriendReqMsg collect{ann.UserId()};
  EXPECT_EQ(returning.Ask<AcceptPowerFromFriendRspMsg>(collect).ErrorCode, 0);
  EXPECT_EQ(returning.Ask<AcceptPowerFromFriendRspMsg>(collect).ErrorCode, EC::AcceptPowerFromFriendToMuch);
  // Ann's gift to Ben is spent, but Ben's gift to Ann is counted apart from it.
  EXPECT_EQ(returning.Ask<GivePowerToFriendRspMsg>(GivePowerToFriendReqMsg{ann.UserId()}).ErrorCode, 0);
}

// A friend's new head, or frame, reaches the lists of his friends, as his presence does.
TEST_F(SocialTest, AFriendsListsShowTheHeadThatHeWearsNow) {
  Befriend();
  const auto isBens = [&](const NotifyFriendInfoChangedMsg& notice) { return notice.FriendId == ben.UserId(); };
  // Takes the first notice about Ben, and makes sure that he does not wear the owl yet. The owl
  // awaited below can then only come from his change.
  ASSERT_NE(ann.Await<NotifyFriendInfoChangedMsg>(isBens).Info->HeadIcon, "Head_Owl");  // as he was befriended
  ASSERT_EQ(ben.Ask<UseBuiltinHeadIconRspMsg>(UseBuiltinHeadIconReqMsg{"Head_Owl"}).ErrorCode, 0);
  // Filters by the head as well, since other notices about Ben may arrive before the one that is
  // meant.
  const auto change = ann.Await<NotifyFriendInfoChangedMsg>(
      [&](const auto& notice) { return isBens(notice) && notice.Info->HeadIcon == "Head_Owl"; });
  EXPECT_TRUE(change.Info->IsOnline);
}

TEST_F(SocialTest, ARoomTakesInvitedFriendsAndObeysItsOwner) {
  const int64_t room = OpenRoom("1V1", "Map_Room_1V1");
  EXPECT_EQ(Invite(ben.UserId()), EC::FriendNotExists);
  Befriend();
  // To a friend who was not invited, the room answers as if it did not exist.
  EXPECT_EQ(Join(room), EC::NotFoundRoom);
  EXPECT_EQ(Invite(ben.UserId()), 0);
  EXPECT_EQ(Join(room), 0);
  EXPECT_EQ(ben.Ask<KickoutRoomMemberRspMsg>(KickoutRoomMemberReqMsg{ann.UserId()}).ErrorCode, EC::IsNotRoomOwner);
  // Ben has joined but has not said that he is ready.
  EXPECT_EQ(ann.Ask<StartRoomFightRspMsg>(StartRoomFightReqMsg{}).ErrorCode, EC::AllMustBeReady);

  ann.Disconnect();
  // The notice that the owner has left names the next owner, so Ben learns from it that the room
  // is now his.
  EXPECT_EQ(ben.Await<NotifyLeaveRoomMsg>().OwnerUserId, ben.UserId());
}

// A host who plays alone gets robots in the empty seats; a room that friends have joined plays among those whom its
// host brought in, robots that were invited included.
TEST_F(SocialTest, ACustomRoomThatFriendsJoinedTakesNoRobotsUnasked) {
  constexpr int32_t Robot = 7;
  FightFollower host(server, "Cordelia");
  // Who fights once the host starts; then everyone leaves the fight again.
  const auto fighters = [&] {
    host.Send(StartRoomFightReqMsg{});
    host.StartBattle();
    std::vector<int32_t> userIds;
    for (const auto& context : host.Fight->FightContexts()) userIds.push_back(context->UserId());
    host.Do<QuitFightRspMsg>(QuitFightReqMsg{});
    // Ben is not in the first fight, so he quits only where he was among the fighters. The ids are
    // collected before anyone leaves.
    if (std::ranges::find(userIds, ben.UserId()) != userIds.end()) ben.Ask<QuitFightRspMsg>(QuitFightReqMsg{});
    return userIds;
  };
  const int64_t room = host.Do<AddRoomRspMsg>(AddRoomReqMsg{"Solo", "Map_Room_Solo", New<RoomOption>()}).Room->Id;
  // The host and five robots.
  EXPECT_EQ(fighters().size(), 6u);

  host.Do<AddFriendRspMsg>(AddFriendReqMsg{ben.UserId()});
  ben.Ask<AcceptAddFriendRspMsg>(AcceptAddFriendReqMsg{host.UserId()});
  host.Do<InviteRoomRspMsg>(InviteRoomReqMsg{ben.UserId(), -1, -1});
  ASSERT_EQ(ben.Ask<JoinRoomRspMsg>(JoinRoomReqMsg{room, -1, -1}).ErrorCode, 0);
  ben.Ask<MakeRoomMemberReadyRspMsg>(MakeRoomMemberReadyReqMsg{});
  // Exactly these two: the seats that robots filled a moment ago now stay empty.
  EXPECT_THAT(fighters(), testing::UnorderedElementsAre(host.UserId(), ben.UserId()));

  host.Do<AddFriendRspMsg>(AddFriendReqMsg{Robot});
  // A robot answers after a delay, by a push and not in the reply. The host waits for its consent
  // before inviting it, and for its joining before starting the fight.
  host.Until<NotifyAddFriendAcceptedByMsg>();
  host.Do<InviteRoomRspMsg>(InviteRoomReqMsg{Robot, -1, -1});
  host.Until<NotifyJoinRoomMsg>();
  ben.Ask<MakeRoomMemberReadyRspMsg>(MakeRoomMemberReadyReqMsg{});
  EXPECT_THAT(fighters(), testing::UnorderedElementsAre(host.UserId(), ben.UserId(), Robot));
}

TEST_F(SocialTest, APartyMatchesTogetherAndASmallerLayoutPutsOutItsRobotFirst) {
  constexpr int32_t Robot = 7;
  Befriend();
  ann.Ask<AddFriendRspMsg>(AddFriendReqMsg{Robot});
  // Ben's consent in Befriend may have brought the same kind of message, so the wait names the
  // robot.
  ann.Await<NotifyAddFriendAcceptedByMsg>([](const auto& notice) { return notice.FriendId == Robot; });
  const int64_t room = OpenRoom("Match", "Map_Fun_3V3_Props");
  Invite(Robot);
  // The robot is ready as soon as it joins, while Ben has to say so himself further down.
  EXPECT_EQ(ann.Await<NotifyJoinRoomMsg>().State, RoomMemberState::Ready);
  Invite(ben.UserId());
  Join(room);

  ann.Ask<RebuildRoomRspMsg>(RebuildRoomReqMsg{"Match", "Map_Fun_2V2", New<RoomOption>()});
  // Three members no longer fit a team of two. The robot has to go although it came before Ben.
  EXPECT_EQ(ben.Await<NotifyLeaveRoomMsg>().UserId, Robot);
  ben.Ask<MakeRoomMemberReadyRspMsg>(MakeRoomMemberReadyReqMsg{});
  ASSERT_EQ(ann.Ask<StartFightMatchRspMsg>(StartFightMatchReqMsg{}).ErrorCode, 0);
  // Ann and Ben are on the same team when the matching starts.
  EXPECT_EQ(ben.Await<NotifyStartFightMatchMsg>().Round->Teams[0]->TotalMemberCount(), 2);
  ben.Await<NotifyFightMatchSuccessMsg>();
}

TEST_F(SocialTest, AContestDropsTheLowestScoresAndPaysItsChampion) {
  FightFollower player(server, "Cordelia");
  // Read before registering, so the final comparison covers what the contest took as well as what
  // it paid.
  const int32_t coins = player.Player->Coin();
  ASSERT_EQ(player.Do<RegisterContestRspMsg>(RegisterContestReqMsg{"Contest_Clover"}).ErrorCode, 0);
  NotifyContestRoundFinishedMsg verdict;
  // Twelve enter the first round and the better six the second, which is the last: only its
  // verdict says that the contest is over.
  for (const size_t entrants : {12u, 6u}) {
    EXPECT_EQ(player.Until<NotifyContestRoundStartedMsg>().Ranks.size(), entrants);
    player.StartBattle();
    player.UntilState(PVPFightStateId::RelaxedBattlingState);
    // Clearing the board puts the player first in the round's results, which is what carries them
    // on.
    player.ClearBoard();
    EXPECT_EQ(player.Until<NotifyContestSettleMsg>().Results[0].UserId, player.UserId());
    verdict = player.Until<NotifyContestRoundFinishedMsg>();
    EXPECT_FALSE(verdict.IsObsoleted);
    EXPECT_EQ(verdict.IsOver, entrants == 6);
  }
  EXPECT_EQ(verdict.MyRank->Place, 1);
  // The balance falls by 200 and rises by 1500, so it ends 1300 above the start: 1000 coins would
  // become 2300.
  EXPECT_EQ(player.Player->Coin(), coins - 200 + 1500);
}

TEST_F(SocialTest, LeavingAContestsTableKnocksOut) {
  ann.Ask<RegisterContestRspMsg>(RegisterContestReqMsg{"Contest_Clover"});
  ann.Await<NotifyContestRoundStartedMsg>();
  // Once the round has begun, the registration can no longer be withdrawn.
  EXPECT_NE(ann.Ask<UnregisterContestRspMsg>(UnregisterContestReqMsg{}).ErrorCode, 0);
  // Sent without waiting for a reply, because the outcome comes as the pushed verdict below.
  ann.Send(QuitFightReqMsg{});
  const auto verdict = ann.Await<NotifyContestRoundFinishedMsg>();
  EXPECT_TRUE(verdict.IsObsoleted);
  // The last of the twelve places, as Ann left while the others were still playing.
  EXPECT_EQ(verdict.MyRank->Place, 12);
  // Whoever is knocked out cannot come back to the contest.
  EXPECT_NE(ann.Ask<ResotreContestRspMsg>(ResotreContestReqMsg{}).ErrorCode, 0);
}

}  // namespace
}  // namespace server
