/*
 * Ties the chat's records to their JSON files: the field lists name what is read, and `Get` looks
 * the numbers up at each call instead of keeping its own copy.
 */
#include "server/social/ChatTuning.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"

namespace server {

JSON_RECORD(WorldNotice, Type, Content);
JSON_RECORD(ChatTuning, MaxChatLineLength, LinesPerSender, SenderWindow, StrangersLinesPerReceiver, LinesPerStranger,
            WorldLinesInAll, YoungWorldLines, WorldWindow, WorldLinesWaiting, LongestWorldLineWait, RobotReplyDelay,
            RobotReplies, WorldNoticeInterval, WorldNotices);

const ChatTuning& ChatTuning::Get() { return *ConfigManager::Instance().Get<ChatTuning>("Server/ChatTuning.json"); }

}  // namespace server
