#include "appcore/managers/play/RoomManager.h"

#include "support/appcore/ManagerTest.h"

namespace appcore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Rooms : public support::ManagerTest {
 protected:
  static constexpr int32_t Guest = 10002;

  Rooms()
      : ManagerTest({
            {"LineGridFileDefines.json",
             R"({"A": {"Schemes": ["2V2"]}, "B": {"Schemes": ["Solo"]}, "C": {"Schemes": ["Solo", "2V2"]}})"},
            {"LineGridRanges.json",
             R"([{"Score": 10, "LineGridFiles": ["A", "B"]}, {"Score": 100, "LineGridFiles": ["A", "B", "C"]}])"},
        }) {
    Watch(m_rooms.OnNotifyJoinRoom, "joined");
    Watch(m_rooms.OnNotifyMoveTo, "moved");
    Watch(m_rooms.OnNotifyBeforeLeaveRoom, "leaving");
    Watch(m_rooms.OnNotifyAfterLeaveRoom, "left");
    Watch(m_rooms.OnNotifyBeforeRemoveRoom, "removing");
    Watch(m_rooms.OnNotifyAfterRemoveRoom, "removed");
    Watch(m_rooms.OnRestoreRoom, "restored");
    Enter();
  }

  void Enter(bool asOwner = true) {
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

  RoomManager& m_rooms = Start<RoomManager>();
};

TEST_F(Rooms, TheOwnerChoosesAmongTheUnlockedBoardsOfTheRoomsScheme) {
  EXPECT_FALSE(m_rooms.UnlockedLineGridRange);
  player->MaxScore.Set(10);
  Enter();
  EXPECT_THAT(m_rooms.UnlockedLineGridRange->LineGridFiles, ElementsAre("A"));
  player->VipExpiredTimestamp.Set(INT32_MAX * int64_t{2});
  Enter();
  EXPECT_THAT(m_rooms.UnlockedLineGridRange->LineGridFiles, ElementsAre("A", "C"));
  Enter(false);
  EXPECT_FALSE(m_rooms.UnlockedLineGridRange);
}

TEST_F(Rooms, SeatsFollowTheNoticesAndBadPositionsAreIgnored) {
  GuestJoins(2, 0);
  GuestJoins(0, -1);
  server.Deliver(NotifyMoveToRoomMemberMsg{0, 0, 1, 2});
  EXPECT_THAT(Raised(), IsEmpty());
  EXPECT_EQ(log.Warnings().size(), 3u);

  GuestJoins(0, 1);
  server.Deliver(NotifyMakeRoomMemberReadyMsg{Guest});
  server.Deliver(NotifyMoveToRoomMemberMsg{0, 1, 1, 0});
  EXPECT_THAT(Raised(), ElementsAre("joined", "moved"));
  EXPECT_EQ(m_rooms.Room->GetMemberByUserId(Guest), m_rooms.Room->Seats()[2]);
  EXPECT_EQ(m_rooms.Room->JoinedMemberCount(), 2);
  EXPECT_TRUE(m_rooms.Room->IsReady());
}

TEST_F(Rooms, AnothersLeavingMayPassOnTheRoomAndOnesOwnEndsIt) {
  Enter(false);
  GuestJoins(1, 0);
  server.Deliver(NotifyLeaveRoomMsg{Guest, Me, false});
  EXPECT_EQ(m_rooms.Room->Owner()->UserId, Me);
  GuestJoins(1, 0);
  Raised();
  server.Deliver(NotifyLeaveRoomMsg{Me, Guest, true});
  EXPECT_THAT(Raised(), ElementsAre("leaving True", "left 10001 True", "removing", "removed"));
  EXPECT_FALSE(m_rooms.Room);
  GuestJoins(1, 1);
  EXPECT_THAT(Raised(), IsEmpty());
}

TEST_F(Rooms, ARoomThatCannotBeRestoredIsRemovedOnce) {
  server.Drop();
  EXPECT_EQ(m_rooms.RestoreRoom(), EC::SendMsgFail);
  server.Reconnect();
  EXPECT_EQ(m_rooms.RestoreRoom(), EC::Success);
  server.Deliver(RestoreRoomRspMsg{EC::NotFoundRoom, nullptr});
  server.Deliver(RestoreRoomRspMsg{EC::NotFoundRoom, nullptr});
  EXPECT_THAT(Raised(), ElementsAre("removing", "removed", "restored 302", "restored 302"));
  EXPECT_FALSE(m_rooms.Room);
}

TEST_F(Rooms, AReconnectionKeepsTheRoomAndAnotherAccountStartsWithout) {
  SignIn();
  EXPECT_TRUE(m_rooms.Room);
  const auto newcomer = New<Player>();
  newcomer->UserId.Set(Me + 1);
  PlayerManager::Instance().SetMyPlayer(newcomer);
  EXPECT_THAT(Raised(), ElementsAre("removing", "removed"));
  EXPECT_FALSE(m_rooms.Room);
  EXPECT_FALSE(m_rooms.UnlockedLineGridRange);
}

}  // namespace
}  // namespace appcore
