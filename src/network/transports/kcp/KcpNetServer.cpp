#include "network/transports/kcp/KcpNetServer.h"

#include <map>

#include "network/transports/kcp/KcpLink.h"
#include "network/transports/kcp/detail/UdpSocket.h"

namespace network {

using namespace detail;

namespace {

class KcpNetConnection final : public KcpLink {
 public:
  KcpNetConnection(const KcpTimeouts& timeouts, size_t queueLimit, Shared<UdpSocket> udp, const Udp::endpoint& peer)
      : KcpLink(timeouts, queueLimit), m_udp(std::move(udp)), m_peer(peer) {
    SetEndPoints(ToIPEndPoint(m_udp->Socket.local_endpoint()), ToIPEndPoint(peer));
  }

  using KcpLink::Begin;

 private:
  void Output(ByteSpan datagram) override { m_udp->Send(datagram, m_peer); }

  void HandleHandshake(KcpNetCommandId id) override {
    if (id != KcpNetCommandId::Connect) return;
    SendCommand(KcpNetCommandId::ConnectAck);
    Open();
  }

  Shared<UdpSocket> m_udp;
  Udp::endpoint m_peer;
};

}  // namespace

struct KcpNetServer::Listener : Object {
  explicit Listener(KcpNetServer& server) : Server(server) {}

  Shared<KcpLink> ConnectionOf(const Udp::endpoint& peer) {
    if (const auto known = Connections.find(peer); known != Connections.end()) return known->second;
    const auto connection = New<KcpNetConnection>(Server.m_timeouts, Server.m_sendQueueLimit, Port, peer);
    Connections.emplace(peer, connection);
    connection->OnReleased.Add(this, [this, peer] { Connections.erase(peer); });
    Server.Adopt(connection, connection->OnReleased);
    connection->Begin();
    return connection;
  }

  KcpNetServer& Server;  // valid while the port is open
  Shared<UdpSocket> Port = New<UdpSocket>();
  std::map<Udp::endpoint, Shared<KcpLink>> Connections;
};

LinkServer::Binding KcpNetServer::Listen(const std::string& host, int32_t port) {
  const auto listener = New<Listener>(*this);
  const Shared<UdpSocket> udp = listener->Port;
  udp->Socket = Udp::socket(NetIo(), ParseEndPoint<Udp>(host, port));
  udp->BeginReceiving([listener](ErrorCode error, ByteSpan datagram, size_t sentSize, const Udp::endpoint& sender) {
    if (!error && !datagram.empty()) listener->ConnectionOf(sender)->Input(datagram, sentSize);
  });
  return {ToIPEndPoint(udp->Socket.local_endpoint()), [udp] { udp->Close(); }};
}

}  // namespace network
