/*
 * Shows the latest chat lines in small strips of pooled rows. A list registers itself with the
 * chat hub as a filter for the types in its flags, and the hub then hands it lines through
 * OnRecvMessage. Its received flag decides whether the frame around it shows the hint, and the
 * frame hears of changes through ReceivedMsgChanged. ChatThumbFrame runs its list only while
 * enabled, whereas FightChatThumbFrame leaves that to its owner's Init and UnInit.
 */
#include "client/screens/chat/ChatThumbs.h"

#include <algorithm>
#include <deque>

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/play/RoomManager.h"
#include "appcore/managers/social/FamilyManager.h"
#include "client/chat/ChatController.h"
#include "client/chat/EmojiParse.h"
#include "client/chat/SystemChatChannel.h"
#include "client/chat/WorldChatChannel.h"
#include "client/screens/chat/ChatTexts.h"
#include "client/screens/chat/UIChatView.h"
#include "client/ui/Views.h"
#include "models/general/EC.h"
#include "views/Chat.h"

namespace client {

COMPONENT(ThumbChatMessageItem, mark, privateMark, roomMark, worldMark, chatType, message);
COMPONENT(ThumbChatMessageList, limits, rows, flags, showMsgTypeMark);
COMPONENT(ChatThumbFrame, openPrevious, chatType, messageList, hint, OnClick);
COMPONENT(FightChatThumbFrame, messageList, hint);

void ThumbChatMessageItem::RefreshMessage(const Shared<models::ChatMessage>& line, bool showMark) {
  m_line = line;
  std::string type;
  SpriteRef picture;
  // The whole value is compared, not single bits, so a combined type matches only where the
  // combination is listed: World | System shows as world, while System alone has its own name.
  switch (static_cast<int32_t>(line->ChatType)) {
    case static_cast<int32_t>(models::ChatType::Player):
      type = Language::ChatTypePrivate();
      picture = privateMark;
      break;
    case static_cast<int32_t>(models::ChatType::Room):
      type = Language::ChatTypeRoom();
      picture = roomMark;
      break;
    case static_cast<int32_t>(models::ChatType::World):
    case static_cast<int32_t>(models::ChatType::World | models::ChatType::System):
      type = Language::ChatTypeWorld();
      picture = worldMark;
      break;
    case static_cast<int32_t>(models::ChatType::Family):
      type = Language::ChatTypeFamily();
      picture = worldMark;
      break;
    case static_cast<int32_t>(models::ChatType::System):
      type = Language::System();
      picture = worldMark;
      break;
    default:  // a fight's line, among others, is not marked
      break;
  }
  // A type without a case leaves the picture and the name empty, which hides the mark and wipes
  // what a reused row showed before. showMark hides the picture only; the channel's name is set
  // either way.
  mark->SetActive(showMark && picture);
  mark->SetSprite(picture);
  chatType->SetText(type);
  const bool mine = line->Sender->UserId == PlayerManager::MyUserId();
  const std::string name = mine ? Language::Me() : std::string(line->Sender->NickName);
  message->SetText(ChatSaying(name, EmojiParse::GetRealMsgText(*line)));
}

void ThumbChatMessageList::Init() {
  SetReceivedMsg(false);
  Register();
}

void ThumbChatMessageList::UnInit() {
  // Leaves the hub first, so that no line asks for a row once the rows have gone back to the pool.
  Unregister();
  rows.CleanPool();
  SetReceivedMsg(false);
}

// The hub was given a reference to this list, so a list destroyed without UnInit must still leave
// it. After UnInit this does nothing, as m_registered is already false.
void ThumbChatMessageList::OnDestroyed() { Unregister(); }

void ThumbChatMessageList::Register() {
  if (m_registered) return;
  m_registered = true;
  ChatController::Instance().RegisterChatTypeFilter(*this);
  m_whileRegistered.Add(FamilyManager::Instance().OnMyFamilyChanged, this,
                        [this](const Shared<Family>& before, const Shared<Family>&) {
                          // Joining a first family has no family before it and drops nothing;
                          // leaving one or changing to another does.
                          if (before) DropLines(models::ChatType::Family);
                        });
  RoomManager& rooms = RoomManager::Instance();
  m_whileRegistered.Add(rooms.OnLeaveRoom, this, [this](int32_t errorCode) {
    // A failed attempt to leave keeps the room's lines, since the player is still in it.
    if (errorCode == EC::Success) DropLines(models::ChatType::Room);
  });
  m_whileRegistered.Add(rooms.OnNotifyBeforeLeaveRoom, this, [this](const Shared<RoomMember>& member, bool) {
    // The notice can name another member, whose going leaves this player's lines alone.
    if (member && member->UserId == PlayerManager::MyUserId()) DropLines(models::ChatType::Room);
  });
}

void ThumbChatMessageList::Unregister() {
  if (!m_registered) return;
  m_registered = false;
  ChatController::Instance().UnregisterChatTypeFilter(*this);
  m_whileRegistered.Clear();
}

void ThumbChatMessageList::DropLines(models::ChatType bits) {
  // Runs from the end, because returning a row moves the later ones down: with three rows,
  // returning row 1 puts row 2 at index 1, which a forward loop would step over.
  for (int index = rows.Count() - 1; index >= 0; --index) {
    const Shared<models::ChatMessage>& line = rows[index].Line();
    if (line && SharesBits(line->ChatType, bits)) rows.ReturnPoolObj(rows[index]);
  }
  if (rows.IsEmpty()) SetReceivedMsg(false);
}

void ThumbChatMessageList::SetReceivedMsg(bool received) {
  // Listeners hear changes only, so of several lines in a row just the first raises the event.
  if (received == m_receivedMsg) return;
  m_receivedMsg = received;
  ReceivedMsgChanged(received);
}

namespace {

// Whether the chat's pages list the line. They turn away a notice of the server's that they already hold, as it tells
// its notices in turn again and again; the hub hands a line to the channels before the shortcuts.
bool IsListed(const ChatLine& line) {
  // A sender with the id 0 marks a notice of the server's. Only notices of the world or system
  // type are looked up; players' lines and notices of other types count as listed at once.
  const bool notice = line->Sender && line->Sender->UserId == 0;
  if (!notice || !SharesBits(line->ChatType, models::ChatType::World | models::ChatType::System)) return true;
  const auto holds = [&](const std::deque<ChatLine>& lines) { return std::ranges::find(lines, line) != lines.end(); };
  return holds(WorldChatChannel::Instance().HistoryRecords()) || holds(SystemChatChannel::Instance().HistoryRecords());
}

}  // namespace

void ThumbChatMessageList::OnRecvMessage(const ChatLine& line) {
  if (!IsListed(line)) return;
  SetReceivedMsg(true);
  // The oldest row goes back, and comes out again as the newest.
  if (limits > 0 && rows.Count() >= limits) rows.ReturnPoolObj(rows[0]);
  // With limits at 3 and three rows shown, row 0 has just gone back, so the count is 3 again after
  // this.
  rows.GetPoolObj().RefreshMessage(line, showMsgTypeMark);
}

void ChatThumbFrame::OnEnabled() {
  messageList->Init();
  // Init has already lowered the flag if it was up, before this frame listens, so the present
  // state is read once here and later changes come by the event.
  ShowHint(messageList->ReceivedMsg());
  WhileEnabled(messageList->ReceivedMsgChanged, this, &ChatThumbFrame::ShowHint);
}

void ChatThumbFrame::OnDisabled() { messageList->UnInit(); }

void ChatThumbFrame::OnClick() {
  const Ref<UIChatView> view = UIViewManager::ShowView<UIChatView>(views::UIChatView);
  // With openPrevious the view is left on whatever page it shows by itself.
  if (view && !openPrevious) view->SetType(static_cast<UIChatView::ChatViewType>(chatType), 0);
}

void FightChatThumbFrame::OnEnabled() {
  // The list may have taken lines since Init while this strip was disabled, so the hint follows
  // the present state first.
  ShowHint(messageList->ReceivedMsg());
  WhileEnabled(messageList->ReceivedMsgChanged, this, &FightChatThumbFrame::ShowHint);
}

}  // namespace client
