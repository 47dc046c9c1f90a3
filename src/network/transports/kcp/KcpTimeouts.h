#pragma once

#include <chrono>

namespace network {

// The defaults are those that the game and its gateway share.
struct KcpTimeouts {
  // For the handshake.
  std::chrono::milliseconds ConnectTimeout{10'000};
  std::chrono::milliseconds HeartbeatInterval{1000};
  // A longer time without the peer's heartbeat ends the connection, whatever else arrives.
  std::chrono::milliseconds HeartbeatTimeout{30'000};
};

}  // namespace network
