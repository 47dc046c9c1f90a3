#pragma once

#include "appcore/managers/Manager.h"
#include "models/social/Chat.h"

namespace appcore {

// Sends and receives chat lines. Channels and history belong to the chat screens.
class ChatManager : public Manager<ChatManager> {
 public:
  // Not for a blocked sender's lines.
  Notice<const Shared<ChatMessage>&> OnReceiveMessage;
  // The server has refused a line; it does not say which.
  Answer<> OnSendFail;

  void Start();

  // Illegal words are masked. The completion may come before the call returns.
  void SendToPlayer(int32_t receiverId, const std::string& content, ChatMessageContentType type,
                    TextSent completed = {});
  void SendToRoom(const std::string& content, ChatMessageContentType type, TextSent completed = {});
  void SendChatToWorld(const std::string& content, ChatMessageContentType type, TextSent completed = {});
  void SendChatToFamily(const std::string& content, ChatMessageContentType type, TextSent completed = {});
  void SendChatToFight(const std::string& content, ChatMessageContentType type, TextSent completed = {});
};

}  // namespace appcore
