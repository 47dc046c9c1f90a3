#pragma once

#include "client/chat/ChatHistory.h"
#include "common/core/Singleton.h"

namespace client {

// Every player's lines, and the server's world notices; it keeps the last hundred. The server tells its notices again
// and again: one that the kept lines hold already is not shown twice.
class WorldChatChannel : public Singleton<WorldChatChannel>, public IChatChannel {
 public:
  static constexpr size_t SaveRecordsCount = 100;

  ChatChannelType ChannelType() const override { return ChatChannelType::World; }
  models::ChatType ChatType() const override { return models::ChatType::World; }

  IChatChannel& Init() override;
  void UnInit() override { m_history.Clear(); }
  void DoRecvMessage(const ChatLine& message) override;
  void SendMessage(const std::string& text, ChatMessageContentType type, TextSent completed) override;

  // Raises `OnRecvMessage` with each kept line, oldest first.
  void RecoverMessages() const { m_history.Replay(OnRecvMessage); }
  const std::deque<ChatLine>& HistoryRecords() const { return m_history.Lines(); }

 private:
  ChatHistory m_history{SaveRecordsCount};
};

}  // namespace client
