// The marks that tell of unread chat lines outside the chat view.

#include "client/chat/PrivateChatChannel.h"
#include "client/ui/Views.h"

namespace client {

// Shown on a lobby button while a friend's line is unread. It follows the counts as they change, so it shows at once
// and costs nothing while nothing happens.
class UINewChatHint : public Component {
  void OnEnabled() override {
    PrivateChatChannel& channel = PrivateChatChannel::Instance();
    WhileEnabled(channel.OnUnreadMsgCountChanged, this, [this](IChatChannel&, int32_t total) { Show(total); });
    // A talk that ends takes its unread lines along without a count's event.
    WhileEnabled(channel.OnRemoveSession, this, [this, &channel](const PrivateChatChannel::Session& session) {
      Show(channel.UnreadMsgCount() - session->UnreadMsgCount());
    });
    Show(channel.UnreadMsgCount());
  }

  void Show(int32_t unread) { mark->SetActive(unread > 0); }

  Ref<Node> mark;
};

COMPONENT(UINewChatHint, mark);

}  // namespace client
