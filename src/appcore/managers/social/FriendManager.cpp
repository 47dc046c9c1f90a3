#include "appcore/managers/social/FriendManager.h"

#include "appcore/managers/social/PlayerController.h"
#include "serialisation/room/RoomMessages.h"

namespace appcore {

namespace {

template <class Change>
auto OnSuccess(Change change) {
  return [change](Friend& entry, const auto& answer) {
    if (answer.ErrorCode == EC::Success) change(entry, answer);
  };
}

}  // namespace

template <class Message, class... Args, class Change, class... Parts>
void FriendManager::Apply(Event<FriendManager&, Args...>& event, Change change, Parts... parts) {
  Handle<Message>([this, &event, change, parts...](const Message& message) {
    const Shared<Friend> entry = GetFriendByUserId(message.FriendId);
    if (entry) change(*entry, message);
    // Some notices carry an error code too, which means nothing. A notice about a stranger is ignored; an answer about
    // an entry that has meanwhile gone is raised all the same, with no entry, as its request waits for it.
    if constexpr (std::is_invocable_v<decltype(event), FriendManager&, Entry, decltype(message.*parts)...>) {
      if (entry) event(*this, entry, message.*parts...);
    } else {
      event(*this, message.ErrorCode, entry, message.*parts...);
    }
  });
}

void FriendManager::Start() {
  Handle(&FriendManager::HandleNotifyInitFriendsRspMsg);
  Handle(&FriendManager::HandleAddFriendRspMsg);
  Handle(&FriendManager::HandleBatchAddFriendRspMsg);
  Handle(&FriendManager::HandleNotifyFriendAddedByMsg);
  Handle(&FriendManager::HandleSearchFriendsRspMsg);
  Handle(&FriendManager::HandleTrackFriendRspMsg);
  ListenForEntries();
  ListenForRelations();
}

void FriendManager::ListenForEntries() {
  const auto remove = [this](Friend& entry, const auto&) { Friends.erase(entry.FriendId()); };
  const auto accept = [](Friend& entry, const auto&) { entry.State.Set(FriendState::Normal); };
  const auto takeRemark = [](Friend& entry, const auto& message) { entry.Remark.Set(message.Remark); };
  const auto takeInfo = [](Friend& entry, const auto& message) { entry.Info.Set(message.Info); };
  const auto takeIntimacy = [](Friend& entry, const auto& message) { entry.Intimacy.Set(message.Intimacy); };

  Apply<RemoveFriendRspMsg>(OnRemoveFriend, OnSuccess(remove));
  Apply<NotifyFriendRemovedByMsg>(OnNotifyFriendRemovedBy, remove);
  Apply<AcceptAddFriendRspMsg>(OnAcceptAddFriend, OnSuccess(accept));
  Apply<NotifyAddFriendAcceptedByMsg>(OnNotifyAddFriendAcceptedBy, accept);
  Apply<RejectAddFriendRspMsg>(OnRejectAddFriend, OnSuccess(remove), &RejectAddFriendRspMsg::IsQuiet);
  Apply<NotifyAddFriendRejectedByMsg>(OnNotifyAddFriendRejectedBy, remove, &NotifyAddFriendRejectedByMsg::IsQuiet);
  Apply<ModifyFriendRemarkRspMsg>(OnModifyFriendRemark, OnSuccess(takeRemark));
  Apply<NotifyFriendInfoChangedMsg>(OnNotifyFriendInfoChanged, takeInfo);
  Apply<NotifyFriendIntimacyChangedMsg>(OnNotifyFriendIntimacyChanged, takeIntimacy);
  Apply<NotifyFriendOnlineHintMsg>(OnNotifyFriendOnlineHint, [](Friend&, const auto&) {});
}

// Apart from a refused offer, an answer gives the state in force whatever its code.
void FriendManager::ListenForRelations() {
  const auto takeState = [](Friend& entry, const auto& message) { entry.RelationState.Set(message.RelationState); };
  const auto takeRelation = [](Friend& entry, const auto& message) {
    entry.Relation.Set(message.Relation);
    entry.RelationState.Set(message.RelationState);
  };

  Apply<MakeFriendRelationRspMsg>(OnMakeFriendRelation, OnSuccess(takeRelation));
  Apply<NotifyMakeFriendRelationByMsg>(OnNotifyMakeFriendRelationBy, takeRelation);
  Apply<AcceptFriendRelationRspMsg>(OnAcceptFriendRelation, takeRelation);
  Apply<NotifyAcceptedFriendRelationByMsg>(OnNotifyAcceptedFriendRelationBy, takeRelation);
  Apply<RejectFriendRelationRspMsg>(OnRejectFriendRelation, takeState);
  Apply<NotifyRejectedFriendRelationByMsg>(OnNotifyRejectedFriendRelationBy, takeState);
  Apply<RemoveFriendRelationRspMsg>(OnRemoveFriendRelation, takeState);
  Apply<NotifyRemovedFriendRelationByMsg>(OnNotifyRemovedFriendRelationBy, takeState);
}

void FriendManager::Stop() {
  Manager::Stop();
  Friends.clear();
}

Shared<Friend> FriendManager::GetFriendByState(FriendState state) const {
  const auto found = std::ranges::find_if(Friends, [&](const auto& entry) { return entry.second->State() == state; });
  return found == Friends.end() ? nullptr : found->second;
}

int32_t FriendManager::GetFriendCountByState(FriendState state) const {
  return static_cast<int32_t>(
      std::ranges::count_if(Friends, [&](const auto& entry) { return entry.second->State() == state; }));
}

int32_t FriendManager::BatchAddFriendByRecommendPlayerInfos() {
  std::vector<int32_t> ids;
  for (const auto& recommended : PlayerController::Instance().RecommendPlayerInfos) ids.push_back(recommended->UserId);
  return ids.empty() ? EC::InvalidOperation : BatchAddFriend(std::move(ids));
}

void FriendManager::Put(const Shared<Friend>& entry) {
  if (entry) Friends[entry->FriendId()] = entry;
}

void FriendManager::HandleNotifyInitFriendsRspMsg(const NotifyInitFriendsMsg& notice) {
  Friends.clear();
  for (const auto& entry : notice.Friends) Put(entry);
  OnNotifyInitFriends(*this);
}

void FriendManager::HandleAddFriendRspMsg(const AddFriendRspMsg& answer) {
  if (answer.ErrorCode == EC::Success) Put(answer.Friend);
  OnAddFriend(*this, answer.ErrorCode, answer.Friend);
}

void FriendManager::HandleBatchAddFriendRspMsg(const BatchAddFriendRspMsg& answer) {
  if (answer.ErrorCode == EC::Success) {
    for (const auto& entry : answer.Friends) Put(entry);
  }
  OnBatchAddFriend(*this, answer.ErrorCode, answer.Friends);
}

void FriendManager::HandleNotifyFriendAddedByMsg(const NotifyFriendAddedByMsg& notice) {
  if (!notice.Friend) return;
  Put(notice.Friend);
  OnNotifyFriendAddedBy(*this, notice.Friend);
}

void FriendManager::HandleSearchFriendsRspMsg(const SearchFriendsRspMsg& answer) {
  if (answer.ErrorCode == EC::Success) SearchResults = answer.Results;
  OnSearchFriends(*this, answer.ErrorCode);
}

void FriendManager::HandleTrackFriendRspMsg(const TrackFriendRspMsg& answer) {
  constexpr int32_t Any = -1;
  // A friend who has gone meanwhile leaves no entry: the answer is raised all the same, and the room joined as asked.
  const Shared<Friend> entry = GetFriendByUserId(answer.FriendId);
  const bool found = answer.ErrorCode == EC::Success;
  // The room's own manager takes the answer to the joining, as it does when a screen joins.
  OnTrackFriend(*this, found ? SendRequest(JoinRoomReqMsg{answer.RoomId, Any, Any}) : answer.ErrorCode, entry);
}

}  // namespace appcore
