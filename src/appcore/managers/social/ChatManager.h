#pragma once

#include <deque>

#include "appcore/shell/Manager.h"
#include "models/social/Chat.h"

namespace appcore {

// Sends and receives chat lines. Channels and history belong to the chat screens.
//
// The server answers a line only to refuse it, and names no line in its refusal. Each line that goes is followed by a
// ping: the server handles both in turn, so a refusal that comes before an answer to a ping sent after the line is the
// oldest waiting line's, and an answer without one tells that the line was taken.
class ChatManager : public Manager<ChatManager> {
 public:
  // The server's word on a line that went: 0 once it has taken it, else why it refused it, or `SendMsgFail` when the
  // connection ended first.
  using Verdict = std::function<void(int32_t errorCode)>;
  // Lines whose verdict may be awaited at once; an older one counts as not sent.
  static constexpr size_t MaxAwaited = 32;

  // Not for a blocked sender's lines.
  Notice<const Shared<ChatMessage>&> OnReceiveMessage;
  // The server has refused a line; it does not say which.
  Answer<> OnSendFail;

  void Start();
  void Stop();

  // Illegal words are masked. The completion may come before the call returns; the verdict comes later, for a line
  // that went.
  void SendToPlayer(int32_t receiverId, const std::string& content, ChatMessageContentType type,
                    TextSent completed = {}, Verdict verdict = {});
  void SendToRoom(const std::string& content, ChatMessageContentType type, TextSent completed = {});
  void SendChatToWorld(const std::string& content, ChatMessageContentType type, TextSent completed = {});
  void SendChatToFamily(const std::string& content, ChatMessageContentType type, TextSent completed = {});
  void SendChatToFight(const std::string& content, ChatMessageContentType type, TextSent completed = {});

 private:
  struct Awaited {
    int64_t ping;  // the time that the ping after the line carries
    Verdict verdict;
  };

  template <class Message, class... Receiver>
  void SendLine(const std::string& content, ChatMessageContentType type, TextSent completed, Verdict verdict,
                Receiver... receiver);
  void AwaitVerdict(Verdict verdict);
  void OnRefused(int32_t errorCode);
  void OnPingAnswered(int64_t ping);
  // Every waiting line counts as not sent.
  void ForgetAwaited();

  std::deque<Awaited> m_awaited;  // oldest first
  int64_t m_lastPing = 0;
};

}  // namespace appcore
