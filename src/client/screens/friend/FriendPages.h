#pragma once

#include "client/screens/friend/FriendRows.h"

namespace client {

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
