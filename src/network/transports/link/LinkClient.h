#pragma once

#include "network/transports/INetClient.h"
#include "network/transports/link/NetLink.h"

namespace network {

// What the clients share: a new link for each attempt, whose events become the client's.
class LinkClient : public INetClient {
 public:
  // Disconnects, without raising anything. A handler may destroy its client.
  ~LinkClient() override;

  bool Connected() const final;
  IPEndPoint RemoteEndPoint() const final;
  IPEndPoint LocalEndPoint() const final;
  void Disconnect() final;
  bool Send(ByteSpan payload) final;

 protected:
  // Makes the link the current one and posts `dial`, unless an earlier link still runs.
  void Attempt(const Shared<NetLink>& link, Action dial);
  // Empty before the first attempt.
  Shared<NetLink> Link() const;
  // No event is raised once this has returned.
  void StopRaising();

 private:
  mutable std::mutex m_lock;
  Shared<NetLink> m_link;
  Object m_subscriber;
};

}  // namespace network
