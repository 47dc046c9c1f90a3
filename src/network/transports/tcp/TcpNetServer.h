#pragma once

#include "network/transports/link/LinkServer.h"

namespace network {

// Serves `TcpNetClient`s. Every accepted socket raises `OnAddConnection` before its first payload; at its end come the
// connection's `OnDisconnected`, then `OnRemoveConnection`.
class TcpNetServer final : public LinkServer {
 public:
  // A peer that begins a frame and has not finished it within `frameTimeout` is dropped, and so is one that lets more
  // than `sendQueueLimit` bytes wait to be written (zero sets no limit).
  explicit TcpNetServer(std::chrono::milliseconds frameTimeout = std::chrono::seconds(30), size_t sendQueueLimit = 0)
      : m_frameTimeout(frameTimeout), m_sendQueueLimit(sendQueueLimit) {}

 private:
  struct Listener;

  Binding Listen(const std::string& host, int32_t port) override;

  const std::chrono::milliseconds m_frameTimeout;
  const size_t m_sendQueueLimit;
};

}  // namespace network
