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
  // Of those who are not his friends, one player takes this many private lines in all, and this many of each, in a
  // window of `SenderWindow` that opens with the first.
  int32_t StrangersLinesPerReceiver{};
  int32_t LinesPerStranger{};
  // The world's lines, of everyone together, in a window (`WorldWindow`), those of young accounts fewer; past that a
  // line waits for its turn (`server/core/ShareTurns.h`), so many at most, each so long.
  int32_t WorldLinesInAll{};
  int32_t YoungWorldLines{};
  int32_t WorldWindow{};
  int32_t WorldLinesWaiting{};
  int32_t LongestWorldLineWait{};
  int32_t RobotReplyDelay{};  // before a robot answers a private line
  List<std::string> RobotReplies;
  int32_t WorldNoticeInterval{};  // between two world notices; 0 for none
  List<Shared<WorldNotice>> WorldNotices;
};

}  // namespace server
