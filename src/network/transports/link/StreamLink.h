#pragma once

#include <deque>

#include "common/pools/ByteArrayPool.h"
#include "network/transports/link/NetLink.h"
#include "network/transports/link/NetThread.h"
#include "network/transports/link/SendLimits.h"

namespace network {

// A link over a byte stream: messages are written one at a time, and closing first drains those that wait.
class StreamLink : public NetLink {
 public:
  // How long a closing link bears with a peer that has stopped reading.
  static constexpr std::chrono::milliseconds DrainTimeout{3000};

  void SetSeasoned(bool seasoned) final;

 protected:
  // A peer that lets more than the limits allow wait to be written is dropped (`SendLimits`).
  explicit StreamLink(SendLimits limits = {}) : m_limits(std::move(limits)) {}

  struct SendMessage {
    PooledBytes Buffer;
    bool IsText = false;
  };

  // For any thread. False unless the link is open.
  bool Queue(SendMessage message);
  void WriteNext();
  // Ends once the delay has passed; a peer that has not taken what was written by then is reset.
  void EndAfter(std::chrono::milliseconds delay);
  // So much of what was queued has been handed to the system.
  void Sent(size_t bytes);
  // Ends at once for a reader who does not take what he is sent, so that the system keeps nothing of it either.
  void Reset(std::string_view fault);
  const SendLimits& Limits() const { return m_limits; }
  // Whether the socket should be closed by a reset.
  bool Resetting() const { return m_resetting; }

  // Starts a write, whose end calls `WriteNext` or `End`.
  virtual void Write(Shared<SendMessage> message) = 0;
  // Nothing is left to write.
  virtual void Idle() {}
  // For any thread: whether the system holds what it may for the reader, so that what waits is his doing rather than
  // the server's, not yet written (`SendBudget`). A link that cannot tell says so.
  virtual bool ReaderBehind() { return true; }
  // The closing link has written everything.
  virtual void Drained() { End(); }
  virtual void CloseSocket() = 0;

 private:
  void BeginClosing() final;
  void Release() final;
  Shared<SendMessage> TakeNext();
  bool IsWriting();
  bool Admit(size_t size);
  // The budget in all chose it to give way: it is reset, and what waits is let go.
  void GiveWay();

  const SendLimits m_limits;
  NetTimer m_deadline;
  std::mutex m_queueLock;
  std::deque<Shared<SendMessage>> m_sendQueue;
  size_t m_queuedBytes = 0;
  std::unique_ptr<SendBudget::Holding> m_holding;  // its place in the budget in all, from its first message
  size_t m_charged = 0;                            // what counts in it: queued, or being written
  bool m_writing = false;
  bool m_overflowed = false;
  bool m_seasoned = false;
  std::atomic<bool> m_resetting = false;
};

}  // namespace network
