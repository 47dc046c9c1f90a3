/*
 * Keeps two lists of board items in step with the server's answers. Requests take the item ids
 * they page by from these lists, and the handlers merge, remove or change items before they raise
 * the event, so listeners find the lists up to date. `m_otherUserId` says whose items
 * `OtherReceivedItems` holds, with 0 for nobody, and both are reset together. Disconnecting and
 * stopping empty everything.
 */
#include "appcore/managers/social/MessageBoard.h"

namespace appcore {

namespace {

using Items = MessageBoard::Items;

// Null when the id is not held. The search reads through every pointer, so the lists must hold no
// null; `Merge` keeps them out.
Shared<MessageBoardItem> Find(const Items& items, int64_t id) {
  const auto found = std::ranges::find(items, id, &MessageBoardItem::Id);
  return found == items.end() ? nullptr : *found;
}

// 0 when there is no such item.
template <class Iterator>
int64_t FirstId(Iterator first, Iterator last, bool isTop) {
  const auto found = std::find_if(first, last, [&](const auto& item) { return item->IsTop == isTop; });
  return found == last ? 0 : (*found)->Id;
}

// The pinned item stands outside the order of the pages.
int64_t NewestId(const Items& items) { return FirstId(items.begin(), items.end(), false); }
// Searches from the end, which gives the lowest id only because the lists are kept sorted. With a
// pinned 5 followed by 9, 8 and 7, the newest is 9, the oldest 7 and the pinned 5.
int64_t OldestId(const Items& items) { return FirstId(items.rbegin(), items.rend(), false); }
int64_t PinnedId(const Items& items) { return FirstId(items.begin(), items.end(), true); }

void Sort(Items& items) {
  // True sorts above false, so the pinned item leads and the rest follow by falling id: 3, 9 and a
  // pinned 5 become 5, 9, 3.
  std::ranges::stable_sort(items, std::greater(), [](const auto& item) { return std::pair(item->IsTop, item->Id); });
}

// Returns how many were new.
int32_t Merge(Items& items, const Items& page) {
  const int32_t before = items.Count();
  for (const auto& item : page) {
    // Pages may overlap what is held: an item already here stays as it is, and the page's copy is
    // dropped. Holding 9 and 8, a page of 8 and 7 gives 9, 8, 7 and returns 1.
    if (item && !Find(items, item->Id)) items.push_back(item);
  }
  Sort(items);
  return items.Count() - before;
}

}  // namespace

void MessageBoard::Start() {
  Follow(NetClientServiceManager::Instance().OnDisconnected, &MessageBoard::Forget);
  Relay<MessageBoardSendRspMsg>(OnSend);
  Relay<MessageBoardReadLatestReceivedItemsRspMsg>(OnReadLatestReceivedItems);
  Handle(&MessageBoard::HandleLatestItems);
  Handle(&MessageBoard::HandleMoreItems);
  Handle(&MessageBoard::HandleMoreOtherItems);
  Handle(&MessageBoard::HandleRemove);
  Handle(&MessageBoard::HandleClear);
  Handle(&MessageBoard::HandleLike);
  Handle(&MessageBoard::HandleMakeTop);
}

void MessageBoard::Stop() {
  // This `Stop` hides the one of the base class, which therefore has to be called by name.
  Manager::Stop();
  Forget();
}

void MessageBoard::Forget() {
  ReceivedItems.clear();
  ForgetOtherBoard();
}

void MessageBoard::ForgetOtherBoard() {
  OtherReceivedItems.clear();
  m_otherUserId = 0;
}

void MessageBoard::Send(int32_t receiverId, const std::string& text, TextSent completed) {
  const auto send = [this, receiverId](const std::string& masked) {
    const int32_t code = SendRequest(MessageBoardSendReqMsg{receiverId, masked});
    // Done without waiting for the answer, and whoever the receiver is.
    if (code == EC::Success) ForgetOtherBoard();  // so that it is read afresh, with the new message on top
    return code;
  };
  TextFilter::SendMasked(text, send, std::move(completed));
}

int32_t MessageBoard::GetMoreOtherReceivedItems(int32_t userId) {
  // A held board is continued below its oldest item, any other is read from the start. With items
  // 30 to 21 of user 7 held, asking for 7 sends 21, and asking for 8 sends 0.
  const bool isHeld = userId == m_otherUserId;
  const int32_t code =
      SendRequest(MessageBoardGetMoreOtherReceivedItemsReqMsg{userId, isHeld ? OldestId(OtherReceivedItems) : 0});
  // Only after the request was built from the old list. If sending fails, the held board stays as
  // it was.
  if (code == EC::Success && !isHeld) ForgetOtherBoard();
  return code;
}

int32_t MessageBoard::GetLatestReceivedItems() {
  // No newest id is sent, so items that are already held may come again; `Merge` drops them.
  return SendRequest(MessageBoardGetLatestReceivedItemsReqMsg{ReceivedItems.empty(), PinnedId(ReceivedItems)});
}

int32_t MessageBoard::GetMoreReceivedItems() {
  return SendRequest(MessageBoardGetMoreReceivedItemsReqMsg{OldestId(ReceivedItems)});
}

int32_t MessageBoard::ReadLatestReceivedItems() {
  // There is no id to send, so the success is reported through the same event that a server answer
  // would use.
  if (ReceivedItems.empty()) return AnswerLater(OnReadLatestReceivedItems, EC::Success);
  return SendRequest(MessageBoardReadLatestReceivedItemsReqMsg{NewestId(ReceivedItems)});
}

void MessageBoard::HandleLatestItems(const MessageBoardGetLatestReceivedItemsRspMsg& answer) {
  const bool grew = answer.ErrorCode == EC::Success && Merge(ReceivedItems, answer.Items) > 0;
  // Counts over the whole list, not just the new page. Holding 12, 11, 10 and 9 with a
  // `ReadItemId` of 10 gives 2, but 0 is reported if the page brought nothing new.
  const auto unread =
      std::ranges::count_if(ReceivedItems, [&](const auto& item) { return item->Id > answer.ReadItemId; });
  OnGetLatestReceivedItems(*this, answer.ErrorCode, grew ? static_cast<int32_t>(unread) : 0);
}

void MessageBoard::HandleMoreItems(const MessageBoardGetMoreReceivedItemsRspMsg& answer) {
  const int32_t added = answer.ErrorCode == EC::Success ? Merge(ReceivedItems, answer.Items) : 0;
  OnGetMoreReceivedItems(*this, answer.ErrorCode, added);
}

void MessageBoard::HandleMoreOtherItems(const MessageBoardGetMoreOtherReceivedItemsRspMsg& answer) {
  if (answer.ErrorCode == EC::Success) {
    // The user named in the answer decides, not the last request: a page of another user's board
    // replaces the list, a page of the same board extends it.
    if (std::exchange(m_otherUserId, answer.UserId) != answer.UserId) OtherReceivedItems.clear();
    Merge(OtherReceivedItems, answer.Items);
  }
  // Unlike the count for the player's own board, this includes entries that `Merge` left out as
  // duplicates.
  OnGetMoreOtherReceivedItems(*this, answer.ErrorCode, answer.Items.Count());
}

void MessageBoard::HandleRemove(const MessageBoardRemoveReceivedItemRspMsg& answer) {
  // An item that is not held gives null, which matches nothing in the list.
  if (answer.ErrorCode == EC::Success) std::erase(ReceivedItems, Find(ReceivedItems, answer.ItemId));
  OnRemoveReceivedItem(*this, answer.ErrorCode, answer.ItemId);
}

void MessageBoard::HandleClear(const MessageBoardClearReceivedItemsRspMsg& answer) {
  if (answer.ErrorCode == EC::Success) ReceivedItems.clear();
  OnClearReceivedItems(*this, answer.ErrorCode);
}

void MessageBoard::HandleLike(const MessageBoardLikeRspMsg& answer) {
  // The liked item may be on either board, and is null for a list that does not hold it.
  for (const auto& item : {Find(ReceivedItems, answer.ItemId), Find(OtherReceivedItems, answer.ItemId)}) {
    if (!item || answer.ErrorCode != EC::Success) continue;
    item->HasLiked = true;
    ++item->LikeCount;
  }
  OnLike(*this, answer.ErrorCode, answer.TargetId, answer.ItemId);
}

void MessageBoard::HandleMakeTop(const MessageBoardMakeTopRspMsg& answer) {
  if (answer.ErrorCode == EC::Success) {
    // Setting every flag leaves at most one item pinned. The flag is part of the sort order, so
    // the list must be sorted again: a pinned 9, then 8 and 7, becomes 7, 9, 8 when 7 is pinned.
    for (const auto& item : ReceivedItems) item->IsTop = item->Id == answer.ItemId;
    Sort(ReceivedItems);
  }
  OnMakeTop(*this, answer.ErrorCode, answer.ItemId);
}

}  // namespace appcore
