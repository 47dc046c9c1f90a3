#include "network/transports/link/StreamLink.h"

namespace network {

bool StreamLink::Queue(SendMessage message) {
  const std::lock_guard guard(m_queueLock);
  if (!Connected()) return false;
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
}

}  // namespace network
