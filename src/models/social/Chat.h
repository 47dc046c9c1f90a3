#pragma once

#include "common/records/Record.h"
#include "models/economy/VipBadge.h"
#include "models/general/AccountEnums.h"
#include "models/social/family/FamilyIdentity.h"

namespace models {

class PlayerStanding;

// One bit for each channel that a line goes to.
enum class ChatType : int32_t { Unkown = 0, Player = 1, Room = 2, World = 4, Family = 8, Fight = 16, System = 32 };
ENUM_FLAGS(ChatType);

enum class ChatMessageContentType : int32_t { Text, Texture };

enum class WorldNotificationType : int32_t {
  Undefine = 0,
  System = 1,
  SystemNotification = 2,
  WorldNotification = 4,
  Notification = 6
};
ENUM_FLAGS(WorldNotificationType);

// The sender of a line.
struct ChatContact {
  int32_t UserId{};  // 0 on lines that the client makes up
  String NickName;
  String HeadIcon;
  String HeadFrame;
  models::Sex Sex{};
  FamilyIdentity Identity{};
  int64_t VipExpiredTimestamp{};
  int32_t VipGrowth{};

  bool IsValidVip() const { return Expiry::IsAhead(VipExpiredTimestamp); }
  int32_t VipLevel() const { return VipLevelOf(VipGrowth); }
  Shared<VipLevelItem> GetVipLevelItem() const { return VipLevelItemOf(VipGrowth); }

  void CopyFrom(const PlayerStanding& player);
};

struct ChatMessage {
  models::ChatType ChatType{};
  Shared<ChatContact> Sender = New<ChatContact>();
  String Content;  // the text, or the name of a picture
  ChatMessageContentType ContentType{};
};

// A row of "Emojis.json".
struct Emoji {
  std::string Placeholder;  // stands for it in a line
  std::string Preview;
  std::string Atlas;
  List<std::string> Sprites;  // its frames
};

// A row of "EmojiPlaceholder.json".
struct EmojiPlaceholder {
  std::string Placeholder;
  std::string SpriteName;
};

}  // namespace models
