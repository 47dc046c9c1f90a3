#pragma once

#include "appcore/managers/social/PlayerController.h"
#include "client/chat/ChatHistory.h"
#include "common/core/Singleton.h"

namespace client {

// The server's notices, kept from the start of the lobby, the last hundred. It also turns every world notice into a
// line for the hub: a system notice comes here, a world notice goes to the world channel, and one of both kinds to
// both. A notice told again while it is kept is not shown twice.
class SystemChatChannel : public Singleton<SystemChatChannel>, public IChatChannel {
 public:
  static constexpr size_t SaveRecordsCount = 100;

  ChatChannelType ChannelType() const override { return ChatChannelType::System; }
  models::ChatType ChatType() const override { return models::ChatType::System; }

  IChatChannel& Init() override;
  void UnInit() override;
  void DoRecvMessage(const ChatLine& message) override;
  // The chat view offers no input here; this goes to the world.
  void SendMessage(const std::string& text, ChatMessageContentType type, TextSent completed) override;

  void RecoverMessages() const { m_history.Replay(OnRecvMessage); }
  const std::deque<ChatLine>& HistoryRecords() const { return m_history.Lines(); }

 private:
  void OnReceiveWorldNotification(WorldNotificationType type, const std::string& text);

  ChatHistory m_history{SaveRecordsCount};
  Subscriptions m_notifications;
};

}  // namespace client
