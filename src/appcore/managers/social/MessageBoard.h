#pragma once

#include "appcore/shell/Manager.h"
#include "serialisation/social/MessageBoardMessages.h"

namespace appcore {

// The messages that players leave for each other: the player's own board, and the other one that was asked for last.
// Both are fetched page by page, and forgotten when the connection ends.
class MessageBoard : public Manager<MessageBoard> {
 public:
  using Items = List<Shared<MessageBoardItem>>;

  // The pinned item first, then the newest.
  Items ReceivedItems, OtherReceivedItems;

  Answer<> OnSend, OnReadLatestReceivedItems, OnClearReceivedItems;
  Answer<int32_t> OnGetLatestReceivedItems;     // with the count of unread items; 0 unless a new one came
  Answer<int32_t> OnGetMoreReceivedItems;       // with the count of new items
  Answer<int32_t> OnGetMoreOtherReceivedItems;  // with the size of the page
  Answer<int64_t> OnRemoveReceivedItem, OnMakeTop;
  Answer<int32_t, int64_t> OnLike;  // with the board's owner and the item's id

  void Start();
  void Stop();

  // Illegal words are masked. The completion may come before the call returns.
  void Send(int32_t receiverId, const std::string& text, TextSent completed = {});
  int32_t GetMoreOtherReceivedItems(int32_t userId);
  int32_t Like(int32_t targetId, int64_t itemId) { return SendRequest(MessageBoardLikeReqMsg{targetId, itemId}); }

  int32_t GetLatestReceivedItems();
  int32_t GetMoreReceivedItems();
  int32_t ReadLatestReceivedItems();
  int32_t RemoveReceivedItem(int64_t itemId) { return SendRequest(MessageBoardRemoveReceivedItemReqMsg{itemId}); }
  int32_t ClearReceivedItems() { return SendRequest(MessageBoardClearReceivedItemsReqMsg{}); }
  int32_t MakeTop(int64_t itemId) { return SendRequest(MessageBoardMakeTopReqMsg{itemId}); }

 private:
  void Forget();
  void ForgetOtherBoard();

  void HandleLatestItems(const MessageBoardGetLatestReceivedItemsRspMsg& answer);
  void HandleMoreItems(const MessageBoardGetMoreReceivedItemsRspMsg& answer);
  void HandleMoreOtherItems(const MessageBoardGetMoreOtherReceivedItemsRspMsg& answer);
  void HandleRemove(const MessageBoardRemoveReceivedItemRspMsg& answer);
  void HandleClear(const MessageBoardClearReceivedItemsRspMsg& answer);
  void HandleLike(const MessageBoardLikeRspMsg& answer);
  void HandleMakeTop(const MessageBoardMakeTopRspMsg& answer);

  int32_t m_otherUserId = 0;
};

}  // namespace appcore
