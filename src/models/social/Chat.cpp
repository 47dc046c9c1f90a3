/*
 * Names the chat enums, lists the members of the chat and emoji records, and fills a line's sender
 * from a player's standing.
 */
#include "models/social/Chat.h"

#include "common/records/Describe.h"
#include "models/account/PlayerStanding.h"

namespace models {

ENUM_NAMES(ChatType, Unkown, Player, Room, World, Family, Fight, System);
ENUM_NAMES(ChatMessageContentType, Text, Texture);
ENUM_NAMES(WorldNotificationType, Undefine, System, SystemNotification, WorldNotification, Notification);
RECORD(ChatContact, UserId, NickName, HeadIcon, HeadFrame, Sex, Identity, VipExpiredTimestamp, VipGrowth);
RECORD(ChatMessage, ChatType, Sender, Content, ContentType);
JSON_RECORD(Emoji, Placeholder, Preview, Atlas, Sprites);
JSON_RECORD(EmojiPlaceholder, Placeholder, SpriteName);

// Overwrites everything but `Identity`, which the standing does not supply here; it keeps its
// earlier value, which is `Member` on a fresh contact.
void ChatContact::CopyFrom(const PlayerStanding& player) {
  UserId = player.UserId();
  NickName = player.NickName();
  HeadIcon = player.HeadIcon();
  HeadFrame = player.HeadFrame();
  Sex = player.Sex();
  VipExpiredTimestamp = player.VipExpiredTimestamp();
  VipGrowth = player.VipGrowth();
}

}  // namespace models
