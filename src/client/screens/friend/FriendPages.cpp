// The pages of the address book. Each follows the managers while it shows.

#include "client/screens/friend/FriendPages.h"
#include "appcore/account/PlayerManager.h"
#include "appcore/managers/play/RoomManager.h"
#include "appcore/managers/social/BlockManager.h"
#include "appcore/managers/social/FriendManager.h"
#include "appcore/managers/social/PlayerController.h"
#include "client/screens/friend/FriendRows.h"
#include "client/screens/friend/FriendTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "models/economy/VipLevelManager.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"

namespace client {

// Member pointers to a virtual method dispatch virtually, so following
// &UIBaseFriendPage::RefreshItems runs a derived page's override too; UIFriendPage relies on this
// to keep its count label current.
void UIBaseFriendPage::OnEnabled() {
  FriendManager& friends = FriendManager::Instance();
  RoomManager& rooms = RoomManager::Instance();
  auto& power = PlayerManager::MyPlayer()->FriendPowerRecords;
  // The fold makes one WhileEnabled call per event, and RefreshItems is attached without using
  // what the event carries: whatever changed, the list is rebuilt from the manager.
  const auto follow = [this](auto&... events) { (WhileEnabled(events, this, &UIBaseFriendPage::RefreshItems), ...); };
  follow(friends.OnNotifyInitFriends, friends.OnNotifyFriendInfoChanged, friends.OnAddFriend,
         friends.OnNotifyFriendAddedBy, friends.OnRemoveFriend, friends.OnNotifyFriendRemovedBy,
         friends.OnAcceptAddFriend, friends.OnNotifyAddFriendAcceptedBy, friends.OnRejectAddFriend,
         friends.OnNotifyAddFriendRejectedBy);
  // The rows' buttons depend on these.
  follow(rooms.OnAddRoom, rooms.OnNotifyAfterRemoveRoom, power.OnAdd, power.OnRemove, power.OnItemChanged);
  WhileEnabled(rooms.OnNotifyRejectedInviteBy, this, &UIBaseFriendPage::OnRefused);
  // Both row hooks are in place before the first fill below, so that the rows it makes can be
  // followed and marked as well.
  m_listAdapter.OnAddItemEvent.Add(this, &UIBaseFriendPage::FollowRow);
  m_listAdapter.OnUpdateItemEvent.Add(this, &UIBaseFriendPage::ShowInvited);
  RefreshItems();
}

void UIBaseFriendPage::RefreshItems() {
  std::vector<Shared<Friend>> entries;
  for (const auto& [id, entry] : FriendManager::Instance().Friends) {
    if (entry->State() == m_targetState) entries.push_back(entry);
  }
  // The partition is stable, so each half keeps the order of the manager's collection: A offline,
  // B online, C offline, D online becomes B, D, A, C.
  std::ranges::stable_partition(entries, [](const auto& entry) { return entry->Info()->IsOnline; });
  m_listAdapter.ResetItems(entries);
}

// Only the memory is emptied; rows already drawn keep their mark until the next RefreshItems,
// which OnEnabled runs.
void UIBaseFriendPage::Clear() { m_invited.clear(); }

void UIBaseFriendPage::FollowRow(ListAdapterItem& row) {
  // The cast holds because the adapter is declared with UIFriendItem as its row type.
  static_cast<UIFriendItem&>(row).OnInvited.Add(this, &UIBaseFriendPage::MarkInvited);
}

void UIBaseFriendPage::ShowInvited(ListAdapterItem& row) const {
  auto& item = static_cast<UIFriendItem&>(row);
  // Set for false as well as true, since a row can be refilled with another friend and would
  // otherwise keep the former one's mark. FriendId is the one stored by the row's Refresh.
  item.ShowInvited(m_invited.contains(item.FriendId()));
}

// Reached through the row's OnInvited. The set ignores an id it already holds, and the rebuild
// passes the mark to the row by way of ShowInvited.
void UIBaseFriendPage::MarkInvited(int32_t friendId) {
  m_invited.insert(friendId);
  RefreshItems();
}

// He may be invited again.
void UIBaseFriendPage::OnRefused(const Shared<RoomRejectInviteInfo>& refusal) {
  // A refusal from someone not marked here erases nothing, and the list is left as it is.
  if (m_invited.erase(refusal->UserId) > 0) RefreshItems();
}

class UIFriendPage : public UIBaseFriendPage {
  void RefreshItems() override {
    // The base fills the list first, because GetCount reads the number of rows it has just set.
    UIBaseFriendPage::RefreshItems();
    m_labFriendCount->SetText(CountText(*PlayerManager::MyPlayer(), GetCount()));
  }

  static std::string CountText(const Player& me, int count) {
    const int32_t usual = Misc::Get()->MaxFriendCount;
    const int32_t most = me.GetMaxFriendCount();
    // This case goes first, so a player with the privilege gets the VIP text even when over the
    // limit. With usual 100, most 150 and count 120 it receives 120, 100 and 50.
    if (me.GetValidVipBasePrivilege(VipPrivilegeType::UpMaxFriend))
      return Language::FriendCountVIP(count, usual, most - usual);
    // A count equal to the limit is not an overload: 100 of 100 gives "100/100", 101 of 100 gives
    // the overload text.
    return count > most ? Language::FriendCountOverload(count, most) : Format("{0}/{1}", count, most);
  }

  Ref<Label> m_labFriendCount;
};

class UIExpectAddFriendPage : public UIBaseFriendPage {
 public:
  // The state is all that differs from the base: it selects the entries, and UIFriendItem shows
  // its accept and reject buttons for the same state.
  UIExpectAddFriendPage() : UIBaseFriendPage(FriendState::ExpectAdd) {}
};

class UIBlockPage : public Component {
  void OnEnabled() override {
    BlockManager& blocks = BlockManager::Instance();
    WhileEnabled(blocks.OnAddBlock, this, &UIBlockPage::RefreshBlacks);
    WhileEnabled(blocks.OnRemoveBlock, this, &UIBlockPage::RefreshBlacks);
    WhileEnabled(blocks.OnNotifyInitBlocks, this, &UIBlockPage::RefreshBlacks);
    WhileEnabled(blocks.OnNotifyBlockInfoChanged, this, &UIBlockPage::RefreshBlacks);
    RefreshBlacks();
  }

  // Rebuilds the whole list on each change, in the manager's own order; online players are not
  // moved to the front here.
  void RefreshBlacks() {
    std::vector<Shared<Block>> entries;
    for (const auto& [id, entry] : BlockManager::Instance().Blocks) entries.push_back(entry);
    m_listAdapter.ResetItems(entries);
  }

  ListAdapter<UIBlockItem, Shared<Block>> m_listAdapter;
};

class UIFriendRecommendPage : public Component {
  // Each time the page is enabled it asks for a new batch, just as the button does.
  void OnEnabled() override { OnClickChangeBatch(); }

  void OnClickChangeBatch() {
    PlayerController& players = PlayerController::Instance();
    Request(EnabledScope(), players.OnGetRecommendPlayerInfos, players.GetRecommendPlayers(),
            [this, &players] { m_listAdapter.ResetItems(players.RecommendPlayerInfos); });
  }

  void OnClickBatchAdd() {
    FriendManager& friends = FriendManager::Instance();
    // The list only decides whether to send: with no rows there is nobody to ask, and the call
    // itself is given no ids.
    if (m_listAdapter.Count() > 0)
      Request(EnabledScope(), friends.OnBatchAddFriend, friends.BatchAddFriendByRecommendPlayerInfos(),
              [] { HintUtility::ShowHint(Language::AddFriendReqSent()); });
  }

  ListAdapter<UIFriendSearchResultItem, Shared<RecommendPlayerInfo>> m_listAdapter;
};

void UIFriendSearchPage::Clear() {
  _searchCondition->SetTextWithoutNotify("");
  // Tells a page not yet searched from a search that found nobody, as the list is empty in both.
  GetNode().Set("hasSearched", false);
  m_listAdapter.ResetItems({});
}

void UIFriendSearchPage::OnClickSearch() {
  const std::string condition = _searchCondition->Text();
  // An empty field ends here with a hint, and the earlier results stay in place.
  if (condition.empty()) return HintUtility::ShowHint(Language::InputFormatError());
  FriendManager& friends = FriendManager::Instance();
  Request(EnabledScope(), friends.OnSearchFriends, friends.SearchFriends(condition), [this] { ShowResults(); });
}

void UIFriendSearchPage::ShowResults() {
  GetNode().Set("hasSearched", true);
  m_listAdapter.ResetItems(FriendManager::Instance().SearchResults);
}

COMPONENT(UIBaseFriendPage, m_listAdapter);
COMPONENT(UIFriendPage, m_labFriendCount);
COMPONENT(UIExpectAddFriendPage);
COMPONENT(UIBlockPage, m_listAdapter);
COMPONENT(UIFriendRecommendPage, m_listAdapter, OnClickChangeBatch, OnClickBatchAdd);
COMPONENT(UIFriendSearchPage, _searchCondition, m_listAdapter, OnClickSearch);

}  // namespace client
