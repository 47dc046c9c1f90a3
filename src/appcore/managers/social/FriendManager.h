#pragma once

#include "appcore/shell/Manager.h"
#include "serialisation/social/FriendMessages.h"
#include "serialisation/social/FriendRelationMessages.h"

namespace appcore {

// The friend list, with the requests that wait on either side. A notice about someone who is not on it is dropped,
// without an event; an answer is raised all the same, with no entry, as its request waits for it.
class FriendManager : public Manager<FriendManager> {
 public:
  using Entry = const Shared<Friend>&;

  // By `FriendId`.
  OrderedMap<int32_t, Shared<Friend>> Friends;
  List<Shared<PlayerInfo>> SearchResults;

  Answer<Entry> OnAddFriend, OnRemoveFriend, OnAcceptAddFriend, OnModifyFriendRemark, OnTrackFriend;
  Answer<Entry> OnMakeFriendRelation, OnAcceptFriendRelation, OnRejectFriendRelation, OnRemoveFriendRelation;
  Answer<const List<Shared<Friend>>&> OnBatchAddFriend;
  Answer<> OnSearchFriends;
  Notice<> OnNotifyInitFriends;
  Notice<Entry> OnNotifyFriendAddedBy, OnNotifyFriendRemovedBy, OnNotifyAddFriendAcceptedBy;
  Notice<Entry> OnNotifyMakeFriendRelationBy, OnNotifyAcceptedFriendRelationBy, OnNotifyRejectedFriendRelationBy,
      OnNotifyRemovedFriendRelationBy;
  Notice<Entry> OnNotifyFriendInfoChanged, OnNotifyFriendIntimacyChanged, OnNotifyFriendOnlineHint;
  // Both with whether the rejection is quiet.
  Answer<Entry, bool> OnRejectAddFriend;
  Notice<Entry, bool> OnNotifyAddFriendRejectedBy;

  void Start();
  void Stop();

  Shared<Friend> GetFriendByUserId(int32_t userId) const { return Friends.GetOrDefault(userId); }
  // The first in that state.
  Shared<Friend> GetFriendByState(FriendState state) const;
  int32_t GetFriendCountByState(FriendState state) const;

  int32_t AddFriend(int32_t friendId) { return SendRequest(AddFriendReqMsg{friendId}); }
  int32_t BatchAddFriend(std::vector<int32_t> friendIds) {
    return SendRequest(BatchAddFriendReqMsg{std::move(friendIds)});
  }
  // `InvalidOperation` when nobody is recommended.
  int32_t BatchAddFriendByRecommendPlayerInfos();
  int32_t RemoveFriend(int32_t friendId) { return SendRequest(RemoveFriendReqMsg{friendId}); }
  int32_t AcceptAddFriend(int32_t friendId) { return SendRequest(AcceptAddFriendReqMsg{friendId}); }
  int32_t RejectAddFriend(int32_t friendId, bool isQuiet) {
    return SendRequest(RejectAddFriendReqMsg{friendId, isQuiet});
  }
  int32_t SearchFriends(const std::string& condition) { return SendRequest(SearchFriendsReqMsg{condition}); }
  // Follows the friend into their room.
  int32_t TrackFriend(int32_t friendId) { return SendRequest(TrackFriendReqMsg{friendId}); }

  int32_t MakeFriendRelation(int32_t friendId, FriendRelation relation) {
    return SendRequest(MakeFriendRelationReqMsg{friendId, relation});
  }
  int32_t AcceptFriendRelation(int32_t friendId) { return SendRequest(AcceptFriendRelationReqMsg{friendId}); }
  int32_t RejectFriendRelation(int32_t friendId) { return SendRequest(RejectFriendRelationReqMsg{friendId}); }
  int32_t RemoveFriendRelation(int32_t friendId) { return SendRequest(RemoveFriendRelationReqMsg{friendId}); }

 private:
  // Handles a message about one entry: makes the change, then raises the event with the entry and those members.
  template <class Message, class... Args, class Change, class... Parts>
  void Apply(Event<FriendManager&, Args...>& event, Change change, Parts... parts);
  void ListenForEntries();
  void ListenForRelations();
  void Put(const Shared<Friend>& entry);

  void HandleNotifyInitFriendsRspMsg(const NotifyInitFriendsMsg& notice);
  void HandleAddFriendRspMsg(const AddFriendRspMsg& answer);
  void HandleBatchAddFriendRspMsg(const BatchAddFriendRspMsg& answer);
  void HandleNotifyFriendAddedByMsg(const NotifyFriendAddedByMsg& notice);
  void HandleSearchFriendsRspMsg(const SearchFriendsRspMsg& answer);
  void HandleTrackFriendRspMsg(const TrackFriendRspMsg& answer);
};

}  // namespace appcore
