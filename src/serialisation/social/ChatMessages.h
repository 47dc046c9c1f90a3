/*
 * Defines one sending message per channel and a single type for delivery. Just the player channel
 * names a receiver; for the other four the message type itself tells the destination.
 */
#pragma once

#include "models/social/Chat.h"

namespace serialisation {

// A line has no answer, unless it is refused.
struct SendChatToPlayerMsg {
  int32_t ReceiverId{};
  String Content;
  ChatMessageContentType ContentType{};
};
struct SendChatToRoomMsg {
  String Content;
  ChatMessageContentType ContentType{};
};
struct SendChatToWorldMsg {
  String Content;
  ChatMessageContentType ContentType{};
};
struct SendChatToFightMsg {
  String Content;
  ChatMessageContentType ContentType{};
};
struct SendChatToFamilyMsg {
  String Content;
  ChatMessageContentType ContentType{};
};
struct SendChatFailMsg {
  // Tells why a line was refused, but not which line it was.
  int32_t ErrorCode{};
};

struct ReceiveChatMessageMsg {
  Shared<ChatMessage> Message;
};

}  // namespace serialisation
