/*
 * Presents the WebSockets of a web server as `INetConnection`s. A new socket is wrapped, entered
 * in a map under its address and announced; its removal takes out that entry and announces the
 * same wrapper. In between, the wrapper passes calls on to its socket and raises the socket's
 * binary messages and end as its own events. `m_lock` guards the map and the host, and is let go
 * before this server's events are raised.
 */
#include "network/transports/ws/WsNetServer.h"

#include "common/core/Format.h"
#include "common/core/ScopeExit.h"

namespace network {
namespace {

class WsNetConnection final : public INetConnection, public Object {
 public:
  explicit WsNetConnection(Shared<IWebSocketConnection> socket) : m_socket(std::move(socket)) {
    m_socket->OnReceiveBinary.Add(this, [this](ByteSpan payload) { OnReceive(*this, payload); });
    m_socket->OnDisconnected.Add(this, &WsNetConnection::End);
  }

  bool Connected() const override { return m_socket->Connected(); }
  IPEndPoint RemoteEndPoint() const override { return m_socket->RemoteEndPoint; }
  IPEndPoint LocalEndPoint() const override { return m_socket->LocalEndPoint; }
  void Disconnect() override { m_socket->Disconnect(); }
  void Reject() override { m_socket->Reject(); }
  bool Send(ByteSpan payload) override { return m_socket->Send(payload); }
  void SetSeasoned(bool seasoned) override { m_socket->SetSeasoned(seasoned); }

 private:
  void End() {
    // A handler that holds the connection would otherwise keep it for ever.
    const ScopeExit forget([this] {
      OnReceive.Clear();
      OnDisconnected.Clear();
    });
    // The handlers are cleared after this call, even if it throws.
    OnDisconnected(*this);
  }

  Shared<IWebSocketConnection> m_socket;
};

}  // namespace

WsNetServer::WsNetServer(TlsCertificate certificate, std::chrono::milliseconds idleTimeout, SendLimits sends) {
  m_web.Options.Certificate = std::move(certificate);
  m_web.Options.WebSocketIdleTimeout = idleTimeout;
  m_web.Options.WebSocketSendQueueLimit = sends.QueueLimit;
  // Only this member is moved from, so those read below are still intact.
  m_web.Options.WebSocketSendBudget = std::move(sends.InAll);
  if (sends.SendBuffer > 0) m_web.Options.SendBuffer = sends.SendBuffer;
  m_web.Options.WebSocketSlowestReader = sends.SlowestReader;
  // The gateway bounds the descriptors that its connections hold, and makes room for a newcomer itself.
  m_web.Options.KeepsDescriptorReserve = false;
  m_web.OnAddWebSocketConnection.Add(&m_web, [this](const Shared<IWebSocketConnection>& socket) { Add(socket); });
  m_web.OnRemoveWebSocketConnection.Add(&m_web, [this](const Shared<IWebSocketConnection>& socket) { Remove(socket); });
}

IPEndPoint WsNetServer::LocalEndPoint() const {
  const std::lock_guard guard(m_lock);
  const std::vector<int32_t> ports = m_web.LocalPorts();
  // The host is the text given to `Start`, not a resolved address. Before the server listens, the
  // result is a default end point.
  return ports.empty() ? IPEndPoint() : IPEndPoint{m_host, ports.front()};
}

void WsNetServer::Start(const std::string& host, int32_t port) {
  const std::lock_guard guard(m_lock);
  // A second start while the server listens changes neither host nor port.
  if (!m_web.LocalPorts().empty()) return;
  const bool secure = !m_web.Options.Certificate.CertificatePem.empty();
  m_web.Start({Format("{0}{1}:{2}", secure ? "https://" : "", host, port)});
  // Kept only once the web server has started: if that throws, the earlier host stays.
  m_host = host;
}

void WsNetServer::Add(const Shared<IWebSocketConnection>& socket) {
  const Shared<INetConnection> connection = New<WsNetConnection>(socket);
  {
    const std::lock_guard guard(m_lock);
    // Entered before it is announced, so that `Remove` finds a socket that ends while the handlers
    // run.
    m_connections.emplace(socket.Get(), connection);
  }
  // Raised without the lock, as a handler may ask for `LocalEndPoint`, which takes the same mutex.
  OnAddConnection(*this, connection);
}

void WsNetServer::Remove(const Shared<IWebSocketConnection>& socket) {
  std::unique_lock lock(m_lock);
  // An unknown socket gives an empty node, and no event. Otherwise the node holds the connection
  // until its handlers have run.
  const auto removed = m_connections.extract(socket.Get());
  lock.unlock();
  if (removed) OnRemoveConnection(*this, removed.mapped());
}

}  // namespace network
