// The contest's warnings reach the player whichever screen is open.
#include "appcore/managers/play/ContestManager.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Reactions.h"

namespace client {

class ContestReactions : public Reactions<ContestReactions> {
 public:
  void Start() {
    ContestManager& contests = ContestManager::Instance();
    Follow(contests.OnNotifyPassiveWarning, [] { HintUtility::ShowHint(Language::ContestPassiveWarning()); });
    Follow(contests.OnNotifyAbnormalWarning, [] { HintUtility::ShowHint(TextKey{"ContestAbnormalWarning"}()); });
  }
};

REACTIONS(ContestReactions);

}  // namespace client
