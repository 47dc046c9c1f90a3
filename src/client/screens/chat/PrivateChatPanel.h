#pragma once

#include "client/chat/PrivateChatChannel.h"
#include "client/ui/binding/PooledRows.h"
#include "models/social/friends/Friend.h"

namespace client {

class ChatTextInput;
class FriendChatChannelMessagesList;
class PlayerHeadIcon;
class PlayerSexIcon;

// A friend with whom a talk is open, on the friends page: their head and name, the last line, and a dot while lines
// are unread.
class ChatFriendItem : public Component {
 public:
  static constexpr const char* RES_PATH = "Views/Chat/ChatFriendItem";

  Event<ChatFriendItem&, bool> OnClickEvent;

  void Init(const Shared<models::Friend>& entry);
  void UnInit();

  const Shared<models::Friend>& GetFriend() const { return m_friend; }
  const PrivateChatChannel::Session& GetSession() const { return m_session; }
  Toggle& GetToggle() const { return *toggle; }

 private:
  void OnToggle(bool on);
  void ShowLatest(const ChatLine& line);
  void ShowUnread(int32_t count) { newMessageHint->SetActive(count > 0); }
  void OnFriendInfoChanged(const Shared<models::Friend>& entry);

  Ref<Toggle> toggle;
  Ref<PlayerHeadIcon> headIcon;
  Ref<PlayerSexIcon> sex;
  Ref<Label> nickname;
  Ref<Label> latestChat;
  Ref<Node> newMessageHint;
  Shared<models::Friend> m_friend;
  PrivateChatChannel::Session m_session;
  Subscriptions m_whileInited;  // from `Init` to `UnInit`
};

// The friends page of the chat view: a row per friend with an open talk, and the talk of the one chosen, with its
// input, whose older lines page in as the player pulls the list down.
class UIPrivateChat : public Component {
 public:
  void Init();
  void UnInit();

  void ChatWithFriend(int32_t friendId);
  // Opens again the talk of the chosen row, if one is chosen.
  void RefreshFocusFriendChatMsgList();
  void ReLayoutAndScrollToBottom();

  int SessionCount() const { return static_cast<int>(m_rows.size()); }
  ChatTextInput& Input() const { return *chatTextInput; }

 private:
  using Session = PrivateChatChannel::Session;

  void OnDisabled() override;
  void OnAddSession(const Session& session);
  void OnRemoveSession(const Session& session);
  void OnFocusSessionChanged(const Session& previous, const Session& now);
  ChatFriendItem& GetOrAddItem(const Shared<models::Friend>& entry);
  void ChatFriendItemOnClick(ChatFriendItem& row, bool on);
  void SwitchTo(ChatFriendItem& row);
  void OnReceiveMsgEvent(const ChatLine& line);
  void OnShowHistoryMessage(const std::vector<ChatLine>& page);
  void OnScrolledToTop();
  void ShowFriendsList();

  Ref<Node> friendsList;
  PooledRows<ChatFriendItem> _friendRows;
  Ref<Node> noTalk;
  Ref<FriendChatChannelMessagesList> messagesList;
  Ref<Node> friendRows;  // the list's rows, with its empty state
  Ref<ChatTextInput> chatTextInput;
  OrderedMap<int32_t, Ref<ChatFriendItem>> m_rows;
  Session m_currentSession;
  int32_t m_historyPage = 0;
  Subscriptions m_whileInited;  // from `Init` to `UnInit`
  Subscriptions m_focused;      // to the talk in focus
};

}  // namespace client
