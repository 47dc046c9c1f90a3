#pragma once

#include <functional>
#include <vector>

#include "appcore/managers/social/ChatManager.h"
#include "client/chat/ChatChannel.h"
#include "common/core/Ref.h"
#include "common/core/Singleton.h"

namespace client {

// The chat hub. It holds the six channels, knows which one the chat view shows, and hands every line, from the server
// or made by the client, to each channel and filter whose chat-type bits it carries. Views listen to the channels.
class ChatController : public Singleton<ChatController> {
 public:
  // The hub, the previous channel, the new one; either may be null.
  Event<ChatController&, IChatChannel*, IChatChannel*> OnSwitchChannel;

  // From the start of the lobby to its end.
  void Init();
  void UnInit();

  // A second channel of a type already held is ignored.
  void AddChannel(IChatChannel& channel);
  // Null, with a warning for any type but `Unkown`, when none is held.
  IChatChannel* GetChatChannel(ChatChannelType type) const;
  // Makes it the focus, and returns it; `Unkown` leaves no channel in focus.
  IChatChannel* SwitchChannel(ChatChannelType type);
  IChatChannel* FocusChannel() const { return m_focusChannel; }

  // The same filter may be registered twice, and then hears each line twice; unregistering removes one entry.
  void RegisterChatTypeFilter(IChatTypeFilter& filter);
  void UnregisterChatTypeFilter(IChatTypeFilter& filter);

  // Opens the chat view on a channel's page: `Player` is the friends' page, on the talk with that friend unless the id
  // is 0. The chat screens install how, so that a player's card, a friend's row or the room can open it without naming
  // it.
  using Opener = std::function<void(ChatChannelType page, int32_t friendId)>;
  static bool InstallOpener(Opener opener);
  static void OpenChat(ChatChannelType page, int32_t friendId = 0);

  // Routes one line: to the channels in the order of their registration, then to the filters. Every receiver gets the
  // same object, and sees what an earlier one changed in it.
  void DoRecvMsg(const ChatLine& message);

 private:
  void OnReceiveMessage(ChatManager& manager, const ChatLine& message);

  std::vector<std::pair<ChatChannelType, IChatChannel*>> m_channels;  // in the order of registration
  std::vector<Ref<IChatTypeFilter>> m_chatTypeFilters;
  IChatChannel* m_focusChannel = nullptr;
  Subscriptions m_manager;  // from `Init` to `UnInit`
};

}  // namespace client
