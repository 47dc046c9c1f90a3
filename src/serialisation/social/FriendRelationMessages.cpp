/*
 * Gives the messages about relations between friends their numbers, with the members that each one
 * carries. Making, accepting, rejecting and removing take three numbers apiece: request, answer,
 * then a notice without an error code, so accepting has 1138, 1139 and 1140.
 */
#include "serialisation/social/FriendRelationMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1135, MakeFriendRelationReqMsg, FriendId, Relation);
MESSAGE(1136, MakeFriendRelationRspMsg, ErrorCode, FriendId, Relation, RelationState);
MESSAGE(1137, NotifyMakeFriendRelationByMsg, FriendId, Relation, RelationState);

MESSAGE(1138, AcceptFriendRelationReqMsg, FriendId);
MESSAGE(1139, AcceptFriendRelationRspMsg, ErrorCode, FriendId, Relation, RelationState);
MESSAGE(1140, NotifyAcceptedFriendRelationByMsg, FriendId, Relation, RelationState);

MESSAGE(1141, RejectFriendRelationReqMsg, FriendId);
MESSAGE(1142, RejectFriendRelationRspMsg, ErrorCode, FriendId, RelationState);
MESSAGE(1143, NotifyRejectedFriendRelationByMsg, FriendId, RelationState);

MESSAGE(1144, RemoveFriendRelationReqMsg, FriendId);
MESSAGE(1145, RemoveFriendRelationRspMsg, ErrorCode, FriendId, RelationState);
MESSAGE(1146, NotifyRemovedFriendRelationByMsg, FriendId, RelationState);

// Stands alone, with no request or answer beside it, and its number skips 1147.
MESSAGE(1148, NotifyFriendIntimacyChangedMsg, FriendId, Intimacy);

}  // namespace serialisation
