#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "common/core/FunctionRef.h"
#include "network/transports/INetServer.h"

namespace network {

// The life of one connection, on either side and over any transport. It changes state on the `NetThread` alone, so
// however teardowns race, it ends once. Its pending operations keep it alive; a `Shared` must own it.
class NetLink : public INetConnection, public Object {
 public:
  // For the client or server that owns the link.
  Event<> OnOpened;
  // With the reason that TLS gave for refusing the peer; empty for an attempt that failed otherwise.
  Event<const std::string&> OnOpenFailed;
  // Every link ends with these two. `OnDisconnected` comes between them, if it was ever open.
  Event<> OnReleased, OnEnded;

  // For any thread.

  bool Connected() const final { return m_state == State::Open; }
  bool HasEnded() const { return m_state == State::Ended; }
  IPEndPoint RemoteEndPoint() const final;
  IPEndPoint LocalEndPoint() const final;
  // Begins the end and returns: what the link has still to send drains on the `NetThread`, within the link's own time.
  void Disconnect() final;
  // The same, for the client that owns the link, and it returns once the link has ended. What the link holds is then
  // let go on the caller's thread, unless something else holds it too.
  void DisconnectAndWait();
  // Until the last event has been raised. The `NetThread` does not wait for itself.
  void WaitUntilEnded();

  // For the `NetThread`.

  // Begins an orderly end, unless one is under way.
  void Close();
  void FailToOpen(const std::string& tlsFailure = {});

 protected:
  bool IsOpening() const { return m_state == State::Opening; }
  bool WasOpened() const { return m_wasOpened; }
  void SetEndPoints(IPEndPoint local, IPEndPoint remote);

  void Open();
  // Raises an event of the open link. A handler that fails ends the connection.
  void Raise(FunctionRef<void()> raise);
  void Deliver(ByteSpan payload);
  // Tells how much of an unfinished payload is held (`OnReceiving`).
  void DeliverPart(size_t held);
  // Ends at once, without a word to the peer.
  void End();
  // Closes for a fault of the peer's, with a warning, unless the link is ending already. A peer that cannot keep up
  // is not waited for: `atOnce` ends the link without a farewell.
  void Drop(std::string_view fault, bool atOnce = false);

  // Takes leave of the peer, and sees to it that `End` follows.
  virtual void BeginClosing() = 0;
  // Closes the socket and cancels the timers.
  virtual void Release() = 0;

 private:
  enum class State { Opening, Open, Closing, Ended };

  std::atomic<State> m_state = State::Opening;
  bool m_wasOpened = false;

  mutable std::mutex m_lock;
  std::condition_variable m_changed;
  bool m_endAnnounced = false;
  IPEndPoint m_local;
  IPEndPoint m_remote;
};

}  // namespace network
