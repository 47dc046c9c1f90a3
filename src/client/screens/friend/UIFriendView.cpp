/*
 * Runs the address book's window and the dot that announces waiting requests. Both ask the same
 * question of the friend manager, so the tab chosen at opening and the dot follow one rule. The
 * window clears what its pages remember when its opening is reset, and releases its bundle after
 * closing.
 */
#include "appcore/managers/social/FriendManager.h"
#include "appcore/managers/social/PowerGivingManager.h"
#include "appcore/resources/ResourceLoader.h"
#include "client/screens/friend/FriendPages.h"
#include "client/ui/Views.h"

namespace client {

namespace {

bool HasFriendRequests() { return FriendManager::Instance().GetFriendCountByState(FriendState::ExpectAdd) > 0; }

}  // namespace

// The address book. It opens on the requests when some are waiting.
class UIFriendView : public UIBaseView {
  static constexpr const char* BUNDLE_NAME = "friend";

  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    // Forgets the invitation marks only; the list itself is filled when the page is enabled.
    friendPage->Clear();
    searchPage->Clear();
  }

  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    (HasFriendRequests() ? m_togRequest : m_togFriend)->SetIsOn(true);
  }

  void DoCloseComplete() override {
    // Loaded objects go with the bundle, so none of them may be kept for use after closing.
    ResourceLoader::Instance().UnloadBundleAndAllLoadedObjects(BUNDLE_NAME);
    UIBaseView::DoCloseComplete();
  }

  Ref<Toggle> m_togFriend;
  Ref<Toggle> m_togRequest;
  Ref<UIBaseFriendPage> friendPage;
  Ref<UIFriendSearchPage> searchPage;
};

// Shows a dot while a friend request waits for the player's answer.
class RecvAddFriendReqCountWatcher : public Component {
  void OnEnabled() override {
    FriendManager& friends = FriendManager::Instance();
    const auto follow = [this](auto&... events) {
      (WhileEnabled(events, this, &RecvAddFriendReqCountWatcher::Recount), ...);
    };
    follow(friends.OnNotifyInitFriends, friends.OnAddFriend, friends.OnBatchAddFriend, friends.OnNotifyFriendAddedBy,
           friends.OnNotifyFriendRemovedBy, friends.OnRejectAddFriend, friends.OnAcceptAddFriend);
    // The events tell only of changes, so requests already waiting are counted here.
    Recount();
  }

  void Recount() { friendBtnHint->SetActive(HasFriendRequests()); }

  Ref<Node> friendBtnHint;
};

COMPONENT(UIFriendView, m_togFriend, m_togRequest, friendPage, searchPage);
COMPONENT(RecvAddFriendReqCountWatcher, friendBtnHint);

}  // namespace client
