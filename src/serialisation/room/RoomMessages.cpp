/*
 * Numbers the room exchanges, from making and joining a room to starting its fight. Many actions
 * have three messages: a request, a response with an error code, and a notice that carries the
 * change. The numbers do not strictly follow that grouping: the leave notice 1088 comes before the
 * kick request 1089, and the rejection notice is 1180 while its pair is 1170 and 1171.
 */
#include "serialisation/room/RoomMessages.h"

#include "common/records/Describe.h"
#include "models/account/PlayerInfo.h"

namespace serialisation {

MESSAGE(1078, AddRoomReqMsg, SchemeName, MapName, Option);
MESSAGE(1079, AddRoomRspMsg, ErrorCode, Room);

MESSAGE(1080, RebuildRoomReqMsg, SchemeName, MapName, Option);
MESSAGE(1081, RebuildRoomRspMsg, ErrorCode);
// The rebuilt room is carried here and not in the response, which has an error code alone.
MESSAGE(1082, NotifyRebuildRoomMsg, Room);

MESSAGE(1083, JoinRoomReqMsg, RoomId, Union, Index);
MESSAGE(1084, JoinRoomRspMsg, ErrorCode, Room);
MESSAGE(1085, NotifyJoinRoomMsg, TeamIndex, MemberIndex, UserId, Info, IsOwner, State);

MESSAGE(1086, LeaveRoomReqMsg);
MESSAGE(1087, LeaveRoomRspMsg, ErrorCode);
MESSAGE(1089, KickoutRoomMemberReqMsg, KickedoutUserId);
MESSAGE(1090, KickoutRoomMemberRspMsg, ErrorCode);
// One notice covers both leaving and being kicked out, and Kickedout tells them apart.
MESSAGE(1088, NotifyLeaveRoomMsg, UserId, OwnerUserId, Kickedout);

MESSAGE(1091, MakeRoomMemberReadyReqMsg);
MESSAGE(1092, MakeRoomMemberReadyRspMsg, ErrorCode);
MESSAGE(1093, NotifyMakeRoomMemberReadyMsg, UserId);

MESSAGE(1094, MakeRoomMemberNotReadyReqMsg);
MESSAGE(1095, MakeRoomMemberNotReadyRspMsg, ErrorCode);
MESSAGE(1096, NotifyMakeRoomMemberNotReadyMsg, UserId);

MESSAGE(1097, InviteRoomReqMsg, InvitedUserId, Union, Index);
MESSAGE(1098, InviteRoomRspMsg, ErrorCode);
MESSAGE(1099, NotifyInvitedByRoomMsg, Info);

MESSAGE(1170, RejectInviteRoomReqMsg, RejectedUserId, RoomId);
MESSAGE(1171, RejectInviteRoomRspMsg, ErrorCode);
MESSAGE(1180, NotifyRejectedInviteByRoomMsg, Info);

MESSAGE(1100, MoveToRoomMemberReqMsg, Union, Index);
MESSAGE(1101, MoveToRoomMemberRspMsg, ErrorCode);
// There is no user id in this notice, so a receiver has to find the member who moved by the From
// position.
MESSAGE(1102, NotifyMoveToRoomMemberMsg, FromTeamIndex, FromMemberIndex, ToTeamIndex, ToMemberIndex);

MESSAGE(1103, NotifyRoomMemberInfoChangedMsg, UserId, Info);

MESSAGE(1104, RestoreRoomReqMsg);
MESSAGE(1105, RestoreRoomRspMsg, ErrorCode, Room);

MESSAGE(1106, StartRoomFightReqMsg);
MESSAGE(1107, StartRoomFightRspMsg, ErrorCode);

MESSAGE(1244, SelectRoomLineGridFileReqMsg, LineGridFile);
MESSAGE(1245, SelectRoomLineGridFileRspMsg, ErrorCode);
MESSAGE(1246, NotifySelectRoomLineGridFileMsg, LineGridFile);

}  // namespace serialisation
