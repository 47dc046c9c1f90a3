/*
 * One UDP socket serves every peer. A datagram goes to the connection that the table holds for its
 * sender, or, if it opens a conversation, to a new one, which is entered in the tables, handed to
 * `LinkServer` and begun before the datagram reaches it. A handshake counts against the limits
 * until its connection opens or is released. All of this runs on the `NetThread`, so the tables
 * need no lock.
 */
#include "network/transports/kcp/KcpNetServer.h"

#include <list>
#include <map>

#include "common/bytes/FastBinary.h"
#include "common/crypto/SecureRandom.h"
#include "network/transports/kcp/KcpLink.h"
#include "network/transports/kcp/detail/UdpSocket.h"

namespace network {

using namespace detail;

namespace {

// A conversation of the server's, which only a peer that has read its `ConnectAck` knows.
uint32_t NewConversation() {
  // Draws again on the one value that every peer's `Connect` comes in, as the connection's own
  // conversation must differ from it.
  for (;;) {
    const uint32_t drawn = FastBinaryConverter::To<uint32_t>(SecureRandomBytes(sizeof(uint32_t)));
    if (drawn != KcpSettings{}.Conversation) return drawn;
  }
}

// The server's side of the handshake is its `ConnectAck`, in a conversation of its own, which it holds out for the
// peer to acknowledge.
class KcpNetConnection final : public KcpLink {
 public:
  KcpNetConnection(const KcpTimeouts& timeouts, const SendLimits& sends, size_t earlyBytes, Shared<UdpSocket> udp,
                   const Udp::endpoint& peer)
      : KcpLink(timeouts, sends, {.Conversation = NewConversation(), .EarlyBytes = earlyBytes}),
        m_udp(std::move(udp)),
        m_peer(peer) {
    SetEndPoints(ToIPEndPoint(m_udp->Socket.local_endpoint()), ToIPEndPoint(peer));
    TakeOpeningIn(KcpSettings{}.Conversation);
    HoldUntilAnswered();
  }

  using KcpLink::Begin;

  // It shares the server's socket.
  bool HoldsDescriptor() const override { return false; }

 private:
  // A failed send is ignored: to KCP it is one more lost datagram, which it sends again while
  // unacknowledged.
  void Output(ByteSpan datagram) override { m_udp->Send(datagram, m_peer); }

  void HandleHandshake(KcpNetCommandId id) override {
    // `m_greeted` lets the first `Connect` alone be answered; a second one finds it true and sends
    // nothing.
    if (id == KcpNetCommandId::Connect && !std::exchange(m_greeted, true)) SendCommand(KcpNetCommandId::ConnectAck);
  }

  void HandleAnswered() override { Open(); }

  Shared<UdpSocket> m_udp;
  Udp::endpoint m_peer;
  bool m_greeted = false;
};

}  // namespace

struct KcpNetServer::Listener : Object {
  struct Known {
    Shared<KcpNetConnection> Link;
    // Its place among the handshakes, until the peer answers.
    std::optional<std::list<Udp::endpoint>::iterator> Handshake;
  };

  explicit Listener(KcpNetServer& server) : Server(server) {}

  void Receive(ByteSpan datagram, size_t sentSize, const Udp::endpoint& sender) {
    if (const auto known = Connections.find(sender); known != Connections.end()) {
      const Shared<KcpNetConnection> link = known->second.Link;  // which its end takes from the table
      return link->Input(datagram, sentSize);
    }
    if (!KcpNetProtocol::OpensConversation(datagram)) return;
    // Room is made before the new handshake is counted: with 64 allowed per address, the 65th
    // first ends the oldest of the 64.
    MakeRoom(sender.address());
    Adopt(sender)->Input(datagram, sentSize);
  }

  Shared<KcpNetConnection> Adopt(const Udp::endpoint& peer) {
    KcpTimeouts timeouts = Server.m_timeouts;
    // The shorter wait wins: with the defaults of 10 s and 2 s, the peer has 2 s to answer.
    timeouts.ConnectTimeout = std::min(timeouts.ConnectTimeout, Server.m_handshakes.Patience);
    auto connection = New<KcpNetConnection>(timeouts, Server.m_sends, Server.m_earlyBytes, Port, peer);
    // A list keeps its other iterators valid when an element goes, so each handshake can be taken
    // out later without a search.
    Connections.emplace(peer, Known{connection, Handshakes.insert(Handshakes.end(), peer)});
    ++HandshakesFrom[peer.address()];
    // Both handlers are in place before `Begin`, so neither event can pass unseen.
    connection->OnOpened.Add(this, [this, peer] { EndHandshake(peer); });
    connection->OnReleased.Add(this, [this, peer] {
      EndHandshake(peer);
      Connections.erase(peer);
    });
    Server.Adopt(connection, connection->OnReleased);
    connection->Begin();
    return connection;
  }

  // The oldest handshake of the address, and then of all, gives way to a new one.
  void MakeRoom(const asio::ip::address& address) {
    if (HandshakesFrom[address] >= Server.m_handshakes.PerAddress) {
      const auto oldest =
          std::ranges::find_if(Handshakes, [&](const Udp::endpoint& peer) { return peer.address() == address; });
      if (oldest != Handshakes.end()) GiveUp(*oldest);
    }
    if (!Handshakes.empty() && Handshakes.size() >= Server.m_handshakes.Overall) GiveUp(Handshakes.front());
  }

  void GiveUp(const Udp::endpoint& peer) {
    // The copy keeps the link alive while its release erases the table's entry. `peer` may refer
    // into `Handshakes`, whose element goes during `FailToOpen`, so it must not be read after that
    // call.
    const Shared<KcpNetConnection> link = Connections.at(peer).Link;
    link->FailToOpen();
  }

  // Runs when the connection opens and again at its release. The second call finds no `Handshake`
  // and returns, so the address is not counted down twice. `peer` must not be the list's own
  // element, as it is read after the erasure.
  void EndHandshake(const Udp::endpoint& peer) {
    const auto known = Connections.find(peer);
    if (known == Connections.end() || !known->second.Handshake) return;
    Handshakes.erase(*std::exchange(known->second.Handshake, std::nullopt));
    if (const auto from = HandshakesFrom.find(peer.address()); from != HandshakesFrom.end() && --from->second == 0)
      HandshakesFrom.erase(from);
  }

  KcpNetServer& Server;  // valid while the port is open
  Shared<UdpSocket> Port = New<UdpSocket>();
  std::map<Udp::endpoint, Known> Connections;
  std::list<Udp::endpoint> Handshakes;  // the oldest first
  std::map<asio::ip::address, size_t> HandshakesFrom;
};

LinkServer::Binding KcpNetServer::Listen(const std::string& host, int32_t port) {
  const auto listener = New<Listener>(*this);
  const Shared<UdpSocket> udp = listener->Port;
  udp->Socket = Udp::socket(NetIo(), ParseEndPoint<Udp>(host, port));
  // The pending receive holds the listener, which holds the socket; closing the socket stops the
  // receiving and so breaks the circle. An error is passed over, and the next datagram is awaited
  // all the same.
  udp->BeginReceiving([listener](ErrorCode error, ByteSpan datagram, size_t sentSize, const Udp::endpoint& sender) {
    if (!error && !datagram.empty()) listener->Receive(datagram, sentSize, sender);
  });
  return {ToIPEndPoint(udp->Socket.local_endpoint()), [udp] { udp->Close(); }};
}

}  // namespace network
