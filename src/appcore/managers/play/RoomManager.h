#pragma once

#include "appcore/account/PlayerManager.h"
#include "appcore/shell/Manager.h"
#include "models/data/boards/LineGridRangeManager.h"
#include "serialisation/room/RoomMessages.h"

namespace appcore {

// The room that the player is in. It changes only by the server's notices, which reach the player who acted too.
class RoomManager : public Manager<RoomManager> {
 public:
  using Seat = const Shared<RoomMember>&;

  Shared<models::Room> Room;
  // The board files that the player may choose from; only for one who owned the room when it arrived.
  Shared<LineGridRange> UnlockedLineGridRange;

  Answer<> OnAddRoom, OnRebuildRoom, OnJoinRoom, OnLeaveRoom, OnKickout, OnMakeReady, OnMakeNotReady, OnInvite,
      OnMoveTo, OnRestoreRoom, OnStartFight, OnRejectInvite, OnSelectLineGridFile;
  Notice<> OnNotifyRebuildRoom, OnNotifyBeforeRemoveRoom, OnNotifyAfterRemoveRoom, OnNotifySelectLineGridFile;
  Notice<Seat> OnNotifyJoinRoom, OnNotifyMakeReady, OnNotifyMakeNotReady, OnNotifyMemberInfoChanged;
  // With the seat while it is still taken, then with the user id; both with whether the member was kicked out.
  Notice<Seat, bool> OnNotifyBeforeLeaveRoom;
  Notice<int32_t, bool> OnNotifyAfterLeaveRoom;
  // From, and to.
  Notice<Seat, Seat> OnNotifyMoveTo;
  Notice<const Shared<RoomInviteInfo>&> OnNotifyInvitedBy;
  Notice<const Shared<RoomRejectInviteInfo>&> OnNotifyRejectedInviteBy;

  void Start();

  // Ownership may have passed to the player since the room arrived.
  void RefreshUnlockedLineGridRange();

  // A union or an index of -1 stands for any team or seat.
  int32_t AddRoom(const std::string& schemeName, const std::string& mapName, Shared<RoomOption> option);
  int32_t RebuildRoom(const std::string& schemeName, const std::string& mapName, Shared<RoomOption> option);
  int32_t JoinRoom(int64_t roomId, int32_t unionId, int32_t index);
  int32_t LeaveRoom();
  int32_t Kickout(int32_t userId);
  int32_t MakeReady();
  int32_t MakeNotReady();
  int32_t Invite(int32_t userId, int32_t unionId, int32_t index);
  int32_t MoveTo(int32_t unionId, int32_t index);
  int32_t RestoreRoom();
  int32_t StartFight();
  int32_t RejectInvite(int32_t inviterUserId, int64_t roomId);
  int32_t SelectLineGridFile(const std::string& lineGridFile);

 private:
  void HandleAddRoomRspMsg(const AddRoomRspMsg& answer);
  void HandleJoinRoomRspMsg(const JoinRoomRspMsg& answer);
  void HandleRestoreRoomRspMsg(const RestoreRoomRspMsg& answer);
  void HandleNotifyRebuildRoomMsg(const NotifyRebuildRoomMsg& notice);
  void HandleNotifyJoinRoomMsg(const NotifyJoinRoomMsg& notice);
  void HandleNotifyLeaveRoomMsg(const NotifyLeaveRoomMsg& notice);
  void HandleNotifyMakeRoomMemberReadyMsg(const NotifyMakeRoomMemberReadyMsg& notice);
  void HandleNotifyMakeRoomMemberNotReadyMsg(const NotifyMakeRoomMemberNotReadyMsg& notice);
  void HandleNotifyInvitedByRoomMsg(const NotifyInvitedByRoomMsg& notice);
  void HandleNotifyMoveToRoomMemberMsg(const NotifyMoveToRoomMemberMsg& notice);
  void HandleNotifyRoomMemberInfoChangedMsg(const NotifyRoomMemberInfoChangedMsg& notice);
  void HandleNotifySelectRoomLineGridFileMsg(const NotifySelectRoomLineGridFileMsg& notice);

  // A room belongs to the player who was in it; another account starts without one.
  void MyPlayerChanged(PlayerManager&, const Shared<Player>& player, const Shared<Player>& old);
  void InitRoom(const Shared<models::Room>& room);
  void RemoveRoom();
  void SetState(int32_t userId, RoomMemberState state, const Notice<Seat>& event);
  // Both are empty without a room.
  Shared<RoomMember> SeatOf(int32_t userId) const;
  Shared<RoomMember> SeatAt(int32_t teamIndex, int32_t memberIndex) const;
};

}  // namespace appcore
