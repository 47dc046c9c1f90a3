#pragma once

#include "client/chat/ChatChannel.h"
#include "common/core/Singleton.h"

namespace client {

// The lines of the custom room that the player is in. It keeps none: a list shows what arrives while it is open.
class RoomChatChannel : public Singleton<RoomChatChannel>, public IChatChannel {
 public:
  ChatChannelType ChannelType() const override { return ChatChannelType::Room; }
  models::ChatType ChatType() const override { return models::ChatType::Room; }

  IChatChannel& Init() override;
  void UnInit() override {}
  void DoRecvMessage(const ChatLine& message) override { OnRecvMessage(message); }
  void SendMessage(const std::string& text, ChatMessageContentType type, TextSent completed) override;
};

}  // namespace client
