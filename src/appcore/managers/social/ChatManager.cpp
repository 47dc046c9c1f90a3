#include "appcore/managers/social/ChatManager.h"

#include "appcore/managers/social/BlockManager.h"
#include "appcore/shell/NetPinger.h"
#include "common/util/UnixTimestamp.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/social/ChatMessages.h"

namespace appcore {

void ChatManager::Start() {
  Handle<ReceiveChatMessageMsg>([this](const ReceiveChatMessageMsg& notice) {
    const Shared<ChatMessage>& line = notice.Message;
    if (line && line->Sender && !BlockManager::IsBlocked(line->Sender->UserId)) OnReceiveMessage(*this, line);
  });
  Handle<SendChatFailMsg>([this](const SendChatFailMsg& refusal) { OnRefused(refusal.ErrorCode); });
  Follow(NetPinger::Instance().OnAnswered, [this](NetPinger&, int64_t ping) { OnPingAnswered(ping); });
  Follow(NetClientServiceManager::Instance().OnDisconnected, [this] { ForgetAwaited(); });
}

void ChatManager::Stop() {
  Manager::Stop();
  m_awaited.clear();
}

template <class Message, class... Receiver>
void ChatManager::SendLine(const std::string& content, ChatMessageContentType type, TextSent completed, Verdict verdict,
                           Receiver... receiver) {
  const auto send = [=](const std::string& masked) { return SendRequest(Message{receiver..., masked, type}); };
  // Every line that goes awaits its verdict, also one whose sender wants none: a refusal is the oldest line's.
  TextFilter::SendMasked(
      content, send,
      [this, completed = std::move(completed), verdict = std::move(verdict)](int32_t code, const std::string& masked) {
        if (completed) completed(code, masked);
        if (code == EC::Success) AwaitVerdict(verdict);
      });
}

void ChatManager::AwaitVerdict(Verdict verdict) {
  // Later than the line, and later than any ping before it: only an answer to a ping sent after the line can be the
  // word on it.
  m_lastPing = std::max(UnixTimestamp::NowInMilliseconds() + 1, m_lastPing + 1);
  if (SendRequest(PingReqMsg{m_lastPing}) != EC::Success) {
    if (verdict) verdict(EC::SendMsgFail);
    return;
  }
  if (m_awaited.size() >= MaxAwaited) {
    const Verdict oldest = std::move(m_awaited.front().verdict);
    m_awaited.pop_front();
    if (oldest) oldest(EC::SendMsgFail);
  }
  m_awaited.push_back({m_lastPing, std::move(verdict)});
}

void ChatManager::OnRefused(int32_t errorCode) {
  const int32_t code = errorCode != EC::Success ? errorCode : EC::SendMsgFail;
  if (!m_awaited.empty()) {
    const Verdict verdict = std::move(m_awaited.front().verdict);
    m_awaited.pop_front();
    if (verdict) verdict(code);
  }
  OnSendFail(*this, errorCode);
}

void ChatManager::OnPingAnswered(int64_t ping) {
  while (!m_awaited.empty() && m_awaited.front().ping <= ping) {
    const Verdict verdict = std::move(m_awaited.front().verdict);
    m_awaited.pop_front();
    if (verdict) verdict(EC::Success);
  }
}

void ChatManager::ForgetAwaited() {
  auto awaited = std::exchange(m_awaited, {});
  for (Awaited& line : awaited)
    if (line.verdict) line.verdict(EC::SendMsgFail);
}

void ChatManager::SendToPlayer(int32_t receiverId, const std::string& content, ChatMessageContentType type,
                               TextSent completed, Verdict verdict) {
  SendLine<SendChatToPlayerMsg>(content, type, std::move(completed), std::move(verdict), receiverId);
}

void ChatManager::SendToRoom(const std::string& content, ChatMessageContentType type, TextSent completed) {
  SendLine<SendChatToRoomMsg>(content, type, std::move(completed), {});
}

void ChatManager::SendChatToWorld(const std::string& content, ChatMessageContentType type, TextSent completed) {
  SendLine<SendChatToWorldMsg>(content, type, std::move(completed), {});
}

void ChatManager::SendChatToFamily(const std::string& content, ChatMessageContentType type, TextSent completed) {
  SendLine<SendChatToFamilyMsg>(content, type, std::move(completed), {});
}

void ChatManager::SendChatToFight(const std::string& content, ChatMessageContentType type, TextSent completed) {
  SendLine<SendChatToFightMsg>(content, type, std::move(completed), {});
}

}  // namespace appcore
