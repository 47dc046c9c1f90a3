#pragma once

#include "models/social/MessageBoardItem.h"

namespace serialisation {

struct MessageBoardSendReqMsg {
  int32_t ReceiverId{};
  String Content;
};
struct MessageBoardSendRspMsg {
  int32_t ErrorCode{};
};

struct MessageBoardGetLatestReceivedItemsReqMsg {
  bool IsEmpty{};       // the client holds no item of its own board
  int64_t TopItemId{};  // the pinned item that it holds, or 0
};
struct MessageBoardGetLatestReceivedItemsRspMsg {
  int32_t ErrorCode{};
  List<Shared<MessageBoardItem>> Items;
  int64_t ReadItemId{};  // items with a higher id are unread
};

struct MessageBoardGetMoreReceivedItemsReqMsg {
  int64_t ItemId{};  // asks for older items than this; 0 for the first page
};
struct MessageBoardGetMoreReceivedItemsRspMsg {
  int32_t ErrorCode{};
  List<Shared<MessageBoardItem>> Items;
};

struct MessageBoardReadLatestReceivedItemsReqMsg {
  int64_t ItemId{};  // the new read mark
};
struct MessageBoardReadLatestReceivedItemsRspMsg {
  int32_t ErrorCode{};
};

struct MessageBoardRemoveReceivedItemReqMsg {
  int64_t ItemId{};
};
struct MessageBoardRemoveReceivedItemRspMsg {
  int32_t ErrorCode{};
  int64_t ItemId{};
};

struct MessageBoardClearReceivedItemsReqMsg {};
struct MessageBoardClearReceivedItemsRspMsg {
  int32_t ErrorCode{};
};

struct MessageBoardGetMoreOtherReceivedItemsReqMsg {
  int32_t UserId{};
  int64_t ItemId{};  // asks for older items than this; 0 for the first page
};
struct MessageBoardGetMoreOtherReceivedItemsRspMsg {
  int32_t ErrorCode{};
  int32_t UserId{};
  List<Shared<MessageBoardItem>> Items;
};

struct MessageBoardLikeReqMsg {
  int32_t TargetId{};  // the board's owner
  int64_t ItemId{};
};
struct MessageBoardLikeRspMsg {
  int32_t ErrorCode{};
  int32_t TargetId{};
  int64_t ItemId{};
};

struct MessageBoardMakeTopReqMsg {
  int64_t ItemId{};
};
struct MessageBoardMakeTopRspMsg {
  int32_t ErrorCode{};
  int64_t ItemId{};
};

}  // namespace serialisation
