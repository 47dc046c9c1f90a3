#pragma once

#include "network/transports/kcp/KcpTimeouts.h"
#include "network/transports/link/LinkServer.h"

namespace network {

// Serves `KcpNetClient`s from one UDP socket, telling them apart by address and port. At a connection's end come
// `OnRemoveConnection`, then its `OnDisconnected`.
//
// Any datagram from a stranger makes a connection. One that never completes the handshake is dropped with an
// `OnRemoveConnection` that no `OnAddConnection` preceded.
class KcpNetServer final : public LinkServer {
 public:
  // A peer that leaves more than `sendQueueLimit` bytes unacknowledged is dropped; zero sets no limit.
  explicit KcpNetServer(const KcpTimeouts& timeouts = {}, size_t sendQueueLimit = 0)
      : m_timeouts(timeouts), m_sendQueueLimit(sendQueueLimit) {}
  // Stops here, as a stranger's datagram reads the time-outs.
  ~KcpNetServer() override { Stop(); }

 private:
  struct Listener;

  Binding Listen(const std::string& host, int32_t port) override;

  KcpTimeouts m_timeouts;
  size_t m_sendQueueLimit;
};

}  // namespace network
