// Broadcasts of the kind `System` scroll across the top of whichever screen is open.
#include "appcore/managers/social/PlayerController.h"
#include "client/screens/notice/UIGameNoticeShowView.h"
#include "client/ui/dialogs/Reactions.h"

namespace client {

class NoticeReactions : public Reactions<NoticeReactions> {
 public:
  void Start() {
    Follow(PlayerController::Instance().OnReceiveWorldNotification,
           [](WorldNotificationType type, const std::string& text, DateTime) {
             if (type == WorldNotificationType::System) UIGameNoticeShowView::Show(static_cast<int32_t>(type), text);
           });
  }
};

REACTIONS(NoticeReactions);

}  // namespace client
