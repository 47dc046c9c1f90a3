#pragma once

#include "client/chat/ChatChannel.h"
#include "client/screens/chat/ChatMessageList.h"
#include "client/ui/binding/PooledRows.h"
#include "engine/assets/Sprites.h"

namespace client {

// One line of a thumbnail list: a mark for the channel, its name, and "name : text" on one line.
class ThumbChatMessageItem : public BaseChatMessageItem {
 public:
  static constexpr const char* RES_NAME = "Views/Chat/ThumbChatMessageItem";

  void RefreshMessage(const Shared<models::ChatMessage>& message) override { RefreshMessage(message, true); }
  void RefreshMessage(const Shared<models::ChatMessage>& message, bool showMark);
  const Shared<models::ChatMessage>& Line() const { return m_line; }

 private:
  Shared<models::ChatMessage> m_line;
  Ref<Image> mark;
  SpriteRef privateMark;
  SpriteRef roomMark;
  SpriteRef worldMark;
  Ref<Label> chatType;
  Ref<Label> message;
};

// The last lines of some chat types, in small: it hears them from the hub as they come. A family's lines go when the
// player leaves it, and a room's when he leaves the room.
class ThumbChatMessageList : public Component, public IChatTypeFilter {
 public:
  Event<bool> ReceivedMsgChanged;

  void Init();
  void UnInit();

  models::ChatType Flag() const override { return static_cast<models::ChatType>(flags); }
  void OnRecvMessage(const ChatLine& line) override;

  bool ReceivedMsg() const { return m_receivedMsg; }
  void SetReceivedMsg(bool received);

 private:
  void OnDestroyed() override;
  void Register();
  void Unregister();
  // Takes away the rows of lines that carry any of those bits.
  void DropLines(models::ChatType bits);

  int limits = 0;  // no limit
  PooledRows<ThumbChatMessageItem> rows;
  int flags = 0;
  bool showMsgTypeMark = true;
  bool m_receivedMsg = false;
  bool m_registered = false;
  Subscriptions m_whileRegistered;  // what it follows while the hub hands it lines
};

// The chat's shortcut: the last lines in small, a hint until one comes; a tap opens the chat on its page.
class ChatThumbFrame : public Component {
  void OnEnabled() override;
  void OnDisabled() override;
  void OnClick();
  void ShowHint(bool received) { hint->SetActive(!received); }

  bool openPrevious = false;
  int chatType = 0;  // the page, as `UIChatView::ChatViewType`
  Ref<ThumbChatMessageList> messageList;
  Ref<Node> hint;
};

// The fight chat's strip of its latest lines, with a hint until one comes.
class FightChatThumbFrame : public Component {
 public:
  void Init() { messageList->Init(); }
  void UnInit() { messageList->UnInit(); }

 private:
  void OnEnabled() override;
  void ShowHint(bool received) { hint->SetActive(!received); }

  Ref<ThumbChatMessageList> messageList;
  Ref<Node> hint;
};

}  // namespace client
