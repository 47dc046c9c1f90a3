/*
 * Routes chat lines by their chat-type bits, first to the held channels and then to the registered
 * filters. Lines arrive through ChatManager's receive event or straight through DoRecvMsg, and
 * both ways end in the same loop. Init must run before any of this works, and UnInit drops the
 * channels, the filters and the focus together. The focus is kept twice, as the pointer here and
 * as a flag in the channel, and SwitchChannel updates both.
 */
#include "client/chat/ChatController.h"

#include "client/chat/FamilyChatChannel.h"
#include "client/chat/FightChatChannel.h"
#include "client/chat/PrivateChatChannel.h"
#include "client/chat/RoomChatChannel.h"
#include "client/chat/SystemChatChannel.h"
#include "client/chat/WorldChatChannel.h"
#include "client/ui/text/Language.h"
#include "common/core/log/Logger.h"

namespace client {

ENUM_NAMES(ChatChannelType, Unkown, Player, Room, World, Family, Fight, System);

namespace {

// Built at first use, so an opener can be installed even while other statics are still being
// initialised.
ChatController::Opener& InstalledOpener() {
  static ChatController::Opener opener;
  return opener;
}

}  // namespace

ChatLine MakeSystemLine(models::ChatType type, const std::string& content) {
  auto line = New<ChatMessage>();
  line->ChatType = type;
  // Only the name is set: the sender's id stays 0, which is how ChatHistory and the family channel
  // recognise a system line.
  line->Sender->NickName = Language::System();
  line->Content = content;
  line->ContentType = ChatMessageContentType::Text;
  return line;
}

void ChatController::Init() {
  m_channels.clear();
  AddChannel(FamilyChatChannel::Instance().Init());
  AddChannel(PrivateChatChannel::Instance().Init());
  AddChannel(RoomChatChannel::Instance().Init());
  AddChannel(WorldChatChannel::Instance().Init());
  AddChannel(FightChatChannel::Instance().Init());
  AddChannel(SystemChatChannel::Instance().Init());
  // Filters registered before this point are dropped, so they must register after Init.
  m_chatTypeFilters.clear();
  m_manager.Add(ChatManager::Instance().OnReceiveMessage, this, &ChatController::OnReceiveMessage);
}

void ChatController::UnInit() {
  // Unsubscribing comes first, so that no incoming line reaches a channel that is already closed.
  m_manager.Clear();
  for (const auto& [type, channel] : m_channels) channel->UnInit();
  m_channels.clear();
  m_chatTypeFilters.clear();
  m_focusChannel = nullptr;
}

void ChatController::AddChannel(IChatChannel& channel) {
  const ChatChannelType type = channel.ChannelType();
  for (const auto& [held, _] : m_channels)
    if (held == type) return;
  m_channels.emplace_back(type, &channel);
}

IChatChannel* ChatController::GetChatChannel(ChatChannelType type) const {
  for (const auto& [held, channel] : m_channels)
    if (held == type) return channel;
  if (type != ChatChannelType::Unkown) Logger::LogWarning(Format("{0} Not Exist Channel Receiver", type));
  return nullptr;
}

IChatChannel* ChatController::SwitchChannel(ChatChannelType type) {
  IChatChannel* previous = m_focusChannel;
  IChatChannel* next = GetChatChannel(type);
  if (previous) previous->SetIsFocus(false);
  // The pointer changes before either the new channel or the listeners are told, so FocusChannel
  // already answers with the new one. Switching to the channel in focus turns its flag off and on
  // again and still raises the event.
  m_focusChannel = next;
  if (next) next->SetIsFocus(true);
  OnSwitchChannel(*this, previous, next);
  return next;
}

bool ChatController::InstallOpener(Opener opener) {
  InstalledOpener() = std::move(opener);
  return true;
}

void ChatController::OpenChat(ChatChannelType page, int32_t friendId) {
  if (const Opener& opener = InstalledOpener()) opener(page, friendId);
}

void ChatController::RegisterChatTypeFilter(IChatTypeFilter& filter) { m_chatTypeFilters.emplace_back(&filter); }

void ChatController::UnregisterChatTypeFilter(IChatTypeFilter& filter) {
  for (auto entry = m_chatTypeFilters.begin(); entry != m_chatTypeFilters.end(); ++entry)
    if (entry->Get() == &filter) {
      m_chatTypeFilters.erase(entry);
      return;
    }
}

void ChatController::DoRecvMsg(const ChatLine& message) {
  if (!message) return;
  // Snapshots: a receiver may open or close what registers here.
  const auto channels = m_channels;
  for (const auto& [type, channel] : channels)
    if (SharesBits(channel->ChatType(), message->ChatType)) channel->DoRecvMessage(message);
  const auto filters = m_chatTypeFilters;
  // The copy holds references that are tested at their turn, since an earlier receiver may have
  // destroyed a filter. One that was merely unregistered meanwhile still hears this line.
  for (const Ref<IChatTypeFilter>& filter : filters)
    if (filter && SharesBits(filter->Flag(), message->ChatType)) filter->OnRecvMessage(message);
}

void ChatController::OnReceiveMessage(ChatManager&, const ChatLine& message) { DoRecvMsg(message); }

}  // namespace client
