/*
 * Numbers the friend list, its changes and the lookups. Adding, removing, accepting and rejecting
 * one friend have a request, a response and a notice whose name ends in `ByMsg`, while a changed
 * remark has no notice.
 */
#include "serialisation/social/FriendMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1116, NotifyInitFriendsMsg, Friends);

MESSAGE(1117, AddFriendReqMsg, FriendId);
MESSAGE(1118, AddFriendRspMsg, ErrorCode, Friend);
MESSAGE(1119, NotifyFriendAddedByMsg, ErrorCode, Friend);

MESSAGE(1156, BatchAddFriendReqMsg, FriendIds);
// Far from its request at 1156, unlike the other pairs here, which are consecutive.
MESSAGE(1243, BatchAddFriendRspMsg, ErrorCode, Friends);

MESSAGE(1120, RemoveFriendReqMsg, FriendId);
MESSAGE(1121, RemoveFriendRspMsg, ErrorCode, FriendId);
// The one `ByMsg` notice without an ErrorCode.
MESSAGE(1122, NotifyFriendRemovedByMsg, FriendId);

MESSAGE(1123, AcceptAddFriendReqMsg, FriendId);
MESSAGE(1124, AcceptAddFriendRspMsg, ErrorCode, FriendId);
MESSAGE(1125, NotifyAddFriendAcceptedByMsg, ErrorCode, FriendId);

MESSAGE(1126, RejectAddFriendReqMsg, FriendId, IsQuiet);
MESSAGE(1127, RejectAddFriendRspMsg, ErrorCode, FriendId, IsQuiet);
MESSAGE(1128, NotifyAddFriendRejectedByMsg, ErrorCode, FriendId, IsQuiet);

MESSAGE(1129, ModifyFriendRemarkReqMsg, FriendId, Remark);
MESSAGE(1130, ModifyFriendRemarkRspMsg, ErrorCode, FriendId, Remark);

MESSAGE(1131, SearchFriendsReqMsg, Condition);
MESSAGE(1132, SearchFriendsRspMsg, ErrorCode, Results);

MESSAGE(1133, TrackFriendReqMsg, FriendId);
MESSAGE(1134, TrackFriendRspMsg, ErrorCode, FriendId, RoomId);

MESSAGE(1147, NotifyFriendInfoChangedMsg, FriendId, Info);
MESSAGE(1352, NotifyFriendOnlineHintMsg, FriendId);

}  // namespace serialisation
