/*
 * Shows a dot, and raises an event with the same flag, according to the family's owner and its
 * open join requests. FollowFamily moves the subscriptions to the current family, and Refresh
 * works the flag out anew from the present state, so no count is kept between events.
 */
#include "appcore/account/PlayerManager.h"
#include "appcore/managers/social/FamilyManager.h"
#include "engine/scene/Binding.h"
#include "models/social/family/Family.h"

namespace client {

// A dot for the owner of a family while someone asks to join it.
class JoinFamilyRequestMsgHint : public Component {
 public:
  Event<bool> OnHintEvent;

 private:
  void OnStarted() override {
    FamilyManager::Instance().OnMyFamilyChanged.Add(this, &JoinFamilyRequestMsgHint::FollowFamily);
    FollowFamily();
  }

  void FollowFamily() {
    // Drops the former family's handlers first, or its requests would still trigger Refresh.
    m_following.Clear();
    if (const auto& family = FamilyManager::MyFamily()) {
      m_following.Add(family->FamilyJoinRequests.OnAdd, this, &JoinFamilyRequestMsgHint::Refresh);
      m_following.Add(family->FamilyJoinRequests.OnRemove, this, &JoinFamilyRequestMsgHint::Refresh);
    }
    // Runs without a family too, so that leaving one turns the dot off.
    Refresh();
  }

  void Refresh() {
    const auto& family = FamilyManager::MyFamily();
    const bool isDue = family && family->OwnerId() == PlayerManager::MyUserId() && !family->FamilyJoinRequests.empty();
    joinFamilyReqHint->SetActive(isDue);
    OnHintEvent(isDue);
  }

  Ref<Node> joinFamilyReqHint;
  Subscriptions m_following;
};

COMPONENT(JoinFamilyRequestMsgHint, joinFamilyReqHint, OnHintEvent);

}  // namespace client
