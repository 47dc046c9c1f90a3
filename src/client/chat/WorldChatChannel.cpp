/*
 * Keeps and announces world lines, leaving out a notice that the kept lines already hold, and
 * sends the player's text with its emoji placeholders parsed.
 */
#include "client/chat/WorldChatChannel.h"

#include "appcore/managers/social/ChatManager.h"
#include "client/chat/EmojiParse.h"

namespace client {

IChatChannel& WorldChatChannel::Init() {
  SetIsFocus(false);
  m_history.Clear();
  return *this;
}

void WorldChatChannel::DoRecvMessage(const ChatLine& message) {
  if (m_history.HoldsNotice(*message)) return;
  m_history.Add(message);
  OnRecvMessage(message);
}

void WorldChatChannel::SendMessage(const std::string& text, ChatMessageContentType type, TextSent completed) {
  ChatManager::Instance().SendChatToWorld(EmojiParse::ParsePlaceholders(text), type, std::move(completed));
}

}  // namespace client
