// A share counts for the mission that is its context, whichever screen asked for it.
#include "appcore/managers/progression/MissionManager.h"
#include "client/platform/device/Sharer.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Reactions.h"

namespace client {

class ShareReactions : public Reactions<ShareReactions> {
 public:
  void Start() {
    Follow(Sharer::Instance().OnShare, [](bool success, const std::string& context) {
      if (success && !context.empty()) ToastUnlessSuccess(MissionManager::Instance().ReportAddProgress(context));
    });
  }
};

REACTIONS(ShareReactions);

}  // namespace client
