#pragma once

#include "network/transports/kcp/KcpTimeouts.h"
#include "network/transports/link/LinkServer.h"
#include "network/transports/link/SendLimits.h"

namespace network {

// What a stranger may cost before it has answered the server's side of the handshake.
struct KcpHandshakeLimits {
  size_t PerAddress = 64;
  size_t Overall = 1024;
  // For its answer; `KcpTimeouts::ConnectTimeout` too, when that is shorter.
  std::chrono::milliseconds Patience{2000};
};

// Serves `KcpNetClient`s from one UDP socket, telling them apart by address and port. At a connection's end come
// `OnRemoveConnection`, then its `OnDisconnected`.
//
// Only a stranger's datagram that begins a conversation with `Connect` makes a connection; any other is dropped, and
// nothing is kept of it. The server answers in a conversation drawn at random for the connection, and takes nothing
// else in any other, so that only a peer that has read its `ConnectAck` can answer it, or speak for the connection
// later. The connection is announced once the peer has acknowledged the `ConnectAck`, and meanwhile holds nothing of
// the peer's beyond its `Connect`. Past a bound of `KcpHandshakeLimits`, the oldest unanswered handshake, of the
// address or of all, gives way. One that is never answered is dropped with an `OnRemoveConnection` that no
// `OnAddConnection` preceded.
class KcpNetServer final : public LinkServer {
 public:
  // A peer that leaves more unacknowledged than `sends` allows (its `QueueLimit` and `InAll`) is dropped. Of a peer's
  // segments that come ahead of one that has not, `earlyBytes` are kept, and zero keeps what the window holds.
  explicit KcpNetServer(const KcpTimeouts& timeouts = {}, SendLimits sends = {},
                        const KcpHandshakeLimits& handshakes = {}, size_t earlyBytes = 0)
      : m_timeouts(timeouts), m_sends(std::move(sends)), m_handshakes(handshakes), m_earlyBytes(earlyBytes) {}
  // Stops here, as a stranger's datagram reads the time-outs.
  ~KcpNetServer() override { Stop(); }

 private:
  struct Listener;

  Binding Listen(const std::string& host, int32_t port) override;

  KcpTimeouts m_timeouts;
  SendLimits m_sends;
  KcpHandshakeLimits m_handshakes;
  size_t m_earlyBytes;
};

}  // namespace network
