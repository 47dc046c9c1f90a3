// A friend's coming online is told whichever screen is open.
#include "appcore/managers/social/FriendManager.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Reactions.h"

namespace client {

class FriendReactions : public Reactions<FriendReactions> {
 public:
  void Start() {
    Follow(FriendManager::Instance().OnNotifyFriendOnlineHint, [](FriendManager::Entry entry) {
      HintUtility::ShowHint(Language::FriendOnLineHint(entry->Info()->NickName));
    });
  }
};

REACTIONS(FriendReactions);

}  // namespace client
