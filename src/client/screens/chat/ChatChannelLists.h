#pragma once

#include "client/screens/chat/ChatMessageList.h"
#include "models/play/RoomTeam.h"

namespace client {

// The world's lines, from the channel's history on; the server's notices as notice rows.
class WorldChatChannelMessagesList : public ChatMessagesScrollList {
 public:
  void Init() override;

 protected:
  std::string GetChatMsgItemResPath(const models::ChatMessage& message) const override;
};

// The server's notices, from the channel's history on.
class SystemChatChannelMessagesList : public ChatMessagesScrollList {
 public:
  void Init() override;

 protected:
  std::string GetChatMsgItemResPath(const models::ChatMessage& message) const override;
};

// The room's lines since the list began; emptied when the player leaves the room.
class RoomChatChannelMessagesList : public ChatMessagesScrollList {
 public:
  void Init() override;

 private:
  void OnLeaveRoom(int32_t errorCode);
  void OnNotifyBeforeLeaveRoom(const Shared<models::RoomMember>& member, bool);
};

// The room's list in the room view, which runs while it shows.
class InRoomChatMessageList : public RoomChatChannelMessagesList {
  void OnEnabled() override { Init(); }
  void OnDisabled() override { UnInit(); }
};

// The room's talk, for those who watch its fight.
class SpectatorChatMsgList : public RoomChatChannelMessagesList {};

// The family's lines, from the channel's history on; emptied when the player leaves the family or is put out of it.
class FamilyChatChannelMessagesList : public ChatMessagesScrollList {
 public:
  void Init() override;

 protected:
  std::string GetChatMsgItemResPath(const models::ChatMessage& message) const override;

 private:
  void OnLeaveFamily(int32_t errorCode);
};

// The talk with one friend, which the private chat panel feeds.
class FriendChatChannelMessagesList : public ChatMessagesScrollList {};

// A notice of the server, or of the client: "System: text".
class WorldSystemNotifyMsgItem : public BaseChatMessageItem {
 public:
  static constexpr const char* RES_PATH = "Views/Chat/WorldSystemNotifyMsgItem";

  void RefreshMessage(const Shared<models::ChatMessage>& message) override;

 private:
  Ref<Label> text;
};

// The family's news. A welcome line can be tapped once, to greet the newcomer with a speech; the owner's line about a
// newcomer, to give them a title on the family's member page.
class FamilySystemNotifyMsgItem : public BaseChatMessageItem {
 public:
  static constexpr const char* RES_PATH = "Views/Chat/FamilySystemNotifyMsgItem";

  void RefreshMessage(const Shared<models::ChatMessage>& message) override;

 private:
  void OnClick();

  Ref<Label> text;
  Ref<Node> greet;
  std::optional<int32_t> _type;
  bool _clicked = false;
};

}  // namespace client
