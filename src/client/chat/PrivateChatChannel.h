#pragma once

#include <deque>
#include <map>
#include <optional>

#include "appcore/managers/social/FriendManager.h"
#include "client/chat/ChatHistoryFile.h"
#include "common/collections/OrderedMap.h"
#include "common/core/Singleton.h"

namespace client {

// One-to-one talks with friends: one conversation per friend, which the chat view focuses, with unread counts and a
// history on the device. Conversations start for friends who are online, and for anyone who writes.
class PrivateChatChannel : public Singleton<PrivateChatChannel>, public IChatChannel {
 public:
  // The talk with one friend.
  class FriendSession : public Object {
   public:
    // Lines in a page of history.
    static constexpr size_t Pag_Size = 10;

    Event<FriendSession&, bool> OnIsFocusChanged;
    Event<int32_t> OnUnreadMsgCountChangedEvent;
    // Each new line, and each hot line that `RecoverHotMessage` replays.
    Event<const ChatLine&> OnRecvMessageEvent;
    // One page, newest first; the list is valid only while the event runs.
    Event<const std::vector<ChatLine>&> OnReadHistoryMessageEvent;
    // A line of the player's that the server refused: it is no longer in the talk.
    Event<const ChatLine&> OnWithdrawMessageEvent;

    // Kept in the files of the account that was signed in when the talk began.
    FriendSession(int32_t friendId, int32_t ownerId);

    int32_t FriendId() const { return m_friendId; }
    // Null until a line has come or gone.
    const ChatLine& LatestMessage() const { return m_latestMessage; }
    // The latest line of this talk, or else of its history file; null when there is none.
    ChatLine LatestKnownMessage();
    // Lines that `ReadHistory` has still to give from page 0 on.
    size_t HistoryCount();
    size_t HotCount() const { return m_hotRecords.size(); }
    bool IsFocus() const { return m_focus; }
    // Either way, the unread lines count as read.
    void SetIsFocus(bool focus);
    int32_t UnreadMsgCount() const { return m_unreadMsgCount; }

    // Records a new line, and appends it to the history file.
    void OnRecvMessage(const ChatLine& message);
    // Records a line that the player sent, which the file takes only once the server has: this and any later lines
    // wait until then.
    void OnSendMessage(const ChatLine& message);
    // The server's word on a line sent: it stays, or leaves the talk.
    void Keep(const ChatLine& message);
    void Withdraw(const ChatLine& message);
    // Replays the last lines of this talk, oldest first, and counts them as read.
    void RecoverHotMessage();
    // Page 0 is the newest of the lines before the hot ones.
    void ReadHistory(int32_t pageIndex);

   private:
    void SetUnreadMsgCount(int32_t count);
    // The file's lines from before this talk.
    const std::vector<ChatLine>& LoadFromFile();
    // Appends the lines of this talk up to the first that awaits the server's word.
    void Flush();

    int32_t m_friendId;
    ChatHistoryFile m_file;
    ChatLine m_latestMessage;
    bool m_focus = false;
    int32_t m_unreadMsgCount = 0;
    std::optional<std::vector<ChatLine>> m_recordsFromFile;
    std::vector<ChatLine> m_unsavedRecords;  // every line of this talk, oldest first
    std::deque<ChatLine> m_hotRecords;       // the last of them, at most a page
    std::vector<ChatLine> m_awaited;         // the player's lines that the server has still to take
    size_t m_flushed = 0;                    // lines of this talk that have been given to the file
    size_t m_appended = 0;                   // lines of this talk that the file holds
  };
  using Session = Shared<FriendSession>;

  Event<const Session&> OnAddSession, OnRemoveSession;
  // The channel, and the unread lines of all talks.
  Event<IChatChannel&, int32_t> OnUnreadMsgCountChanged;
  // The previous talk in focus, and the new one; either may be null.
  Event<const Session&, const Session&> OnFocusSessionChanged;

  ChatChannelType ChannelType() const override { return ChatChannelType::Player; }
  models::ChatType ChatType() const override { return models::ChatType::Player; }

  IChatChannel& Init() override;
  void UnInit() override;
  void DoRecvMessage(const ChatLine& message) override;
  // To the friend in focus; `InvalidOperation` at once when none is. The line sent joins the talk it was sent in, and
  // leaves it again if the server refuses it.
  void SendMessage(const std::string& text, ChatMessageContentType type, TextSent completed) override;

  // By the friend's user id.
  const OrderedMap<int32_t, Session>& Sessions() const { return m_sessions; }
  const Session& FocusSession() const { return m_focusSession; }
  int32_t UnreadMsgCount() const;

  Session GetOrAddSession(int32_t userId);
  Session GetSession(int32_t userId) const { return m_sessions.GetOrDefault(userId); }
  void RemoveSession(int32_t userId);
  void CancelFocusAnySession();

 private:
  void OnSessionFocusChanged(FriendSession& session, bool focus);
  // The talks of one account end when another signs in.
  void OnMyPlayerChanged(const Shared<Player>& before, const Shared<Player>& after);
  void EndAllSessions();

  OrderedMap<int32_t, Session> m_sessions;
  Session m_focusSession;
  Subscriptions m_friends;
  std::map<int32_t, Subscriptions> m_sessionHooks;  // the channel's own, to each talk's events, by the friend's user id
};

}  // namespace client
