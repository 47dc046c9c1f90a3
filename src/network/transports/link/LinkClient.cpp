/*
 * Forwards the events of one current link as the client's own. `m_lock` guards the pointer alone:
 * methods copy it and call the link outside the lock, so a new attempt cannot take it from under
 * them.
 */
#include "network/transports/link/LinkClient.h"

#include "network/transports/link/NetThread.h"

namespace network {

LinkClient::~LinkClient() {
  // Silenced first, as the disconnecting that follows would otherwise raise events on a client
  // being destroyed.
  StopRaising();
  Disconnect();
}

void LinkClient::StopRaising() {
  if (Link()) NetThread::Invoke([this] { m_subscriber.EndLife(); });
}

Shared<NetLink> LinkClient::Link() const {
  const std::lock_guard guard(m_lock);
  return m_link;
}

bool LinkClient::Connected() const {
  const auto link = Link();
  return link && link->Connected();
}

IPEndPoint LinkClient::RemoteEndPoint() const {
  const auto link = Link();
  return link ? link->RemoteEndPoint() : IPEndPoint();
}

IPEndPoint LinkClient::LocalEndPoint() const {
  const auto link = Link();
  return link ? link->LocalEndPoint() : IPEndPoint();
}

void LinkClient::Disconnect() {
  if (const auto link = Link()) link->DisconnectAndWait();
}

bool LinkClient::Send(ByteSpan payload) {
  const auto link = Link();
  return link && link->Send(payload);
}

void LinkClient::Attempt(const Shared<NetLink>& link, Action dial) {
  const std::lock_guard guard(m_lock);
  // While an earlier link has not ended, even if it is closing, the new one is let go undialled.
  if (m_link && !m_link->HasEnded()) return;
  m_link = link;
  link->OnOpened.Add(&m_subscriber, [this] { OnConnected(*this); });
  link->OnOpenFailed.Add(&m_subscriber, [this](const std::string& tlsFailure) { OnConnectFail(*this, tlsFailure); });
  link->OnEnded.Add(&m_subscriber, [this] { OnDisconnected(*this); });
  link->OnReceive.Add(&m_subscriber, [this](ByteSpan payload) { OnReceive(*this, payload); });
  NetThread::Post([link, dial = std::move(dial)] {
    // A `Disconnect` may have ended the link before the posted work ran.
    if (!link->HasEnded()) dial();
  });
}

}  // namespace network
