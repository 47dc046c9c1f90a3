#pragma once

#include "common/records/Record.h"
#include "models/social/Chat.h"

namespace server {

// One notice that the server tells everyone in the game, in turn with the others.
struct WorldNotice {
  WorldNotificationType Type{};
  std::string Content;
};

// The numbers of the chat. Times are in milliseconds; the world chat's pause is the shared `CdOfSendChatToWorld`.
struct ChatTuning {
  static const ChatTuning& Get();

  int32_t MaxChatLineLength{};  // in letters
  // Of each kind but the world's, a sender has this many lines in a window that opens with the first of them.
  int32_t LinesPerSender{};
  int32_t SenderWindow{};
  int32_t RobotReplyDelay{};  // before a robot answers a private line
  List<std::string> RobotReplies;
  int32_t WorldNoticeInterval{};  // between two world notices; 0 for none
  List<Shared<WorldNotice>> WorldNotices;
};

}  // namespace server
