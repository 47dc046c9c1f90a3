/*
 * Defines the friend list and the messages that keep it current. The full list comes in one
 * notice, and later messages concern a single friend or, for a batch add, several. Additions
 * answer with Friend records, while removing, accepting and rejecting name just the FriendId, so
 * the receiver has to look up the entry it already holds.
 */
#pragma once

#include "models/account/PlayerInfo.h"
#include "models/social/friends/Friend.h"

namespace serialisation {

// The whole list, in all states.
struct NotifyInitFriendsMsg {
  List<Shared<Friend>> Friends;
};

struct AddFriendReqMsg {
  int32_t FriendId{};
};
struct AddFriendRspMsg {
  int32_t ErrorCode{};
  // Qualified because a plain `Friend` would clash with the member of that name.
  Shared<models::Friend> Friend;
};
struct NotifyFriendAddedByMsg {
  int32_t ErrorCode{};
  Shared<models::Friend> Friend;
};

struct BatchAddFriendReqMsg {
  List<int32_t> FriendIds;
};
struct BatchAddFriendRspMsg {
  // One code for the whole batch; there is no code per id.
  int32_t ErrorCode{};
  List<Shared<Friend>> Friends;
};

struct RemoveFriendReqMsg {
  int32_t FriendId{};
};
struct RemoveFriendRspMsg {
  int32_t ErrorCode{};
  int32_t FriendId{};
};
struct NotifyFriendRemovedByMsg {
  int32_t FriendId{};
};

struct AcceptAddFriendReqMsg {
  int32_t FriendId{};
};
struct AcceptAddFriendRspMsg {
  int32_t ErrorCode{};
  int32_t FriendId{};
};
struct NotifyAddFriendAcceptedByMsg {
  int32_t ErrorCode{};
  int32_t FriendId{};
};

struct RejectAddFriendReqMsg {
  int32_t FriendId{};
  // The response and the notice have this flag too, so both can tell a quiet rejection from an
  // ordinary one.
  bool IsQuiet{};
};
struct RejectAddFriendRspMsg {
  int32_t ErrorCode{};
  int32_t FriendId{};
  bool IsQuiet{};
};
struct NotifyAddFriendRejectedByMsg {
  int32_t ErrorCode{};
  int32_t FriendId{};
  bool IsQuiet{};
};

struct ModifyFriendRemarkReqMsg {
  int32_t FriendId{};
  String Remark;
};
struct ModifyFriendRemarkRspMsg {
  int32_t ErrorCode{};
  int32_t FriendId{};
  String Remark;
};

struct SearchFriendsReqMsg {
  String Condition;
};
struct SearchFriendsRspMsg {
  int32_t ErrorCode{};
  // Holds PlayerInfo and not Friend, so a search result brings no friend record with it.
  List<Shared<PlayerInfo>> Results;
};

// Asks which room the friend is in.
struct TrackFriendReqMsg {
  int32_t FriendId{};
};
struct TrackFriendRspMsg {
  int32_t ErrorCode{};
  int32_t FriendId{};
  // Has the same 64-bit type as the RoomId of JoinRoomReqMsg, so it can be passed on to a join
  // without narrowing. It is 0 until set.
  int64_t RoomId{};
};

struct NotifyFriendInfoChangedMsg {
  int32_t FriendId{};
  Shared<PlayerInfo> Info;
};
struct NotifyFriendOnlineHintMsg {
  int32_t FriendId{};
};

}  // namespace serialisation
