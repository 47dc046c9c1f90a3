#include "network/transports/tcp/TcpNetServer.h"

#include <limits>

#include "network/transports/tcp/detail/TcpLink.h"

namespace network {

using namespace detail;

namespace {

// The system bounds the queue of connections waiting to be accepted (on Linux, net.core.somaxconn) and shortens a
// longer one to its bound: asking for the most lets its setting decide, where the library's default is a constant.
Tcp::acceptor Listening(const Tcp::endpoint& address) {
  Tcp::acceptor acceptor(NetIo(), address.protocol());
  acceptor.set_option(Tcp::acceptor::reuse_address(true));
  acceptor.bind(address);
  acceptor.listen(std::numeric_limits<int>::max());
  return acceptor;
}

}  // namespace

struct TcpNetServer::Listener : Object {
  Listener(TcpNetServer& server, const Tcp::endpoint& address) : Server(server), Acceptor(Listening(address)) {}

  void Accept() {
    Acceptor.async_accept([this, self = Share(this)](ErrorCode error, Tcp::socket socket) {
      if (!Acceptor.is_open()) return;
      // Out of descriptors, most likely: trying again at once would spin.
      if (error) return Pause.After(std::chrono::milliseconds(100), [self] { self->Accept(); });
      Accept();
      const auto link = New<TcpLink>(std::move(socket), Server.m_frameTimeout, Server.m_sends);
      Server.Adopt(link, link->OnEnded);
      link->Begin();
    });
  }

  TcpNetServer& Server;  // valid while the acceptor is open
  Tcp::acceptor Acceptor;
  NetTimer Pause;
};

LinkServer::Binding TcpNetServer::Listen(const std::string& host, int32_t port) {
  const auto listener = New<Listener>(*this, ParseEndPoint<Tcp>(host, port));
  listener->Accept();
  return {ToIPEndPoint(listener->Acceptor.local_endpoint()), [listener] { listener->Acceptor.close(); }};
}

}  // namespace network
