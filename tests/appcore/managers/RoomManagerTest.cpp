/*
 * Puts the player into a room of two teams with two seats each and sends the notices a server
 * would send about it. The cases check the seats, the order of the events, the boards an owner may
 * choose from and the ways a room ends. Enter can be called again within a case, and the boards on
 * offer are worked out afresh from the player as he is then.
 */
#include "appcore/managers/play/RoomManager.h"

#include "models/player/Player.h"
#include "support/appcore/ManagerTest.h"

namespace appcore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Rooms : public support::ManagerTest {
 protected:
  static constexpr int32_t Guest = 10002;

  // Board A is for 2V2, B for Solo and C for both. A score of 10 unlocks A and B, and 100 adds C,
  // so the scheme and the score each remove a different board.
  Rooms()
      : ManagerTest({
            {"LineGridFileDefines.json",
             R"({"A": {"Schemes": ["2V2"]}, "B": {"Schemes": ["Solo"]}, "C": {"Schemes": ["Solo", "2V2"]}})"},
            {"LineGridRanges.json",
             R"([{"Score": 10, "LineGridFiles": ["A", "B"]}, {"Score": 100, "LineGridFiles": ["A", "B", "C"]}])"},
        }) {
    Watch(rooms.OnNotifyJoinRoom, "joined");
    Watch(rooms.OnNotifyMoveTo, "moved");
    Watch(rooms.OnNotifyBeforeLeaveRoom, "leaving");
    Watch(rooms.OnNotifyAfterLeaveRoom, "left");
    Watch(rooms.OnNotifyBeforeRemoveRoom, "removing");
    Watch(rooms.OnNotifyAfterRemoveRoom, "removed");
    Watch(rooms.OnRestoreRoom, "restored");
    Enter();
  }

  void Enter(bool asOwner = true) {
    // The seats of both teams are in one list, team after team: team 1, seat 0 is index 1 * 2 + 0
    // = 2.
    const auto room = New<Room>(2, 2);
    room->MapName = "Map_Room_2V2";
    RoomMember& seat = *room->Seats()[0];
    seat.UserId = Me;
    seat.IsOwner = asOwner;
    seat.State = RoomMemberState::Ready;
    server.Deliver(JoinRoomRspMsg{EC::Success, room});
  }

  void GuestJoins(int32_t team, int32_t seat) {
    server.Deliver(NotifyJoinRoomMsg{team, seat, Guest, nullptr, false, RoomMemberState::NotReady});
  }

  RoomManager& rooms = Start<RoomManager>();
};

TEST_F(Rooms, TheOwnerChoosesAmongTheUnlockedBoardsOfTheRoomsScheme) {
  EXPECT_FALSE(rooms.UnlockedLineGridRange);
  player->MaxScore.Set(10);
  Enter();
  // The score unlocks A and B, and the room's 2V2 scheme leaves only A.
  EXPECT_THAT(rooms.UnlockedLineGridRange->LineGridFiles, ElementsAre("A"));
  // The braces make the product 64 bits wide, giving an expiry beyond the 32-bit range. A player
  // with VIP gets the higher range despite his score, so C joins A.
  player->VipExpiredTimestamp.Set(INT32_MAX * int64_t{2});
  Enter();
  EXPECT_THAT(rooms.UnlockedLineGridRange->LineGridFiles, ElementsAre("A", "C"));
  Enter(false);
  EXPECT_FALSE(rooms.UnlockedLineGridRange);
}

TEST_F(Rooms, SeatsFollowTheNoticesAndBadPositionsAreIgnored) {
  // Teams and seats run from 0 to 1. Team 2, seat -1 and a move to seat 2 are each dropped with
  // one warning and no event.
  GuestJoins(2, 0);
  GuestJoins(0, -1);
  server.Deliver(NotifyMoveToRoomMemberMsg{0, 0, 1, 2});
  EXPECT_THAT(Raised(), IsEmpty());
  EXPECT_EQ(log.Warnings().size(), 3u);

  GuestJoins(0, 1);
  server.Deliver(NotifyMakeRoomMemberReadyMsg{Guest});
  // The guest takes his readiness along to the new seat; otherwise the room would not be ready at
  // the end.
  server.Deliver(NotifyMoveToRoomMemberMsg{0, 1, 1, 0});
  EXPECT_THAT(Raised(), ElementsAre("joined", "moved"));
  EXPECT_EQ(rooms.Room->GetMemberByUserId(Guest), rooms.Room->Seats()[2]);
  EXPECT_EQ(rooms.Room->JoinedMemberCount(), 2);
  EXPECT_TRUE(rooms.Room->IsReady());
}

TEST_F(Rooms, AnothersLeavingMayPassOnTheRoomAndOnesOwnEndsIt) {
  Enter(false);
  GuestJoins(1, 0);
  // The notice names who leaves and who owns the room afterwards, so the player becomes owner
  // although he entered as a plain member.
  server.Deliver(NotifyLeaveRoomMsg{Guest, Me, false});
  EXPECT_EQ(rooms.Room->Owner()->UserId, Me);
  GuestJoins(1, 0);
  Raised();
  server.Deliver(NotifyLeaveRoomMsg{Me, Guest, true});
  // The removal follows the leaving, and each has an event before and one after it.
  EXPECT_THAT(Raised(), ElementsAre("leaving True", "left 10001 True", "removing", "removed"));
  EXPECT_FALSE(rooms.Room);
  GuestJoins(1, 1);
  EXPECT_THAT(Raised(), IsEmpty());
}

TEST_F(Rooms, ARoomThatCannotBeRestoredIsRemovedOnce) {
  server.Drop();
  EXPECT_EQ(rooms.RestoreRoom(), EC::SendMsgFail);
  server.Reconnect();
  EXPECT_EQ(rooms.RestoreRoom(), EC::Success);
  server.Deliver(RestoreRoomRspMsg{EC::NotFoundRoom, nullptr});
  // The second answer finds no room to remove, yet it is still relayed: one removal, two restore
  // events.
  server.Deliver(RestoreRoomRspMsg{EC::NotFoundRoom, nullptr});
  EXPECT_THAT(Raised(), ElementsAre("removing", "removed", "restored 302", "restored 302"));
  EXPECT_FALSE(rooms.Room);
}

TEST_F(Rooms, AReconnectionKeepsTheRoomAndAnotherAccountStartsWithout) {
  SignIn();
  EXPECT_TRUE(rooms.Room);
  const auto newcomer = New<Player>();
  newcomer->UserId.Set(Me + 1);
  // Another user id ends the room through the ordinary removal events, so listeners learn of it as
  // they would of any other removal.
  PlayerManager::Instance().SetMyPlayer(newcomer);
  EXPECT_THAT(Raised(), ElementsAre("removing", "removed"));
  EXPECT_FALSE(rooms.Room);
  EXPECT_FALSE(rooms.UnlockedLineGridRange);
}

}  // namespace
}  // namespace appcore
