#pragma once

#include <set>

#include "client/screens/friend/FriendRows.h"
#include "models/play/Room.h"

namespace client {

// The entries in one state, those who are online first. In a room a friend's row offers to invite him, and once he is
// invited from this opening of the address book, says so until he refuses.
class UIBaseFriendPage : public Component {
 public:
  // Forgets who was invited, as the address book opens.
  void Clear();

 protected:
  explicit UIBaseFriendPage(FriendState targetState = FriendState::Normal) : m_targetState(targetState) {}

  void OnEnabled() override;
  virtual void RefreshItems();
  int GetCount() const { return m_listAdapter.Count(); }

 private:
  void FollowRow(ListAdapterItem& row);
  void ShowInvited(ListAdapterItem& row) const;
  void MarkInvited(int32_t friendId);
  void OnRefused(const Shared<RoomRejectInviteInfo>& refusal);

  FriendState m_targetState;
  ListAdapter<UIFriendItem, Shared<Friend>> m_listAdapter;
  std::set<int32_t> m_invited;
};

// Finds players by name or id. What was found stays while the address book is open, under a found player's card
// too, until the next search.
class UIFriendSearchPage : public Component {
 public:
  // Empties the field and the results, as the address book opens.
  void Clear();

 private:
  void OnClickSearch();
  void ShowResults();

  Ref<TextField> _searchCondition;
  ListAdapter<UIFriendSearchResultItem, Shared<PlayerInfo>> m_listAdapter;
};

}  // namespace client
