/*
 * Queues messages from any thread and writes them one after another on the `NetThread`. `Queue`
 * admits a message against the connection's own bound and the shared budget, and starts the
 * writing if none is under way; `WriteNext` takes the next message, or finds the queue empty and
 * idles or finishes closing. `m_queueLock` guards the queue, its counts and the place in the
 * budget.
 */
#include "network/transports/link/StreamLink.h"

#include "common/core/Format.h"

namespace network {

// Called with `m_queueLock` held. Without a budget and with a limit of 100, 30 bytes on top of 80
// waiting are refused, while 500 bytes on an empty queue pass.
bool StreamLink::Admit(size_t size) {
  if (!m_limits.InAll) {
    if (m_limits.QueueLimit > 0 && m_queuedBytes > 0 && m_queuedBytes + size > m_limits.QueueLimit) return false;
    return true;
  }
  if (!m_holding) {
    // Its place in the budget, from its first message: the one that the budget tells to give way is reset, as one
    // that spent its own bound is.
    m_holding = m_limits.InAll->Join(
        RemoteEndPoint().Address, [this] { return ReaderBehind(); },
        [this] {
          // Posted, since `GiveWay` takes the queue's lock, which this thread may hold already.
          if (Shared<StreamLink> self = Share(this)) NetThread::Post([self] { self->GiveWay(); });
        });
    m_holding->SetSeasoned(m_seasoned);
  }
  if (!m_holding->Take(m_queuedBytes, size, m_limits.QueueLimit, [this] { return ReaderBehind(); })) return false;
  // Counts what is admitted until `Sent` reports it, whereas `m_queuedBytes` falls as soon as a
  // message is taken to be written.
  m_charged += size;
  return true;
}

void StreamLink::SetSeasoned(bool seasoned) {
  const std::lock_guard guard(m_queueLock);
  m_seasoned = seasoned;
  if (m_holding) m_holding->SetSeasoned(seasoned);
}

void StreamLink::GiveWay() {
  {
    const std::lock_guard guard(m_queueLock);
    // A link that has overflowed already has its reset on the way.
    if (m_overflowed) return;
    m_overflowed = true;
    m_sendQueue.clear();
    m_queuedBytes = 0;
  }
  Reset(Format("it holds the most of what waits to be sent, while all connections have {0}", m_limits.InAll->InAll()));
}

bool StreamLink::Queue(SendMessage message) {
  const std::lock_guard guard(m_queueLock);
  if (!Connected() || m_overflowed) return false;
  const size_t size = message.Buffer.size();
  if (!Admit(size)) {
    // What waits goes at once: the peer would not read it.
    m_overflowed = true;
    m_sendQueue.clear();
    const size_t waiting = std::exchange(m_queuedBytes, 0) + size;
    std::string fault = Format("it cannot keep up, with {0} bytes to be sent", waiting);
    if (m_limits.InAll && (m_limits.QueueLimit == 0 || waiting <= m_limits.QueueLimit))
      fault += Format(", while all connections have {0}", m_limits.InAll->InAll());
    NetThread::Post([self = Share(this), fault = std::move(fault)] { self->Reset(fault); });
    return false;
  }
  m_queuedBytes += size;
  m_sendQueue.push_back(New<SendMessage>(std::move(message)));
  // Only the message that finds no writing under way starts it. `TakeNext` clears the flag under
  // the same lock, so no message is left behind unwritten.
  if (!std::exchange(m_writing, true)) NetThread::Post([self = Share(this)] { self->WriteNext(); });
  return true;
}

void StreamLink::WriteNext() {
  if (HasEnded()) return;
  if (Shared<SendMessage> message = TakeNext()) {
    Write(std::move(message));
  } else if (!Connected()) {
    Drained();
  } else {
    Idle();
  }
}

Shared<StreamLink::SendMessage> StreamLink::TakeNext() {
  const std::lock_guard guard(m_queueLock);
  m_writing = !m_sendQueue.empty();
  if (!m_writing) return nullptr;
  Shared<SendMessage> message = std::move(m_sendQueue.front());
  m_sendQueue.pop_front();
  m_queuedBytes -= message->Buffer.size();
  return message;
}

void StreamLink::Sent(size_t bytes) {
  if (!m_limits.InAll) return;
  const std::lock_guard guard(m_queueLock);
  // Never gives back more than was charged: of 120 bytes reported against 100 charged, 100 are
  // returned, and after `Release` none.
  const size_t given = std::min(bytes, m_charged);
  m_charged -= given;
  if (m_holding) m_holding->Give(given);
}

bool StreamLink::IsWriting() {
  const std::lock_guard guard(m_queueLock);
  return m_writing;
}

void StreamLink::Reset(std::string_view fault) {
  if (!IsOpening() && !Connected()) {
    // Draining already: what it still holds is let go all the same.
    if (HasEnded()) return;
    m_resetting = true;
    return End();
  }
  // Set before `Drop`, which closes the socket before it returns.
  m_resetting = true;
  Drop(fault, true);
}

void StreamLink::EndAfter(std::chrono::milliseconds delay) {
  m_deadline.After(delay, [self = Share(this)] {
    // Anything still unwritten when the time is up turns the end into a reset.
    self->m_resetting = self->IsWriting();
    self->End();
  });
}

void StreamLink::BeginClosing() {
  // A link that never opened has no farewell to make. An open one with writing under way gets
  // `DrainTimeout` to finish, and `WriteNext` calls `Drained` if the queue empties sooner.
  if (!WasOpened()) return End();
  IsWriting() ? EndAfter(DrainTimeout) : Drained();
}

void StreamLink::Release() {
  m_deadline.Cancel();
  {
    // Out of the budget before the socket closes, as the budget asks after its reader from other threads.
    const std::lock_guard guard(m_queueLock);
    m_sendQueue.clear();
    m_queuedBytes = 0;
    m_charged = 0;
    if (m_holding) m_holding->Leave();
  }
  CloseSocket();
}

}  // namespace network
