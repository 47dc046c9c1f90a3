/*
 * Moves a link from `Opening` through `Open` and `Closing` to `Ended`, where steps may be skipped
 * but none is taken back. Every path finishes in `End`, which releases the link and raises the
 * last events. The lock serves the end points and the waiters; the state is atomic.
 */
#include "network/transports/link/NetLink.h"

#include "common/core/log/Logger.h"
#include "network/transports/link/NetThread.h"

namespace network {

IPEndPoint NetLink::RemoteEndPoint() const {
  const std::lock_guard guard(m_lock);
  return m_remote;
}

IPEndPoint NetLink::LocalEndPoint() const {
  const std::lock_guard guard(m_lock);
  return m_local;
}

void NetLink::SetEndPoints(IPEndPoint local, IPEndPoint remote) {
  const std::lock_guard guard(m_lock);
  m_local = std::move(local);
  m_remote = std::move(remote);
}

void NetLink::Disconnect() {
  if (NetThread::IsCurrent()) return Close();
  NetThread::Post([self = Share(this)] { self->Close(); });
}

void NetLink::DisconnectAndWait() {
  const auto self = Share(this);  // a handler may drop the caller's reference
  NetThread::Invoke([this] { Close(); });
  WaitUntilEnded();
}

void NetLink::WaitUntilEnded() {
  if (NetThread::IsCurrent()) return;
  std::unique_lock lock(m_lock);
  m_changed.wait(lock, [this] { return m_endAnnounced; });
}

void NetLink::Open() {
  if (!IsOpening()) return;
  // Set before the event, so that a handler that closes the link at once still gets its
  // `OnDisconnected`.
  m_wasOpened = true;
  m_state = State::Open;
  Raise([this] { OnOpened(); });
}

void NetLink::FailToOpen(const std::string& tlsFailure) {
  // A link closed while opening is no longer `Opening`, so it ends without `OnOpenFailed`.
  if (!IsOpening()) return;
  TryAndLog([&] { OnOpenFailed(tlsFailure); });
  End();
}

void NetLink::Raise(FunctionRef<void()> raise) {
  if (Connected() && !TryAndLog(raise)) Close();
}

void NetLink::Deliver(ByteSpan payload) {
  Raise([&] { OnReceive(*this, payload); });
}

void NetLink::DeliverPart(size_t held) {
  Raise([&] { OnReceiving(*this, held); });
}

void NetLink::Close() {
  if (!IsOpening() && !Connected()) return;
  // Changed before `BeginClosing`, so a second `Close` from within it returns. If the farewell
  // throws, the link ends at once.
  m_state = State::Closing;
  if (!TryAndLog([this] { BeginClosing(); })) End();
}

void NetLink::Drop(std::string_view fault, bool atOnce) {
  if (!IsOpening() && !Connected()) return;
  const IPEndPoint peer = RemoteEndPoint();
  Logger::LogWarning("Dropped {0}:{1}: {2}", peer.Address, peer.Port, fault);
  atOnce ? End() : Close();
}

void NetLink::End() {
  // The exchange lets one call through. Each later step has its own `TryAndLog`, so a failing
  // handler cannot keep the rest from running.
  if (m_state.exchange(State::Ended) == State::Ended) return;
  TryAndLog([this] { Release(); });
  TryAndLog([this] { OnReleased(); });
  if (m_wasOpened) TryAndLog([this] { OnDisconnected(*this); });
  TryAndLog([this] { OnEnded(); });
  // A handler that holds the connection would otherwise keep it for ever.
  OnReceive.Clear();
  OnReceiving.Clear();
  OnDisconnected.Clear();

  // Last, so that waiters return after the events; the lock keeps the change from falling between
  // a waiter's test and its sleep.
  const std::lock_guard guard(m_lock);
  m_endAnnounced = true;
  m_changed.notify_all();
}

}  // namespace network
