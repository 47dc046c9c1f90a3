/*
 * Runs the full-screen chat. Turning a tab on makes its channel the hub's focus, and a typed line
 * goes to whichever channel has that focus, so the tabs and the sending meet only in
 * `ChatController`. An opening hides pages and tabs at its start and picks the page at its end;
 * `SetType` just stores its wish until then and acts at once afterwards. A refusal may come during
 * the send or long after it, so the field and the chat of a line are remembered with it. Hub
 * subscriptions last from `DoInit` to `OnDestroyed`, others only while the view is open.
 */
#include "client/screens/chat/UIChatView.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/play/RoomManager.h"
#include "appcore/managers/social/ChatManager.h"
#include "client/chat/ChatController.h"
#include "client/chat/FamilyChatChannel.h"
#include "client/chat/PrivateChatChannel.h"
#include "client/screens/chat/ChatChannelLists.h"
#include "client/screens/chat/ChatInput.h"
#include "client/screens/chat/ChatTexts.h"
#include "client/screens/chat/PrivateChatPanel.h"
#include "client/ui/Views.h"
#include "common/core/log/Logger.h"
#include "models/player/Player.h"
#include "views/Chat.h"

namespace client {

COMPONENT(UIChatView, m_TypeToggles, privateNewMsgHint, familyNewMsgHint, systemMsgList, worldMsgList, roomMsgList,
          familyMsgList, privateChat, chatTextInput, OnClickActiveWorldChannel, OnClickActivePrivateChannel,
          OnClickActiveRoomChannel, OnClickActiveFamilyChannel, OnClickActiveSystemChannel);

namespace {

// The lists held back lines while they were hidden; they show them once the page has settled.
constexpr double RefreshDelaySeconds = 0.1;

// World has no case of its own: it shares the default with the channels that have no page, so an
// opening always gets a valid tab.
UIChatView::ChatViewType PageOf(ChatChannelType channel) {
  switch (channel) {
    case ChatChannelType::Player:
      return UIChatView::ChatViewType::cvtFriend;
    case ChatChannelType::Room:
      return UIChatView::ChatViewType::cvtRoom;
    case ChatChannelType::Family:
      return UIChatView::ChatViewType::cvtFamily;
    case ChatChannelType::System:
      return UIChatView::ChatViewType::CvtSystem;
    default:
      return UIChatView::ChatViewType::cvtWorld;
  }
}

// The hub opens the view for the screens that ask it to.
[[maybe_unused]] const bool installed = ChatController::InstallOpener([](ChatChannelType page, int32_t friendId) {
  // `SetType` comes after `ShowView`. If the opening is still running, the page and friend are
  // stored and `DoOpenComplete` applies them; if the view was open already, they apply here.
  if (const Ref<UIChatView> chat = UIViewManager::ShowView<UIChatView>(views::UIChatView))
    chat->SetType(PageOf(page), friendId);
});

}  // namespace

// Before the opening completes the tabs are hidden and the page is still to be chosen, so the
// values only wait. A `userId` of 0 asks for no particular talk.
void UIChatView::SetType(ChatViewType type, int32_t userId) {
  m_ChatViewType = type;
  m_UserId = userId;
  if (m_opened) ShowOpeningPage();
}

void UIChatView::DoInit() {
  UIBaseView::DoInit();
  systemMsgList->Init();
  worldMsgList->Init();
  roomMsgList->Init();
  privateChat->Init();
  familyMsgList->Init();
  // This event brings a code but no line, so the failure is laid to the latest line sent, through
  // `m_sendingInput` and `m_sentTo`.
  m_whileAlive.Add(ChatManager::Instance().OnSendFail, this, [this](int32_t code) {
    HintUtility::ShowHintAtErrorCode(code);
    TakeBack(m_sendingInput, m_sentTo);
  });
  chatTextInput->Init();
  // The inputs are parts of this view, and go with it.
  for (const Ref<ChatTextInput>& input : {chatTextInput, Ref<ChatTextInput>(&privateChat->Input())}) {
    // The input is captured by value, since the loop's reference is gone when the player types.
    // `m_sendingInput` must be set before the call, because `OnClickSendMsg` copies it into the
    // completion.
    input->OnInputText = [this, input](const std::string& text, models::ChatMessageContentType type) {
      m_sendingInput = input;
      return OnClickSendMsg(text, type);
    };
  }
  chatTextInput->onClick.Add(this, &UIChatView::OnClickInput);
  PrivateChatChannel& privates = PrivateChatChannel::Instance();
  FamilyChatChannel& family = FamilyChatChannel::Instance();
  m_whileAlive.Add(privates.OnUnreadMsgCountChanged, this, &UIChatView::OnUnreadMsgCountChanged);
  m_whileAlive.Add(family.OnUnreadMsgCountChanged, this, &UIChatView::OnUnreadMsgCountChanged);
  // The events tell of changes only. Lines that were unread before this view existed would leave
  // the tabs unmarked without these first two calls.
  OnUnreadMsgCountChanged(privates, privates.UnreadMsgCount());
  OnUnreadMsgCountChanged(family, family.UnreadMsgCount());
}

// What the player typed and did not send goes with the closing.
void UIChatView::DoResetOpening() {
  UIBaseView::DoResetOpening();
  chatTextInput->Clear();
  privateChat->Input().Clear();
}

void UIChatView::OnDestroyed() {
  // The subscriptions go first, so that no count or failure from the hub reaches parts that are
  // being taken down.
  m_whileAlive.Clear();
  if (chatTextInput) chatTextInput->UnInit();
  if (privateChat) privateChat->UnInit();
  for (const Ref<ChatMessagesScrollList>& list : std::initializer_list<Ref<ChatMessagesScrollList>>{
           roomMsgList.Get(), worldMsgList.Get(), familyMsgList.Get(), systemMsgList.Get()})
    if (list) list->UnInit();
  UIBaseView::OnDestroyed();
}

// The channel's type chooses the mark; a channel of another type changes neither.
void UIChatView::OnUnreadMsgCountChanged(IChatChannel& channel, int32_t count) {
  if (channel.ChatType() == models::ChatType::Family) familyNewMsgHint->SetActive(count > 0);
  if (channel.ChatType() == models::ChatType::Player) privateNewMsgHint->SetActive(count > 0);
}

// The tabs stay hidden until `DoOpenComplete`, so the player cannot choose a page halfway through
// the opening. While the view is open, each channel switch starts the delayed refresh again.
void UIChatView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  HidePages();
  WhileOpen(ChatController::Instance().OnSwitchChannel, this, &UIChatView::RefreshOnOpenComplete);
  for (const Ref<Toggle>& tab : m_TypeToggles) tab->SetActive(false);
}

void UIChatView::HidePages() {
  for (Component* page : std::initializer_list<Component*>{systemMsgList.Get(), worldMsgList.Get(), privateChat.Get(),
                                                           roomMsgList.Get(), familyMsgList.Get()})
    page->SetActive(false);
}

void UIChatView::DoOpenComplete() {
  UIBaseView::DoOpenComplete();
  for (const Ref<Toggle>& tab : m_TypeToggles) tab->SetActive(true);
  const bool inRoom = static_cast<bool>(RoomManager::Instance().Room);
  const bool inFamily = PlayerManager::MyPlayer()->FamilyId() != 0;
  // Tabs are found by the number of their `ChatViewType`: room is 2 and family is 3. The list in
  // the layout must keep the order of the enum, and `at` throws if it is too short.
  Toggle& roomTab = *m_TypeToggles.at(static_cast<size_t>(ChatViewType::cvtRoom));
  roomTab.SetActive(inRoom);
  // Only the room tab is also switched off, without running its handler, so that a hidden tab does
  // not count as the chosen one.
  if (!inRoom) roomTab.SetIsOnWithoutNotify(false);
  m_TypeToggles.at(static_cast<size_t>(ChatViewType::cvtFamily))->SetActive(inFamily);
  ShowOpeningPage();
  m_opened = true;
  RefreshOnOpenComplete();
  for (const Ref<ChatMessagesScrollList>& list : std::initializer_list<Ref<ChatMessagesScrollList>>{
           systemMsgList.Get(), worldMsgList.Get(), roomMsgList.Get(), familyMsgList.Get()})
    list->ReLayoutAndScrollToBottom();
}

// A page whose tab is hidden cannot be shown: the world's is, in its place.
UIChatView::ChatViewType UIChatView::OpeningPage() const {
  // The same two tests hide the tabs in `DoOpenComplete`, and must stay in step with them. Asked
  // for the family page with a `FamilyId` of 0, this answers with the world's.
  const bool inRoom = static_cast<bool>(RoomManager::Instance().Room);
  const bool inFamily = PlayerManager::MyPlayer()->FamilyId() != 0;
  if ((m_ChatViewType == ChatViewType::cvtRoom && !inRoom) || (m_ChatViewType == ChatViewType::cvtFamily && !inFamily))
    return ChatViewType::cvtWorld;
  return m_ChatViewType;
}

void UIChatView::ShowOpeningPage() {
  const ChatViewType type = OpeningPage();
  // The page comes before the talk: the tab's handler focuses the friends' channel and reopens the
  // row chosen last, and `ChatWithFriend` then moves on to the friend asked for.
  ShowPage(type);
  if (type == ChatViewType::cvtFriend && m_UserId != 0) privateChat->ChatWithFriend(m_UserId);
  chatTextInput->SetActive(type == ChatViewType::cvtWorld || type == ChatViewType::cvtRoom ||
                           type == ChatViewType::cvtFamily);
}

// Switching the tab on runs its handler, which switches the channel, even when it was on already.
void UIChatView::ShowPage(ChatViewType type) {
  Toggle& tab = *m_TypeToggles.at(static_cast<size_t>(type));
  if (tab.IsOn()) {
    tab.SetIsOnWithoutNotify(false);
  }
  tab.SetIsOn(true);
}

void UIChatView::OnClickActiveWorldChannel(bool on) {
  // Only the tab turning on acts. Were the call for a tab turning off let through, it would switch
  // the hub back to the channel being left. The other tab handlers do the same.
  if (!on) return;
  chatTextInput->SetActive(true);
  ChatController::Instance().SwitchChannel(ChatChannelType::World);
}

void UIChatView::OnClickActiveRoomChannel(bool on) {
  if (!on) return;
  chatTextInput->SetActive(true);
  ChatController::Instance().SwitchChannel(ChatChannelType::Room);
}

void UIChatView::OnClickActiveFamilyChannel(bool on) {
  if (!on) return;
  chatTextInput->SetActive(true);
  ChatController::Instance().SwitchChannel(ChatChannelType::Family);
}

void UIChatView::OnClickActiveSystemChannel(bool on) {
  if (!on) return;
  chatTextInput->SetActive(false);
  ChatController::Instance().SwitchChannel(ChatChannelType::System);
}

void UIChatView::OnClickActivePrivateChannel(bool on) {
  if (!on) return;
  // The shared input is hidden because this page has its own. The page is made active before its
  // talk is opened again.
  chatTextInput->SetActive(false);
  ChatController::Instance().SwitchChannel(ChatChannelType::Player);
  privateChat->SetActive(true);
  privateChat->RefreshFocusFriendChatMsgList();
}

// Hidden lists are scrolled along with the shown one, so the handler need not know which page is
// in front.
void UIChatView::OnClickInput() {
  for (const Ref<ChatMessagesScrollList>& list : std::initializer_list<Ref<ChatMessagesScrollList>>{
           systemMsgList.Get(), worldMsgList.Get(), roomMsgList.Get(), familyMsgList.Get()})
    list->ReLayoutAndScrollToBottom();
  privateChat->ReLayoutAndScrollToBottom();
}

void UIChatView::RefreshOnOpenComplete() {
  // The wait starts anew with each call, so several quick channel switches end in one refresh, 0.1
  // seconds after the last.
  CancelDelayedCalls();
  CallAfter(RefreshDelaySeconds, [this] {
    systemMsgList->RefreshOnOpenComplete();
    worldMsgList->RefreshOnOpenComplete();
    roomMsgList->RefreshOnOpenComplete();
    familyMsgList->RefreshOnOpenComplete();
  });
}

void UIChatView::DoCloseStart() {
  // Cleared first, so that a `SetType` during the closing is kept for the next opening instead of
  // switching a page on in a view that is going away.
  m_opened = false;
  UIBaseView::DoCloseStart();
  HidePages();
}

void UIChatView::DoCloseComplete() {
  CancelDelayedCalls();
  // With every tab off, the next opening starts with no page chosen.
  for (const Ref<Toggle>& tab : m_TypeToggles) tab->SetIsOnWithoutNotify(false);
  ChatController::Instance().SwitchChannel(ChatChannelType::Unkown);
  UIBaseView::DoCloseComplete();
}

bool UIChatView::OnClickSendMsg(const std::string& text, models::ChatMessageContentType type) {
  const double now = Frame::Time();
  // The window is fixed, not sliding. With lines at 10.0, 10.2, 10.4, 10.6 and 10.8 the count
  // reaches 5; a sixth at 11.0 makes it 6 and is refused. At 12.0 the window is over and the count
  // restarts at 1. Refused tries count too, but do not prolong the window. The start value of -1e9
  // lets the first line open a window.
  if (now < _sentTimeWindowStartPoint + _sentTimeWindow) {
    ++_sentCount;
  } else {
    _sentTimeWindowStartPoint = now;
    _sentCount = 1;
  }
  if (_sentCount > _maxCountAtWindow) {
    HintUtility::ShowHint(Language::SendFrequentlyMsg());
    return false;  // the line stays in the field
  }
  IChatChannel* channel = ChatController::Instance().FocusChannel();
  if (!channel && IsShown()) {
    // A line sent while the view is still opening goes to the page that the opening will show.
    ShowPage(OpeningPage());
    // `ShowPage` has run the tab's handler by now, which switched the channel, so the hub is asked
    // again.
    channel = ChatController::Instance().FocusChannel();
  }
  if (!channel) {
    Logger::LogError("No Channel To Send Message");
    return false;
  }
  // The completion may come later, once the word filter has run: it outlives this call, and the field may have been
  // emptied by then.
  m_sentTo = ShownChat();
  // Shared with the completion, which may outlive this call. If it fails before `SendMessage`
  // returns, the flag makes the result false and the line stays in its field; if it fails later,
  // only `TakeBack` can return the line.
  const auto refused = std::make_shared<bool>(false);
  channel->SendMessage(text, type,
                       [refused, input = m_sendingInput, sentTo = m_sentTo](int32_t code, const std::string&) {
                         if (code == 0) return;
                         *refused = true;
                         HintUtility::ShowHintAtErrorCode(code);
                         TakeBack(input, sentTo);
                       });
  return !*refused;
}

std::pair<ChatChannelType, int32_t> UIChatView::ShownChat() {
  const IChatChannel* focus = ChatController::Instance().FocusChannel();
  // With no channel in focus the result is the value-initialised pair. The friend's id is 0 on
  // every page but the friends' one, and there too while no talk is in focus.
  if (!focus) return {};
  const auto& talk = PrivateChatChannel::Instance().FocusSession();
  const bool withFriend = focus->ChannelType() == ChatChannelType::Player && talk;
  return {focus->ChannelType(), withFriend ? talk->FriendId() : 0};
}

void UIChatView::TakeBack(const Ref<ChatTextInput>& input, std::pair<ChatChannelType, int32_t> sentTo) {
  // Both halves must match. A line refused in the talk with friend 42 is not put back once friend
  // 7 is shown, though the channel is the same.
  if (input && ShownChat() == sentTo) input->TakeBack();
}

}  // namespace client
