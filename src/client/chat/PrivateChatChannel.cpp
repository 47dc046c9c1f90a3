/*
 * Keeps one talk per user id and leads lines into and out of it. Friend events open and close
 * talks, an incoming line opens one on demand, and a sent line goes to the talk in focus. A talk
 * holds its lines in memory, oldest first, and gives them to its file in that same order, so a
 * sent line that awaits the server's answer holds back those after it. Keep or Withdraw settles
 * the line and lets the writing go on. History pages come from memory first and then from the
 * file.
 */
#include "client/chat/PrivateChatChannel.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/social/ChatManager.h"
#include "client/chat/EmojiParse.h"
#include "models/general/EC.h"
#include "models/player/Player.h"

namespace client {

using FriendSession = PrivateChatChannel::FriendSession;

namespace {

// A null entry, or one without info, counts as offline, so event arguments can be passed in
// unchecked.
bool IsOnlineFriend(const Shared<Friend>& entry) {
  return entry && entry->State() == FriendState::Normal && entry->Info() && entry->Info()->IsOnline;
}

// What the player sees of a line that they have sent.
ChatLine OwnLine(const std::string& sent, ChatMessageContentType type) {
  auto line = New<ChatMessage>();
  line->ChatType = models::ChatType::Player;
  line->ContentType = type;
  line->Content = sent;
  // The whole profile, as the server sends with a line, so that the own row shows the membership's badge too.
  if (const Shared<Player>& me = PlayerManager::MyPlayer()) line->Sender->CopyFrom(*me);
  return line;
}

}  // namespace

IChatChannel& PrivateChatChannel::Init() {
  m_sessions.clear();
  m_sessionHooks.clear();
  m_focusSession = nullptr;
  FriendManager& friends = FriendManager::Instance();
  // The first list opens talks only for friends who are online at that moment; the others get
  // theirs from the change event below or when a line comes.
  m_friends.Add(friends.OnNotifyInitFriends, this, [this] {
    for (const auto& [id, entry] : FriendManager::Instance().Friends)
      if (IsOnlineFriend(entry)) GetOrAddSession(id);
  });
  m_friends.Add(friends.OnNotifyFriendInfoChanged, this, [this](const Shared<Friend>& entry) {
    // An entry in another state changes nothing here, so a talk that a stranger's line has opened
    // stays open.
    if (!entry || entry->State() != FriendState::Normal) return;
    // Both arms need the same type, and RemoveSession returns nothing, hence the cast.
    IsOnlineFriend(entry) ? void(GetOrAddSession(entry->FriendId())) : RemoveSession(entry->FriendId());
  });
  m_friends.Add(friends.OnAcceptAddFriend, this, [this](int32_t errorCode, const Shared<Friend>& entry) {
    if (errorCode == EC::Success && IsOnlineFriend(entry)) GetOrAddSession(entry->FriendId());
  });
  m_friends.Add(friends.OnNotifyFriendRemovedBy, this, [this](const Shared<Friend>& entry) {
    if (entry) RemoveSession(entry->FriendId());
  });
  m_friends.Add(friends.OnRemoveFriend, this, [this](int32_t errorCode, const Shared<Friend>& entry) {
    if (errorCode == EC::Success && entry) RemoveSession(entry->FriendId());
  });
  m_friends.Add(PlayerManager::Instance().OnMyPlayerChanged, this, &PrivateChatChannel::OnMyPlayerChanged);
  SetIsFocus(false);
  return *this;
}

void PrivateChatChannel::UnInit() {
  m_friends.Clear();
  // Every line is in its file already.
  m_sessionHooks.clear();
  m_sessions.clear();
  m_focusSession = nullptr;
}

void PrivateChatChannel::OnMyPlayerChanged(const Shared<Player>& before, const Shared<Player>& after) {
  // Compared by user id, so a new Player object for the same account leaves the talks open. A
  // missing player counts as 0.
  const int32_t was = before ? before->UserId() : 0;
  const int32_t is = after ? after->UserId() : 0;
  if (was != is) EndAllSessions();
}

void PrivateChatChannel::EndAllSessions() {
  // The ids are copied first because RemoveSession erases from m_sessions, which must not happen
  // while a loop runs over it.
  std::vector<int32_t> ids;
  for (const auto& [id, _] : m_sessions) ids.push_back(id);
  for (const int32_t id : ids) RemoveSession(id);
}

int32_t PrivateChatChannel::UnreadMsgCount() const {
  int32_t total = 0;
  for (const auto& [id, session] : m_sessions) total += session->UnreadMsgCount();
  return total;
}

PrivateChatChannel::Session PrivateChatChannel::GetOrAddSession(int32_t userId) {
  if (const Session* held = m_sessions.Find(userId)) return *held;
  auto session = New<FriendSession>(userId, PlayerManager::MyUserId());
  m_sessions.Add(userId, session);
  Subscriptions& hooks = m_sessionHooks[userId];
  hooks.Add(session->OnUnreadMsgCountChangedEvent, this, [this] { OnUnreadMsgCountChanged(*this, UnreadMsgCount()); });
  hooks.Add(session->OnIsFocusChanged, this, &PrivateChatChannel::OnSessionFocusChanged);
  // Raised once the talk is in the map and has its hooks, so a listener may look it up or focus it
  // at once.
  OnAddSession(session);
  return session;
}

void PrivateChatChannel::OnSessionFocusChanged(FriendSession& session, bool focus) {
  // The loop below turns the other talks' focus off, which calls back here with false. Returning
  // keeps that from raising the channel's event again.
  if (!focus) return;
  const Session focused = Share(&session);
  const Session previous = m_focusSession;
  // Listeners run before m_focusSession changes, so FocusSession() still gives them the previous
  // talk.
  OnFocusSessionChanged(previous, focused);
  m_focusSession = focused;
  for (const auto& [id, other] : m_sessions)
    if (other != focused) other->SetIsFocus(false);
}

void PrivateChatChannel::CancelFocusAnySession() {
  for (const auto& [id, session] : m_sessions) session->SetIsFocus(false);
  const Session previous = m_focusSession;
  // Raised even if no talk had the focus; both arguments are null then.
  OnFocusSessionChanged(previous, nullptr);
  m_focusSession = nullptr;
}

void PrivateChatChannel::RemoveSession(int32_t userId) {
  // This copy keeps the talk alive through the events below and its removal from the map.
  const Session session = GetSession(userId);
  if (!session) return;
  m_sessionHooks.erase(userId);
  if (session == m_focusSession) {
    OnFocusSessionChanged(session, nullptr);
    m_focusSession = nullptr;
  }
  // The talk is still in m_sessions while listeners run, so Sessions() and UnreadMsgCount() still
  // include it.
  OnRemoveSession(session);
  m_sessions.erase(userId);
}

void PrivateChatChannel::DoRecvMessage(const ChatLine& message) {
  if (!message || !message->Sender) return;
  const Session session = GetOrAddSession(message->Sender->UserId);
  session->OnRecvMessage(message);
}

void PrivateChatChannel::SendMessage(const std::string& text, ChatMessageContentType type, TextSent completed) {
  if (!m_focusSession) {
    if (completed) completed(EC::InvalidOperation, text);
    return;
  }
  // The word filter may answer later: the line goes to the talk it was sent in, even if the focus has moved on.
  const Ref<FriendSession> talk = m_focusSession;
  // Both callbacks share this slot: the first fills it with the line, the second settles that same
  // line. It stays null if the first failed or found the talk gone, and the second then does
  // nothing.
  const auto line = std::make_shared<ChatLine>();
  ChatManager::Instance().SendToPlayer(
      m_focusSession->FriendId(), EmojiParse::ParsePlaceholders(text), type,
      [talk, type, line, completed = std::move(completed)](int32_t errorCode, const std::string& sent) {
        if (errorCode == EC::Success && talk) {
          *line = OwnLine(sent, type);
          talk->OnSendMessage(*line);
        }
        if (completed) completed(errorCode, sent);
      },
      [talk, line](int32_t errorCode) {
        if (!talk || !*line) return;
        errorCode == EC::Success ? talk->Keep(*line) : talk->Withdraw(*line);
      });
}

FriendSession::FriendSession(int32_t friendId, int32_t ownerId) : m_friendId(friendId), m_file(ownerId, friendId) {}

void FriendSession::SetUnreadMsgCount(int32_t count) {
  if (count == m_unreadMsgCount) return;
  m_unreadMsgCount = count;
  OnUnreadMsgCountChangedEvent(count);
}

void FriendSession::SetIsFocus(bool focus) {
  if (focus == m_focus) return;
  // Changed before the events, so a listener that asks IsFocus() gets the new state.
  m_focus = focus;
  SetUnreadMsgCount(0);
  OnIsFocusChanged(*this, focus);
}

void FriendSession::OnRecvMessage(const ChatLine& message) {
  SetUnreadMsgCount(m_focus ? 0 : m_unreadMsgCount + 1);
  m_unsavedRecords.push_back(message);
  // The eleventh line pushes out the first, so the hot lines are always the tail of
  // m_unsavedRecords. HistoryCount and ReadHistory rely on that.
  if (m_hotRecords.size() >= Pag_Size) m_hotRecords.pop_front();
  m_hotRecords.push_back(message);
  Flush();
  m_latestMessage = message;
  OnRecvMessageEvent(message);
}

void FriendSession::OnSendMessage(const ChatLine& message) {
  // Must come before OnRecvMessage, whose Flush would otherwise write the line at once.
  m_awaited.push_back(message);
  OnRecvMessage(message);
}

void FriendSession::Keep(const ChatLine& message) {
  // Writes this line if nothing before it still waits, and then those behind it up to the next
  // awaited one.
  if (std::erase(m_awaited, message) > 0) Flush();
}

void FriendSession::Withdraw(const ChatLine& message) {
  if (std::erase(m_awaited, message) == 0) return;
  const auto at = std::ranges::find(m_unsavedRecords, message);
  if (at == m_unsavedRecords.end()) return;
  // Flush stops at an awaited line, so this one lies at or past m_flushed and that count stays
  // right. For the hot lines, take 25 lines with 10 hot: losing a hot one leaves 24 and 9, and
  // index 24 - 9 - 1 = 14 moves in before the nine at 15 to 23.
  m_unsavedRecords.erase(at);
  // The hot lines are the last of this talk's: one of them goes, and the line before them comes in its place.
  if (std::erase(m_hotRecords, message) > 0 && m_unsavedRecords.size() > m_hotRecords.size())
    m_hotRecords.push_front(m_unsavedRecords[m_unsavedRecords.size() - m_hotRecords.size() - 1]);
  if (m_latestMessage == message) m_latestMessage = m_unsavedRecords.empty() ? nullptr : m_unsavedRecords.back();
  Flush();
  OnWithdrawMessageEvent(message);
}

void FriendSession::Flush() {
  // The position lasts between calls, so a line is given to the file once. It moves on even when
  // Append fails, while m_appended counts only the successes.
  for (; m_flushed < m_unsavedRecords.size(); ++m_flushed) {
    const ChatLine& line = m_unsavedRecords[m_flushed];
    if (std::ranges::find(m_awaited, line) != m_awaited.end()) return;
    if (m_file.Append(*line)) ++m_appended;
  }
}

void FriendSession::RecoverHotMessage() {
  // A copy, because a listener that adds a line would change m_hotRecords during the loop.
  const auto hot = m_hotRecords;
  for (const ChatLine& line : hot) OnRecvMessageEvent(line);
  SetUnreadMsgCount(0);
}

const std::vector<ChatLine>& FriendSession::LoadFromFile() {
  if (!m_recordsFromFile) {
    // Read once, on first need, and then kept. If the file holds 30 lines and this talk appended 4
    // of them, the first 26 remain.
    std::vector<ChatLine> lines = m_file.ReadAll();
    // What this talk appended is in `m_unsavedRecords` already.
    lines.resize(lines.size() - std::min(lines.size(), m_appended));
    m_recordsFromFile = std::move(lines);
  }
  return *m_recordsFromFile;
}

ChatLine FriendSession::LatestKnownMessage() {
  if (m_latestMessage) return m_latestMessage;
  const auto& file = LoadFromFile();
  return file.empty() ? nullptr : file.back();
}

// With 25 lines in the talk, 10 of them hot, and 30 older ones in the file, this gives 15 + 30 =
// 45.
size_t FriendSession::HistoryCount() { return m_unsavedRecords.size() - m_hotRecords.size() + LoadFromFile().size(); }

void FriendSession::ReadHistory(int32_t pageIndex) {
  std::vector<ChatLine> page;
  if (pageIndex >= 0) {
    // Counted back from the newest line: the hot lines first, which the page skips, then this talk's, then the file's.
    const size_t unsaved = m_unsavedRecords.size();
    // With 10 hot lines of 25, page 1 starts at 20: steps 20 to 24 take indices 4 down to 0 of
    // this talk, and steps 25 to 29 take the file's last five. With only 3 lines, all hot, page 0
    // starts at 3, the newest line of the file.
    const size_t first = m_hotRecords.size() + Pag_Size * static_cast<size_t>(pageIndex);
    for (size_t back = first; page.size() < Pag_Size; ++back) {
      if (back < unsaved) {
        page.push_back(m_unsavedRecords[unsaved - 1 - back]);
        continue;
      }
      const auto& file = LoadFromFile();
      if (back - unsaved >= file.size()) break;
      page.push_back(file[file.size() - 1 - (back - unsaved)]);
    }
  }
  // Raised with an empty page too, for a negative index or one past the end, so each request gets
  // an answer.
  OnReadHistoryMessageEvent(page);
}

}  // namespace client
