#pragma once

#include <deque>

#include "common/pools/ByteArrayPool.h"
#include "network/transports/link/NetLink.h"
#include "network/transports/link/NetThread.h"

namespace network {

// A link over a byte stream: messages are written one at a time, and closing first drains those that wait.
class StreamLink : public NetLink {
 public:
  // How long a closing link bears with a peer that has stopped reading.
  static constexpr std::chrono::milliseconds DrainTimeout{3000};

 protected:
  // A peer that lets more than `queueLimit` bytes wait to be written is dropped; a message that finds none waiting
  // always goes. Zero sets no limit.
  explicit StreamLink(size_t queueLimit = 0) : m_queueLimit(queueLimit) {}

  struct SendMessage {
    PooledBytes Buffer;
    bool IsText = false;
  };

  // For any thread. False unless the link is open.
  bool Queue(SendMessage message);
  void WriteNext();
  void EndAfter(std::chrono::milliseconds delay);

  // Starts a write, whose end calls `WriteNext` or `End`.
  virtual void Write(Shared<SendMessage> message) = 0;
  // The closing link has written everything.
  virtual void Drained() { End(); }
  virtual void CloseSocket() = 0;

 private:
  void BeginClosing() final;
  void Release() final;
  Shared<SendMessage> TakeNext();
  bool IsWriting();

  const size_t m_queueLimit;
  NetTimer m_deadline;
  std::mutex m_queueLock;
  std::deque<Shared<SendMessage>> m_sendQueue;
  size_t m_queuedBytes = 0;
  bool m_writing = false;
  bool m_overflowed = false;
};

}  // namespace network
