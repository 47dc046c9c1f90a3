#pragma once

#include "network/transports/link/LinkServer.h"
#include "network/transports/link/SendLimits.h"

namespace network {

// Serves `TcpNetClient`s. Every accepted socket raises `OnAddConnection` before its first payload; at its end come the
// connection's `OnDisconnected`, then `OnRemoveConnection`.
class TcpNetServer final : public LinkServer {
 public:
  // A peer that begins a frame and has not finished it within `frameTimeout` is dropped, and so is one that lets more
  // wait to be written than `sends` allows, or reads it too slowly.
  explicit TcpNetServer(std::chrono::milliseconds frameTimeout = std::chrono::seconds(30), SendLimits sends = {})
      : m_frameTimeout(frameTimeout), m_sends(std::move(sends)) {}

 private:
  struct Listener;

  Binding Listen(const std::string& host, int32_t port) override;

  const std::chrono::milliseconds m_frameTimeout;
  const SendLimits m_sends;
};

}  // namespace network
