#include "network/transports/link/StreamLink.h"

#include "common/core/Format.h"

namespace network {

bool StreamLink::Queue(SendMessage message) {
  const std::lock_guard guard(m_queueLock);
  if (!Connected() || m_overflowed) return false;
  const size_t size = message.Buffer.size();
  if (m_queueLimit > 0 && m_queuedBytes > 0 && m_queuedBytes + size > m_queueLimit) {
    // What waits goes at once: the peer would not read it.
    m_overflowed = true;
    m_sendQueue.clear();
    NetThread::Post([self = Share(this), waiting = std::exchange(m_queuedBytes, 0) + size] {
      self->Drop(Format("it cannot keep up, with {0} bytes to be sent", waiting), true);
    });
    return false;
  }
  m_queuedBytes += size;
  m_sendQueue.push_back(New<SendMessage>(std::move(message)));
  if (!std::exchange(m_writing, true)) NetThread::Post([self = Share(this)] { self->WriteNext(); });
  return true;
}

void StreamLink::WriteNext() {
  if (HasEnded()) return;
  if (Shared<SendMessage> message = TakeNext()) {
    Write(std::move(message));
  } else if (!Connected()) {
    Drained();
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

bool StreamLink::IsWriting() {
  const std::lock_guard guard(m_queueLock);
  return m_writing;
}

void StreamLink::EndAfter(std::chrono::milliseconds delay) {
  m_deadline.After(delay, [self = Share(this)] { self->End(); });
}

void StreamLink::BeginClosing() {
  if (!WasOpened()) return End();
  IsWriting() ? EndAfter(DrainTimeout) : Drained();
}

void StreamLink::Release() {
  m_deadline.Cancel();
  CloseSocket();
  const std::lock_guard guard(m_queueLock);
  m_sendQueue.clear();
  m_queuedBytes = 0;
}

}  // namespace network
