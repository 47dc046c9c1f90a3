/*
 * Sends text to the room with its emoji placeholders parsed first, and hands the caller's callback
 * on to ChatManager for the outcome.
 */
#include "client/chat/RoomChatChannel.h"

#include "appcore/managers/social/ChatManager.h"
#include "client/chat/EmojiParse.h"

namespace client {

IChatChannel& RoomChatChannel::Init() {
  SetIsFocus(false);
  return *this;
}

void RoomChatChannel::SendMessage(const std::string& text, ChatMessageContentType type, TextSent completed) {
  ChatManager::Instance().SendToRoom(EmojiParse::ParsePlaceholders(text), type, std::move(completed));
}

}  // namespace client
