/*
 * Connects each chat channel to the list that shows it and builds the rows for notices. An `Init`
 * sets up the base list, then subscribes to the channel, and only then asks for the history where
 * it wants one, so that a line reported during that request is not missed. `GetChatMsgItemResPath`
 * picks the row for each line, which is how notices get a look of their own. The room and family
 * lists also listen to their managers and empty themselves when the player is out. A family notice
 * can be tapped, which leads either to the member page or to a greeting.
 */
#include "client/screens/chat/ChatChannelLists.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/play/RoomManager.h"
#include "appcore/managers/social/FamilyManager.h"
#include "client/chat/FamilyChatChannel.h"
#include "client/chat/RoomChatChannel.h"
#include "client/chat/SystemChatChannel.h"
#include "client/chat/WorldChatChannel.h"
#include "client/ui/Views.h"
#include "common/config/ConfigManager.h"
#include "common/random/SafeRandom.h"
#include "views/Family.h"

namespace client {

COMPONENT(WorldChatChannelMessagesList);
COMPONENT(SystemChatChannelMessagesList);
COMPONENT(RoomChatChannelMessagesList);
COMPONENT(InRoomChatMessageList);
COMPONENT(SpectatorChatMsgList);
COMPONENT(FamilyChatChannelMessagesList);
COMPONENT(FriendChatChannelMessagesList);
COMPONENT(WorldSystemNotifyMsgItem, text);
COMPONENT(FamilySystemNotifyMsgItem, text, greet, OnClick);

namespace {

// User id 0 marks a line that no player wrote. The sender is read unchecked, so a message must
// have one.
bool IsNotice(const models::ChatMessage& message) { return message.Sender->UserId == 0; }

// A notice reads as the lobby's shortcut shows it, the sender apart from what was said.
std::string NoticeText(const models::ChatMessage& message) {
  // `ChatSaying` also cuts the joined line to the row's limit, so a long notice is shortened like
  // other lines.
  return ChatSaying(std::string(message.Sender->NickName), std::string(message.Content));
}

}  // namespace

void WorldChatChannelMessagesList::Init() {
  ChatMessagesScrollList::Init();
  WorldChatChannel& channel = WorldChatChannel::Instance();
  WhileInited(channel.OnRecvMessage, this, &WorldChatChannelMessagesList::ShowNewMessage);
  channel.RecoverMessages();
}

std::string WorldChatChannelMessagesList::GetChatMsgItemResPath(const models::ChatMessage& message) const {
  return IsNotice(message) ? WorldSystemNotifyMsgItem::RES_PATH
                           : ChatMessagesScrollList::GetChatMsgItemResPath(message);
}

void SystemChatChannelMessagesList::Init() {
  ChatMessagesScrollList::Init();
  SystemChatChannel& channel = SystemChatChannel::Instance();
  WhileInited(channel.OnRecvMessage, this, &SystemChatChannelMessagesList::ShowNewMessage);
  channel.RecoverMessages();
}

// The sender does not matter here: each line of this channel takes the notice row.
std::string SystemChatChannelMessagesList::GetChatMsgItemResPath(const models::ChatMessage&) const {
  return WorldSystemNotifyMsgItem::RES_PATH;
}

// No history is asked for, unlike in the world, system and family lists. Leaving is heard in two
// ways: the result of a leave, and the notice given before a member goes.
void RoomChatChannelMessagesList::Init() {
  ChatMessagesScrollList::Init();
  RoomManager& rooms = RoomManager::Instance();
  WhileInited(RoomChatChannel::Instance().OnRecvMessage, this, &RoomChatChannelMessagesList::ShowNewMessage);
  WhileInited(rooms.OnLeaveRoom, this, &RoomChatChannelMessagesList::OnLeaveRoom);
  WhileInited(rooms.OnNotifyBeforeLeaveRoom, this, &RoomChatChannelMessagesList::OnNotifyBeforeLeaveRoom);
}

void RoomChatChannelMessagesList::OnLeaveRoom(int32_t errorCode) {
  // Only code 0 means that the player has left; after a failed leave the lines stay.
  if (errorCode == 0) ClearMessages();
}

void RoomChatChannelMessagesList::OnNotifyBeforeLeaveRoom(const Shared<models::RoomMember>& member, bool) {
  // The notice names whichever member is going, so the lines are dropped only when it is the
  // player himself.
  if (member && member->UserId == PlayerManager::MyUserId()) ClearMessages();
}

void FamilyChatChannelMessagesList::Init() {
  ChatMessagesScrollList::Init();
  FamilyChatChannel& channel = FamilyChatChannel::Instance();
  WhileInited(channel.OnRecvMessage, this, &FamilyChatChannelMessagesList::ShowNewMessage);
  channel.RecoverMessages();
  // Being put out carries no result to check, so the list is emptied directly, while a leave goes
  // through `OnLeaveFamily` for its code.
  WhileInited(FamilyManager::Instance().OnNotifyKickedoutFamily, this, &FamilyChatChannelMessagesList::ClearMessages);
  WhileInited(FamilyManager::Instance().OnLeaveFamily, this, &FamilyChatChannelMessagesList::OnLeaveFamily);
}

std::string FamilyChatChannelMessagesList::GetChatMsgItemResPath(const models::ChatMessage& message) const {
  return IsNotice(message) ? FamilySystemNotifyMsgItem::RES_PATH
                           : ChatMessagesScrollList::GetChatMsgItemResPath(message);
}

void FamilyChatChannelMessagesList::OnLeaveFamily(int32_t errorCode) {
  if (errorCode == 0) ClearMessages();
}

void WorldSystemNotifyMsgItem::RefreshMessage(const Shared<models::ChatMessage>& message) {
  text->SetText(NoticeText(*message));
}

void FamilySystemNotifyMsgItem::RefreshMessage(const Shared<models::ChatMessage>& message) {
  // Rows come from a pool, so the tap spent on an earlier line must not count against this one.
  _clicked = false;
  const auto type = FamilyChatChannel::Instance().SystemTypeOf(message);
  _type = type ? std::optional(static_cast<int32_t>(*type)) : std::nullopt;
  text->SetText(NoticeText(*message));
  // An empty type equals neither value, so a line that is no family news leaves both flags false
  // and the button hidden.
  const bool welcomes = type == FamilyChatChannel::MessageType::JoinFamily;
  const bool manages = type == FamilyChatChannel::MessageType::ManageJoinFamily;
  greet->SetActive(welcomes || manages);
  // The key is set even when the button is hidden. The second wording is seen only on a
  // `ManageJoinFamily` line, since other kinds hide the button.
  greet->Set("textKey", std::string(welcomes ? "ChatGreet" : "ChatGiveIdentity"));
}

void FamilySystemNotifyMsgItem::OnClick() {
  // A sender-0 line that is no family news has no type, and nothing to do.
  if (_clicked) return;
  if (_type == static_cast<int32_t>(FamilyChatChannel::MessageType::ManageJoinFamily)) {
    if (const Ref<UIBaseView> management = UIViewManager::ShowView(views::UIFamilyManagementView))
      management->CustomAction("Member");
    _clicked = true;
    return;
  }
  if (_type != static_cast<int32_t>(FamilyChatChannel::MessageType::JoinFamily)) return;
  const auto speeches = ConfigManager::Instance().Get<List<std::string>>("WelcomingSpeeches.json");
  // With no speeches there is nothing to pick from, and the tap is not used up.
  if (speeches->empty()) return;
  const std::string& speech = speeches->at(SafeRandom::Instance().Next(static_cast<int32_t>(speeches->size())));
  FamilyChatChannel::Instance().SendMessage(speech, models::ChatMessageContentType::Text,
                                            Bind(this, [this](int32_t, const std::string&) { _clicked = true; }));
}

}  // namespace client
