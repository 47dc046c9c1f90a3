#pragma once

#include "network/kcp/KcpEngine.h"
#include "network/transports/kcp/KcpNetProtocol.h"
#include "network/transports/kcp/KcpTimeouts.h"
#include "network/transports/link/NetLink.h"
#include "network/transports/link/NetThread.h"
#include "network/transports/link/SendLimits.h"

namespace network {

// Either end of a KCP connection: the conversation, its heartbeats and its time-outs. One timer sleeps until the next
// of them is due, so an idle link wakes only for heartbeats.
class KcpLink : public NetLink {
 public:
  // Refuses a payload that the peer's receive window could not hold. A peer that leaves more than the queue's limit
  // unacknowledged is dropped.
  bool Send(ByteSpan payload) final;
  void SetSeasoned(bool seasoned) final;
  size_t MaxPayloadSize() const final;
  // `sentSize` is the datagram's length before the socket cut it, if it did.
  void Input(ByteSpan datagram, size_t sentSize);

 protected:
  // What waits for the peer's acknowledgement is bounded by the limits' `QueueLimit` and `InAll`; a message that finds
  // none waiting always goes.
  explicit KcpLink(const KcpTimeouts& timeouts, SendLimits sends = {}, const KcpSettings& settings = {});

  // Starts the time-outs.
  void Begin();
  // Before the first input: see `KcpEngine::HoldUntilAnswered`, `FollowPeersConversation` and `TakeOpeningIn`.
  void HoldUntilAnswered();
  void FollowPeersConversation();
  void TakeOpeningIn(uint32_t opening);
  void SendCommand(KcpNetCommandId id);
  void Release() override;

  // A datagram that cannot be sent is simply lost: the engine repeats what matters.
  virtual void Output(ByteSpan datagram) = 0;
  // A command that arrives before the link is open.
  virtual void HandleHandshake(KcpNetCommandId id) = 0;
  // The peer has acknowledged what was held for its answer; before the commands that came with the acknowledgement.
  virtual void HandleAnswered() {}
  virtual void HandleInvalidCommand() {}

 private:
  using Time = std::chrono::steady_clock::time_point;

  void BeginClosing() final;
  std::optional<KcpNetCommand> ReceiveCommand(bool& damaged);
  void TellHeld();
  void HandleCommand(const KcpNetCommand& command);
  void Update();
  // Returns when it must next be called.
  Time KeepAlive(Time now);
  // Under the engine's lock: what waits for acknowledgement now counts in all, as it changes with each send and input.
  void Recount();

  const KcpTimeouts m_timeouts;
  const SendLimits m_sends;
  NetTimer m_timer;
  Time m_begun;
  Time m_heartbeatHeard;
  std::optional<Time> m_heartbeatSent;

  std::mutex m_engineLock;
  KcpEngine m_kcp;
  std::atomic<bool> m_updatePosted = false;
  bool m_overflowed = false;                       // under the engine's lock
  bool m_seasoned = false;                         // under the engine's lock
  std::unique_ptr<SendBudget::Holding> m_holding;  // its place in the budget in all, from its first message
  size_t m_counted = 0;                            // in it, under the engine's lock
  std::atomic<size_t> m_cutDatagrams = 0;          // the first is logged as it comes, the count at the end
  size_t m_heldTold = 0;                           // what the last `DeliverPart` told
};

}  // namespace network
