/*
 * Declares what a relation between friends puts into its messages, from the request that proposes
 * it to the notice that it was removed. Requests name the friend, and answers and notices name the
 * same kind of id with the resulting state.
 */
#pragma once

#include "models/social/friends/Friend.h"

namespace serialisation {

struct MakeFriendRelationReqMsg {
  int32_t FriendId{};
  FriendRelation Relation{};
};
struct MakeFriendRelationRspMsg {
  int32_t ErrorCode{};
  int32_t FriendId{};
  FriendRelation Relation{};
  FriendRelationState RelationState{};
};
struct NotifyMakeFriendRelationByMsg {
  int32_t FriendId{};
  FriendRelation Relation{};
  FriendRelationState RelationState{};
};

// Carries no relation, unlike the request that makes one; the answer tells which relation it was.
struct AcceptFriendRelationReqMsg {
  int32_t FriendId{};
};
struct AcceptFriendRelationRspMsg {
  int32_t ErrorCode{};
  int32_t FriendId{};
  FriendRelation Relation{};
  FriendRelationState RelationState{};
};
struct NotifyAcceptedFriendRelationByMsg {
  int32_t FriendId{};
  FriendRelation Relation{};
  FriendRelationState RelationState{};
};

struct RejectFriendRelationReqMsg {
  int32_t FriendId{};
};
// Gives the state alone, without the relation, as the answer to a removal does.
struct RejectFriendRelationRspMsg {
  int32_t ErrorCode{};
  int32_t FriendId{};
  FriendRelationState RelationState{};
};
struct NotifyRejectedFriendRelationByMsg {
  int32_t FriendId{};
  FriendRelationState RelationState{};
};

struct RemoveFriendRelationReqMsg {
  int32_t FriendId{};
};
struct RemoveFriendRelationRspMsg {
  int32_t ErrorCode{};
  int32_t FriendId{};
  FriendRelationState RelationState{};
};
struct NotifyRemovedFriendRelationByMsg {
  int32_t FriendId{};
  FriendRelationState RelationState{};
};

struct NotifyFriendIntimacyChangedMsg {
  int32_t FriendId{};
  int32_t Intimacy{};  // the new total
};

}  // namespace serialisation
