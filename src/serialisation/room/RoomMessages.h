/*
 * Defines the messages that build a room and keep its members' view of it up to date. Creating,
 * joining and restoring answer with the whole room, and notices then describe single changes by
 * seat position or user id. Actions such as leaving, getting ready or starting the fight carry no
 * room id, so the room has to be known from the sender.
 */
#pragma once

#include "models/play/Room.h"

namespace serialisation {

// Requests name a team by its union, where -1 means any team or seat. Notices name teams and seats by position.

struct AddRoomReqMsg {
  String SchemeName;
  String MapName;
  Shared<RoomOption> Option;
};
struct AddRoomRspMsg {
  int32_t ErrorCode{};
  // The member is also called Room, so the type needs `models::` to keep the name from changing
  // its meaning within the struct.
  Shared<models::Room> Room;
};

struct RebuildRoomReqMsg {
  String SchemeName;
  String MapName;
  Shared<RoomOption> Option;
};
struct RebuildRoomRspMsg {
  int32_t ErrorCode{};
};
struct NotifyRebuildRoomMsg {
  Shared<models::Room> Room;
};

struct JoinRoomReqMsg {
  int64_t RoomId{};
  // Starts at 0 and not at -1, so a request for any team has to set it. The same holds for Index
  // and any seat.
  int32_t Union{};
  int32_t Index{};
};
struct JoinRoomRspMsg {
  int32_t ErrorCode{};
  Shared<models::Room> Room;
};
struct NotifyJoinRoomMsg {
  int32_t TeamIndex{};
  int32_t MemberIndex{};
  int32_t UserId{};
  Shared<PlayerInfo> Info;
  bool IsOwner{};
  RoomMemberState State{};
};

struct LeaveRoomReqMsg {};
struct LeaveRoomRspMsg {
  int32_t ErrorCode{};
};
struct KickoutRoomMemberReqMsg {
  int32_t KickedoutUserId{};
};
struct KickoutRoomMemberRspMsg {
  int32_t ErrorCode{};
};
struct NotifyLeaveRoomMsg {
  int32_t UserId{};
  int32_t OwnerUserId{};  // the owner from now on, or 0
  bool Kickedout{};
};

struct MakeRoomMemberReadyReqMsg {};
struct MakeRoomMemberReadyRspMsg {
  int32_t ErrorCode{};
};
struct NotifyMakeRoomMemberReadyMsg {
  int32_t UserId{};
};

// Readiness is withdrawn by a request of its own, not by a flag on the ready request.
struct MakeRoomMemberNotReadyReqMsg {};
struct MakeRoomMemberNotReadyRspMsg {
  int32_t ErrorCode{};
};
struct NotifyMakeRoomMemberNotReadyMsg {
  int32_t UserId{};
};

struct InviteRoomReqMsg {
  int32_t InvitedUserId{};
  // As in a join, 0 is the starting value, and -1 has to be set to leave the team open.
  int32_t Union{};
  int32_t Index{};
};
struct InviteRoomRspMsg {
  int32_t ErrorCode{};
};
struct NotifyInvitedByRoomMsg {
  Shared<RoomInviteInfo> Info;
};

struct RejectInviteRoomReqMsg {
  int32_t RejectedUserId{};  // who invited
  int64_t RoomId{};
};
struct RejectInviteRoomRspMsg {
  int32_t ErrorCode{};
};
struct NotifyRejectedInviteByRoomMsg {
  Shared<RoomRejectInviteInfo> Info;
};

struct MoveToRoomMemberReqMsg {
  int32_t Union{};
  int32_t Index{};
};
struct MoveToRoomMemberRspMsg {
  int32_t ErrorCode{};
};
struct NotifyMoveToRoomMemberMsg {
  // Both ends of the move are positions, so the Union of the request cannot be compared with
  // ToTeamIndex directly.
  int32_t FromTeamIndex{};
  int32_t FromMemberIndex{};
  int32_t ToTeamIndex{};
  int32_t ToMemberIndex{};
};

struct NotifyRoomMemberInfoChangedMsg {
  int32_t UserId{};
  Shared<PlayerInfo> Info;
};

struct RestoreRoomReqMsg {};
struct RestoreRoomRspMsg {
  int32_t ErrorCode{};
  Shared<models::Room> Room;
};

struct StartRoomFightReqMsg {};
struct StartRoomFightRspMsg {
  int32_t ErrorCode{};
};

struct SelectRoomLineGridFileReqMsg {
  String LineGridFile;  // "" for a random board
};
struct SelectRoomLineGridFileRspMsg {
  int32_t ErrorCode{};
};
struct NotifySelectRoomLineGridFileMsg {
  String LineGridFile;
};

}  // namespace serialisation
