#pragma once

#include "network/transports/kcp/KcpTimeouts.h"
#include "network/transports/link/LinkClient.h"

namespace network {

// The game's main transport: one KCP conversation over UDP, open once the server has answered `Connect`. A server that
// stays silent raises `OnConnectFail`; one that refuses, or a closed port, only `OnDisconnected`.
class KcpNetClient final : public LinkClient {
 public:
  explicit KcpNetClient(const KcpTimeouts& timeouts = {}) : m_timeouts(timeouts) {}

  void Connect(const std::string& host, int32_t port) override;

 private:
  KcpTimeouts m_timeouts;
};

}  // namespace network
