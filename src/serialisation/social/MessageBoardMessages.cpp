/*
 * Numbers the message board's requests and answers: sending, paging through received items,
 * marking them read, removing, clearing, liking and pinning. The numbers have gaps, even within
 * the first pair, which is 1221 and 1223, so none can be worked out from its neighbour.
 */
#include "serialisation/social/MessageBoardMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1221, MessageBoardSendReqMsg, ReceiverId, Content);
MESSAGE(1223, MessageBoardSendRspMsg, ErrorCode);

MESSAGE(1226, MessageBoardGetLatestReceivedItemsReqMsg, IsEmpty, TopItemId);
// Of the three answers that bring items, this one alone brings the read mark too.
MESSAGE(1227, MessageBoardGetLatestReceivedItemsRspMsg, ErrorCode, Items, ReadItemId);

MESSAGE(1230, MessageBoardGetMoreReceivedItemsReqMsg, ItemId);
MESSAGE(1231, MessageBoardGetMoreReceivedItemsRspMsg, ErrorCode, Items);

MESSAGE(1234, MessageBoardReadLatestReceivedItemsReqMsg, ItemId);
MESSAGE(1235, MessageBoardReadLatestReceivedItemsRspMsg, ErrorCode);

MESSAGE(1236, MessageBoardRemoveReceivedItemReqMsg, ItemId);
MESSAGE(1237, MessageBoardRemoveReceivedItemRspMsg, ErrorCode, ItemId);

// Lists no members, as its struct is empty.
MESSAGE(1240, MessageBoardClearReceivedItemsReqMsg);
MESSAGE(1241, MessageBoardClearReceivedItemsRspMsg, ErrorCode);

MESSAGE(1249, MessageBoardGetMoreOtherReceivedItemsReqMsg, UserId, ItemId);
// Repeats the user's id, which tells the page of one board from that of another.
MESSAGE(1250, MessageBoardGetMoreOtherReceivedItemsRspMsg, ErrorCode, UserId, Items);

MESSAGE(1270, MessageBoardLikeReqMsg, TargetId, ItemId);
MESSAGE(1271, MessageBoardLikeRspMsg, ErrorCode, TargetId, ItemId);

MESSAGE(1272, MessageBoardMakeTopReqMsg, ItemId);
MESSAGE(1273, MessageBoardMakeTopRspMsg, ErrorCode, ItemId);

}  // namespace serialisation
