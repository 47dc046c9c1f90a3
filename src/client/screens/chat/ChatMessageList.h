#pragma once

#include "client/ui/binding/ListAdapter.h"
#include "models/social/Chat.h"

namespace client {

class NicknameLabel;
class PlayerHeadIcon;
class PlayerSexIcon;
class SpriteAnimPlayer;

// One row's data: the line, and the item view that shows it.
struct ChatMessageModel {
  Shared<models::ChatMessage> Message;
  std::string ItemResPath;
};

// The base of every item view of a chat row.
class BaseChatMessageItem : public Component {
 public:
  virtual void RefreshMessage(const Shared<models::ChatMessage>& message) = 0;
};

// A row of a chat list. It holds the item view that its line asks for, from the pool, and gives it back when refilled.
class ChatMessageItemAgent : public ListAdapterItem {
 public:
  void Refresh(const ChatMessageModel& model, int index);

 private:
  void OnDestroyed() override;

  Ref<Node> holder;
  Ref<BaseChatMessageItem> _chatMessageItem;
  bool _isMySendt = false;
};

using ChatMessagesListAdapter = ListAdapter<ChatMessageItemAgent, ChatMessageModel>;

// The scrolling list of every chat page, newest line at the bottom. It follows new lines while the player rests at the
// bottom, puts older pages on top without moving what is on screen, and holds back the lines that come while it is
// hidden. Each channel's list derives from it and binds it to its channel.
class ChatMessagesScrollList : public Component {
 public:
  // The player pulled the list past its top: time for an older page.
  Event<> ScrolledToTop;
  // The list came back to its bottom.
  Event<> ScrolledToBottom;

  virtual void Init();
  virtual void UnInit();

  void ShowNewMessage(const Shared<models::ChatMessage>& message);
  // Newest first, as a history page comes.
  void ShowHistoryMessage(const std::vector<Shared<models::ChatMessage>>& page);
  void ClearMessages();
  // Takes that line's row away, or the line from those held back.
  void RemoveMessage(const Shared<models::ChatMessage>& message);
  // Shows the lines that were held back while the list was hidden.
  void RefreshOnOpenComplete();
  void ReLayoutAndScrollToBottom();

  bool ScrollAtBottom() const { return _scrollAtBottom; }
  void SetScrollAtBottom(bool atBottom);
  int Count() const { return _chatMessagesListAdapter.Count(); }
  const std::vector<ChatMessageModel>& Rows() const { return _chatMessagesListAdapter.Data(); }

 protected:
  virtual std::string GetChatMsgItemResPath(const models::ChatMessage& message) const;
  ChatMessageModel ModelOf(const Shared<models::ChatMessage>& message) const;
  // Subscribes until `UnInit`: a list follows its channel while the view that holds it lives, shown or hidden.
  template <class Owner, class Callable, class... Args>
  void WhileInited(Event<Args...>& event, Owner* owner, Callable handler) {
    m_whileInited.Add(event, owner, std::move(handler));
  }

 private:
  RecyclingList& List() const { return _chatMessagesListAdapter.List(); }
  bool IsValidRow(int index) const { return index >= 1 && index < Count(); }
  void OnScrolled(Vec2 position);
  void OnEndDrag(Vec2 dragged);

  std::string othersItemResPath = "Views/Chat/ChatMessageItem";
  std::string selfItemResPath = "Views/Chat/ChatMessageItemSelf";
  int msgLimit = 0;  // no limit
  ChatMessagesListAdapter _chatMessagesListAdapter;
  std::vector<Shared<models::ChatMessage>> _newChatMessages;
  double _currentPos = 0;
  bool _scrollAtBottom = true;
  bool _initialised = false;
  Subscriptions m_whileInited;
};

// What a player wrote: their head, sex and name, then the text or the emoji's animation.
class ChatMessageItem : public BaseChatMessageItem {
 public:
  void RefreshMessage(const Shared<models::ChatMessage>& message) override;

 private:
  void OnEnabled() override;
  void ShowHead(const models::ChatContact& sender);

  Ref<PlayerHeadIcon> playerHeadIcon;
  Ref<PlayerSexIcon> sex;
  Ref<NicknameLabel> nickname;
  Ref<Label> messsage;
  Ref<SpriteAnimPlayer> spriteAnimPlayer;
  Shared<models::ChatMessage> m_message;
  int32_t m_senderId = 0;
};

// A line in the room's small list: "name : text".
class InRoomSimpleChatItem : public BaseChatMessageItem {
 public:
  void RefreshMessage(const Shared<models::ChatMessage>& message) override;

 private:
  Ref<Label> speaker, text;
};

// The most characters that a chat row lays out.
inline constexpr int32_t MaxChatRowCharacters = 200;

// What a chat row lays out of a text that anyone may have sent: its start of valid UTF-8, at most
// `MaxChatRowCharacters` characters, and an ellipsis where it was cut. Every chat row shows its text through it. Its
// spaces stay spaces, so that a row that wraps breaks between words.
std::string ChatRowText(std::string_view text);

// A chat row's "name : text", each part isolated where it holds right-to-left letters, so that the colon stays after
// the name whichever way the text runs: a line that begins in Arabic keeps the colon beside its speaker. An empty name
// gives the " : text" that follows a name shown apart.
std::string ChatSaying(std::string_view name, std::string_view text);

}  // namespace client
