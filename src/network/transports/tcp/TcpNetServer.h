#pragma once

#include "network/transports/link/LinkServer.h"

namespace network {

// Serves `TcpNetClient`s. Every accepted socket raises `OnAddConnection` before its first payload; at its end come the
// connection's `OnDisconnected`, then `OnRemoveConnection`.
class TcpNetServer final : public LinkServer {
 private:
  struct Listener;

  Binding Listen(const std::string& host, int32_t port) override;
};

}  // namespace network
