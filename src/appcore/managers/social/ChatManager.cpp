#include "appcore/managers/social/ChatManager.h"

#include "appcore/managers/social/BlockManager.h"
#include "serialisation/social/ChatMessages.h"

namespace appcore {

namespace {

template <class Message, class... Receiver>
void SendLine(const std::string& content, ChatMessageContentType type, TextSent completed, Receiver... receiver) {
  const auto send = [=](const std::string& masked) { return SendRequest(Message{receiver..., masked, type}); };
  TextFilter::SendMasked(content, send, std::move(completed));
}

}  // namespace

void ChatManager::Start() {
  Handle<ReceiveChatMessageMsg>([this](const ReceiveChatMessageMsg& notice) {
    const Shared<ChatMessage>& line = notice.Message;
    if (line && line->Sender && !BlockManager::IsBlocked(line->Sender->UserId)) OnReceiveMessage(*this, line);
  });
  Relay<SendChatFailMsg>(OnSendFail);
}

void ChatManager::SendToPlayer(int32_t receiverId, const std::string& content, ChatMessageContentType type,
                               TextSent completed) {
  SendLine<SendChatToPlayerMsg>(content, type, std::move(completed), receiverId);
}

void ChatManager::SendToRoom(const std::string& content, ChatMessageContentType type, TextSent completed) {
  SendLine<SendChatToRoomMsg>(content, type, std::move(completed));
}

void ChatManager::SendChatToWorld(const std::string& content, ChatMessageContentType type, TextSent completed) {
  SendLine<SendChatToWorldMsg>(content, type, std::move(completed));
}

void ChatManager::SendChatToFamily(const std::string& content, ChatMessageContentType type, TextSent completed) {
  SendLine<SendChatToFamilyMsg>(content, type, std::move(completed));
}

void ChatManager::SendChatToFight(const std::string& content, ChatMessageContentType type, TextSent completed) {
  SendLine<SendChatToFightMsg>(content, type, std::move(completed));
}

}  // namespace appcore
