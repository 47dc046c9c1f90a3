#include "network/transports/kcp/KcpLink.h"

#include "common/core/Format.h"
#include "common/core/log/Logger.h"

namespace network {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

uint32_t EngineTime(steady_clock::time_point time = steady_clock::now()) {
  return static_cast<uint32_t>(std::chrono::floor<milliseconds>(time.time_since_epoch()).count());
}

}  // namespace

KcpLink::KcpLink(const KcpTimeouts& timeouts, SendLimits sends, const KcpSettings& settings)
    : m_timeouts(timeouts),
      m_sends(std::move(sends)),
      m_kcp(settings, [this](ByteSpan datagram) { Output(datagram); }) {}

void KcpLink::Begin() {
  m_begun = m_heartbeatHeard = steady_clock::now();
  Update();
}

bool KcpLink::Send(ByteSpan payload) {
  const std::lock_guard guard(m_engineLock);
  if (!Connected() || m_overflowed) return false;
  const size_t waiting = m_kcp.UnacknowledgedBytes(), size = KcpNetProtocol::GetBufferSize(payload.size());
  if (m_sends.InAll && !m_holding) {
    // Its place in the budget, from its first message. What waits is what the peer has not acknowledged, his doing.
    m_holding = m_sends.InAll->Join(
        RemoteEndPoint().Address, [] { return true; },
        [this] {
          if (Shared<KcpLink> self = Share(this))
            NetThread::Post([self] {
              self->Drop(Format("it holds the most of what waits to be sent, while all connections have {0}",
                                self->m_sends.InAll->InAll()),
                         true);
            });
        });
    m_holding->SetSeasoned(m_seasoned);
  }
  const bool allowed = m_holding ? m_holding->Allows(waiting, size, m_sends.QueueLimit, [] { return true; })
                                 : m_sends.QueueLimit == 0 || waiting == 0 || waiting + size <= m_sends.QueueLimit;
  if (!allowed) {
    m_overflowed = true;
    std::string fault = Format("it cannot keep up, with {0} bytes unacknowledged", waiting);
    if (m_sends.InAll && (m_sends.QueueLimit == 0 || waiting + size <= m_sends.QueueLimit))
      fault += Format(", while all connections have {0}", m_sends.InAll->InAll());
    NetThread::Post([self = Share(this), fault = std::move(fault)] { self->Drop(fault, true); });
    return false;
  }
  const bool sent = KcpNetProtocol::SendCommand(m_kcp, KcpNetCommandId::Transfer, payload);
  Recount();
  if (!sent) return false;
  if (!m_updatePosted.exchange(true)) {
    NetThread::Post([self = Share(this)] {
      self->m_updatePosted = false;
      self->Update();
    });
  }
  return true;
}

void KcpLink::SetSeasoned(bool seasoned) {
  const std::lock_guard guard(m_engineLock);
  m_seasoned = seasoned;
  if (m_holding) m_holding->SetSeasoned(seasoned);
}

// The engine's settings never change, so this needs no lock.
size_t KcpLink::MaxPayloadSize() const { return m_kcp.MaxMessageSize() - KcpNetProtocol::GetBufferSize(0); }

void KcpLink::HoldUntilAnswered() {
  const std::lock_guard guard(m_engineLock);
  m_kcp.HoldUntilAnswered();
}

void KcpLink::FollowPeersConversation() {
  const std::lock_guard guard(m_engineLock);
  m_kcp.FollowPeersConversation();
}

void KcpLink::TakeOpeningIn(uint32_t opening) {
  const std::lock_guard guard(m_engineLock);
  m_kcp.TakeOpeningIn(opening);
}

void KcpLink::SendCommand(KcpNetCommandId id) {
  const std::lock_guard guard(m_engineLock);
  KcpNetProtocol::SendCommand(m_kcp, id);
}

std::optional<KcpNetCommand> KcpLink::ReceiveCommand(bool& damaged) {
  const std::lock_guard guard(m_engineLock);
  return HasEnded() ? std::nullopt : KcpNetProtocol::ReceiveCommand(m_kcp, damaged);
}

void KcpLink::Input(ByteSpan datagram, size_t sentSize) {
  // The segments before the cut still count; the engine drops the one that it runs into.
  if (sentSize > datagram.size() && m_cutDatagrams++ == 0) {
    const IPEndPoint peer = RemoteEndPoint();
    Logger::LogWarning(
        "A datagram of {0} bytes from {1}:{2} was cut to {3}; later ones of this connection are only "
        "counted",
        sentSize, peer.Address, peer.Port, datagram.size());
  }
  bool answered = false;
  {
    const std::lock_guard guard(m_engineLock);
    const bool holding = m_kcp.IsHolding();
    m_kcp.Input(datagram, EngineTime());
    Recount();
    answered = holding && !m_kcp.IsHolding();
  }
  if (answered && IsOpening()) HandleAnswered();
  bool damaged = false;
  while (const auto command = ReceiveCommand(damaged)) {
    if (!IsValid(command->Id)) {
      Logger::LogError("Kcp receive an invalid command id: {0}!", static_cast<int32_t>(command->Id));
      HandleInvalidCommand();
      break;
    }
    IsOpening() ? HandleHandshake(command->Id) : HandleCommand(*command);
  }
  // What follows a damaged message cannot be trusted to be what the peer meant, so the conversation ends there.
  if (damaged) Drop("a command's length or checksum is wrong");
  TellHeld();
  Update();
}

// What the engine holds of the peer's beyond whole messages counts against the connection's share, as a TCP frame
// that has begun does; it is told before each message that leaves the engine, so that nothing counts twice.
void KcpLink::TellHeld() {
  if (!Connected()) return;
  size_t held = 0;
  {
    const std::lock_guard guard(m_engineLock);
    held = m_kcp.HeldBytes();
  }
  if (held != std::exchange(m_heldTold, held)) DeliverPart(held);
}

void KcpLink::HandleCommand(const KcpNetCommand& command) {
  if (command.Id == KcpNetCommandId::Transfer && !command.Body.empty()) {
    TellHeld();
    Deliver(command.Body.Span());
  }
  if (command.Id == KcpNetCommandId::Heartbeat) m_heartbeatHeard = steady_clock::now();
  if (command.Id == KcpNetCommandId::Disconnect) End();
}

void KcpLink::Update() {
  const Time now = steady_clock::now();
  if (IsOpening() && now >= m_begun + m_timeouts.ConnectTimeout) FailToOpen();
  if (Connected() && now > m_heartbeatHeard + m_timeouts.HeartbeatTimeout) Close();
  if (HasEnded()) return;

  const Time due = IsOpening() ? m_begun + m_timeouts.ConnectTimeout : KeepAlive(now);
  auto wait = std::chrono::ceil<milliseconds>(due - now);
  const std::lock_guard guard(m_engineLock);
  m_kcp.Update(EngineTime(now));
  if (const auto busyIn = m_kcp.Check(EngineTime(now))) wait = std::min(wait, milliseconds(*busyIn));
  m_timer.After(wait, [self = Share(this)] { self->Update(); });
}

KcpLink::Time KcpLink::KeepAlive(Time now) {
  if (!m_heartbeatSent) m_heartbeatSent = now;
  if (now >= *m_heartbeatSent + m_timeouts.HeartbeatInterval) {
    m_heartbeatSent = now;
    SendCommand(KcpNetCommandId::Heartbeat);
  }
  return std::min(*m_heartbeatSent + m_timeouts.HeartbeatInterval, m_heartbeatHeard + m_timeouts.HeartbeatTimeout);
}

void KcpLink::Recount() {
  if (!m_holding) return;
  const size_t now = HasEnded() ? 0 : m_kcp.UnacknowledgedBytes();
  if (now > m_counted) m_holding->Add(now - m_counted);
  if (now < m_counted) m_holding->Give(m_counted - now);
  m_counted = now;
}

void KcpLink::Release() {
  m_timer.Cancel();
  {
    const std::lock_guard guard(m_engineLock);
    Recount();
    if (m_holding) m_holding->Leave();
  }
  if (m_cutDatagrams > 1) {
    const IPEndPoint peer = RemoteEndPoint();
    Logger::LogInfo("{0} datagrams from {1}:{2} were cut", m_cutDatagrams.load(), peer.Address, peer.Port);
  }
}

// The farewell is sent once and not waited for; a peer that misses it notices the silence.
void KcpLink::BeginClosing() {
  SendCommand(KcpNetCommandId::Disconnect);
  {
    const std::lock_guard guard(m_engineLock);
    m_kcp.Flush(EngineTime());
  }
  End();
}

}  // namespace network
