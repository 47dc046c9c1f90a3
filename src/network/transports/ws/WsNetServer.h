#pragma once

#include <map>

#include "network/transports/INetServer.h"
#include "network/transports/link/SendLimits.h"
#include "network/web/server/WebServer.h"

namespace network {

// The WebSockets of a web server of its own, as an `INetServer`: binary messages are the payloads, and text is ignored.
// A peer's message must stay under `IWebSocketConnection::MaxWebSocketReceiveBufferSize`.
class WsNetServer final : public INetServer {
 public:
  // With a certificate it speaks "wss". A peer that has been silent for `idleTimeout`, pings unanswered, is closed,
  // and one that lets more wait to be written than `sends` allows (its `QueueLimit` and `InAll`) is reset. Its send
  // buffer is the web server's unless `sends` sets one.
  explicit WsNetServer(TlsCertificate certificate = {},
                       std::chrono::milliseconds idleTimeout = HttpListenerOptions().WebSocketIdleTimeout,
                       SendLimits sends = {});
  // A handler may let go of the last holder of it: the listener's thread then ends alone, and tells it nothing more.
  ~WsNetServer() override { Stop(); }

  IPEndPoint LocalEndPoint() const override;
  void Start(const std::string& host, int32_t port) override;
  void Stop() override { m_web.Stop(); }

 private:
  void Add(const Shared<IWebSocketConnection>& socket);
  void Remove(const Shared<IWebSocketConnection>& socket);

  mutable std::mutex m_lock;
  std::string m_host;
  std::map<const IWebSocketConnection*, Shared<INetConnection>> m_connections;
  WebServer m_web;
};

}  // namespace network
