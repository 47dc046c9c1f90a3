/*
 * Runs the private chat page: a row for each friend with a talk, and one message list shared by
 * all the talks. PrivateChatChannel's events add and remove rows, and a chosen row gives its
 * session the focus. The change of focus binds the message list to that session, after which
 * SwitchTo has the session bring back its lines. The page keeps the number of the next history
 * page and starts it again from zero with each switch.
 */
#include "client/screens/chat/PrivateChatPanel.h"

#include "appcore/managers/social/FriendManager.h"
#include "client/chat/ChatController.h"
#include "client/chat/EmojiParse.h"
#include "client/screens/chat/ChatChannelLists.h"
#include "client/screens/chat/ChatInput.h"
#include "client/screens/chat/ChatTexts.h"
#include "client/ui/Views.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/player/PlayerBadges.h"

namespace client {

COMPONENT(ChatFriendItem, toggle, headIcon, sex, nickname, latestChat, newMessageHint, OnToggle);
COMPONENT(UIPrivateChat, friendsList, _friendRows, noTalk, messagesList, friendRows, chatTextInput);

namespace {

constexpr size_t Pag_Size = PrivateChatChannel::FriendSession::Pag_Size;

Shared<Friend> FriendOf(int32_t userId) {
  const Shared<Friend> entry = FriendManager::Instance().GetFriendByUserId(userId);
  // An entry in any state but Normal counts as no friend, so it gets no row and no talk can be
  // opened with it here.
  return entry && entry->State() == FriendState::Normal ? entry : nullptr;
}

}  // namespace

void ChatFriendItem::Init(const Shared<models::Friend>& entry) {
  // A row from the pool may still be on from its last use. Turning it off with a notice would run
  // OnToggle and look like a tap.
  toggle->SetIsOnWithoutNotify(false);
  m_friend = entry;
  const PlayerInfo& info = *entry->Info();
  headIcon->SetPlayerHeadIcon(info.UserId, info.HeadIcon, info.HeadFrame, true);
  nickname->SetText(info.NickName);
  sex->SetSex(info.Sex);
  m_session = PrivateChatChannel::Instance().GetSession(entry->FriendId());
  if (m_session) {
    m_whileInited.Add(m_session->OnRecvMessageEvent, this, &ChatFriendItem::ShowLatest);
    // The withdrawn line may not be the one on show, so the session is asked again for its latest.
    m_whileInited.Add(m_session->OnWithdrawMessageEvent, this, [this] { ShowLatest(m_session->LatestKnownMessage()); });
    m_whileInited.Add(m_session->OnUnreadMsgCountChangedEvent, this, &ChatFriendItem::ShowUnread);
    ShowUnread(m_session->UnreadMsgCount());
  }
  // A talk that has just begun shows the last line of the friend's history.
  ShowLatest(m_session ? m_session->LatestKnownMessage() : nullptr);
  m_whileInited.Add(FriendManager::Instance().OnNotifyFriendInfoChanged, this, &ChatFriendItem::OnFriendInfoChanged);
}

void ChatFriendItem::UnInit() {
  // The subscriptions go first, because the withdrawal handler reads m_session, which is emptied
  // next.
  m_whileInited.Clear();
  m_session = nullptr;
  m_friend = nullptr;
}

void ChatFriendItem::ShowLatest(const ChatLine& line) {
  latestChat->SetText(line ? ChatRowText(EmojiParse::GetRealMsgText(*line)) : Language::NoChatMsg());
}

void ChatFriendItem::OnFriendInfoChanged(const Shared<models::Friend>& entry) {
  if (entry != m_friend) return;
  const PlayerInfo& info = *entry->Info();
  headIcon->SetPlayerHeadIcon(info.UserId, info.HeadIcon, info.HeadFrame, true);
  sex->SetSex(info.Sex);
}

void ChatFriendItem::OnToggle(bool on) {
  if (on) newMessageHint->SetActive(false);
  // Passes on both turns of the toggle; the page decides what turning off means.
  OnClickEvent(*this, on);
}

void UIPrivateChat::Init() {
  chatTextInput->Init();
  chatTextInput->SetActive(false);
  PrivateChatChannel& channel = PrivateChatChannel::Instance();
  m_whileInited.Add(channel.OnAddSession, this, &UIPrivateChat::OnAddSession);
  m_whileInited.Add(channel.OnRemoveSession, this, &UIPrivateChat::OnRemoveSession);
  m_whileInited.Add(channel.OnFocusSessionChanged, this, &UIPrivateChat::OnFocusSessionChanged);
  // Talks that began before the page was made raise no event for it now, so their rows are made
  // here.
  for (const auto& [id, session] : channel.Sessions()) OnAddSession(session);
  // Needed when there are no sessions, or none with a friend: no row is made then, and nothing
  // else would show the noTalk node.
  ShowFriendsList();
  messagesList->Init();
  m_whileInited.Add(messagesList->ScrolledToTop, this, &UIPrivateChat::OnScrolledToTop);
}

void UIPrivateChat::UnInit() {
  m_whileInited.Clear();
  // Each row drops its subscriptions before it returns to the pool, or a pooled row would go on
  // following its old friend.
  for (const auto& [id, row] : m_rows)
    if (row) row->UnInit();
  _friendRows.CleanPool();
  m_rows.clear();
  chatTextInput->UnInit();
  messagesList->UnInit();
}

// Only the focus goes; the rows and their toggles stay, which lets RefreshFocusFriendChatMsgList
// find the chosen friend and take up the talk again.
void UIPrivateChat::OnDisabled() { PrivateChatChannel::Instance().CancelFocusAnySession(); }

void UIPrivateChat::ShowFriendsList() {
  friendsList->SetActive(!m_rows.empty());
  noTalk->SetActive(m_rows.empty());
}

void UIPrivateChat::OnAddSession(const Session& session) {
  // A session with someone who is no longer a friend stays in the channel but gets no row.
  if (const Shared<Friend> entry = FriendOf(session->FriendId())) GetOrAddItem(entry);
}

void UIPrivateChat::OnRemoveSession(const Session& session) {
  Ref<ChatFriendItem>* row = m_rows.Find(session->FriendId());
  if (!row) return;
  if (*row) {
    (*row)->UnInit();
    _friendRows.ReturnPoolObj(**row);
  }
  m_rows.erase(session->FriendId());
  ShowFriendsList();
}

ChatFriendItem& UIPrivateChat::GetOrAddItem(const Shared<models::Friend>& entry) {
  Ref<ChatFriendItem>* found = m_rows.Find(entry->FriendId());
  if (!found || !*found) {
    ChatFriendItem& row = _friendRows.GetPoolObj();
    row.Init(entry);
    row.OnClickEvent.Add(this, &UIPrivateChat::ChatFriendItemOnClick);
    m_rows[entry->FriendId()] = &row;
    // Looked up again, as the first search found no usable row and the insertion may have moved
    // the entries.
    found = m_rows.Find(entry->FriendId());
  }
  ShowFriendsList();
  const IChatChannel* focus = ChatController::Instance().FocusChannel();
  if (focus && focus->ChatType() == models::ChatType::Player) SetActive(true);
  return **found;
}

void UIPrivateChat::ChatWithFriend(int32_t friendId) {
  // The session comes before the row, so that a row made now finds it in Init. If OnAddSession has
  // already made the row, GetOrAddItem returns that one.
  const Session& session = PrivateChatChannel::Instance().GetOrAddSession(friendId);
  const Shared<Friend> entry = FriendOf(friendId);
  if (!entry) return;
  ChatFriendItem& row = GetOrAddItem(entry);
  session->SetIsFocus(true);
  // Setting a toggle that is already on changes nothing and so gives no notice; the handler is
  // then called directly. Otherwise the toggle's own notice leads there.
  if (row.GetToggle().IsOn()) {
    ChatFriendItemOnClick(row, true);
  } else {
    row.GetToggle().SetIsOn(true);
  }
}

void UIPrivateChat::RefreshFocusFriendChatMsgList() {
  for (const auto& [id, row] : m_rows) {
    // Returns from inside the loop, since ChatWithFriend may add to m_rows and the walk must not
    // go on after that.
    if (row && row->GetToggle().IsOn()) return ChatWithFriend(id);
  }
}

void UIPrivateChat::ChatFriendItemOnClick(ChatFriendItem& row, bool on) {
  if (on) {
    // The other rows are turned off without notice; with one, each would come back here as a tap
    // and be turned on again.
    for (const auto& [id, other] : m_rows)
      if (other && other.Get() != &row) other->GetToggle().SetIsOnWithoutNotify(false);
    return SwitchTo(row);
  }
  // The chosen row stays chosen when tapped again.
  row.GetToggle().SetIsOnWithoutNotify(true);
  // A second tap on the talk in focus does not load it anew, which keeps the lines and the place
  // the player has scrolled to. After the page was hidden the focus is gone, and the same tap
  // opens the talk again.
  if (!row.GetSession() || !row.GetSession()->IsFocus()) SwitchTo(row);
}

void UIPrivateChat::SwitchTo(ChatFriendItem& row) {
  // A row's talk may have ended and begun again since the row was made.
  const Session& session = PrivateChatChannel::Instance().GetOrAddSession(row.GetFriend()->FriendId());
  // The focus must come before the lines are read: OnFocusSessionChanged subscribes the list to
  // this session, and history pages reach it only through that subscription.
  session->SetIsFocus(true);
  messagesList->ClearMessages();
  m_historyPage = 0;
  session->RecoverHotMessage();
  // A talk opens on a page of lines at least, from its history when too few are new, so that there is a list to pull.
  for (size_t shown = session->HotCount(), kept = session->HistoryCount(); shown < Pag_Size && kept > 0;) {
    // If Pag_Size were 10, with 4 hot lines and 13 in the history, one page would bring shown to
    // 14 and leave kept at 3, and the loop would end. m_historyPage is then 1, the page that the
    // next pull asks for. A short history ends the loop through kept instead.
    const size_t page = std::min(Pag_Size, kept);
    session->ReadHistory(m_historyPage++);
    shown += page;
    kept -= page;
  }
  messagesList->ReLayoutAndScrollToBottom();
}

void UIPrivateChat::OnFocusSessionChanged(const Session&, const Session& now) {
  // Lets go of the talk before, whose new lines would otherwise land in the list of the one now
  // open.
  m_focused.Clear();
  if (now) {
    m_focused.Add(now->OnRecvMessageEvent, this, &UIPrivateChat::OnReceiveMsgEvent);
    m_focused.Add(now->OnReadHistoryMessageEvent, this, &UIPrivateChat::OnShowHistoryMessage);
    m_focused.Add(now->OnWithdrawMessageEvent, this,
                  [this](const ChatLine& line) { messagesList->RemoveMessage(line); });
  } else {
    messagesList->ClearMessages();
    m_historyPage = 0;
  }
  m_currentSession = now;
  chatTextInput->SetActive(static_cast<bool>(now));
  // An open talk without lines asks for the first.
  friendRows->Set("emptyKey", now ? "NoChatMsg" : "ChatPickFriend");
}

void UIPrivateChat::OnScrolledToTop() {
  // Goes on from the page after those that SwitchTo read, so no page is shown twice. The lines
  // come back through OnShowHistoryMessage.
  if (m_currentSession) m_currentSession->ReadHistory(m_historyPage++);
}

void UIPrivateChat::OnReceiveMsgEvent(const ChatLine& line) { messagesList->ShowNewMessage(line); }

void UIPrivateChat::OnShowHistoryMessage(const std::vector<ChatLine>& page) { messagesList->ShowHistoryMessage(page); }

void UIPrivateChat::ReLayoutAndScrollToBottom() { messagesList->ReLayoutAndScrollToBottom(); }

}  // namespace client
