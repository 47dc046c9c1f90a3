#include "network/transports/tcp/TcpNetServer.h"

#include "network/transports/tcp/detail/TcpLink.h"

namespace network {

using namespace detail;

struct TcpNetServer::Listener : Object {
  Listener(TcpNetServer& server, const Tcp::endpoint& address) : Server(server), Acceptor(NetIo(), address) {}

  void Accept() {
    Acceptor.async_accept([this, self = Share(this)](ErrorCode error, Tcp::socket socket) {
      if (!Acceptor.is_open()) return;
      // Out of descriptors, most likely: trying again at once would spin.
      if (error) return Pause.After(std::chrono::milliseconds(100), [self] { self->Accept(); });
      Accept();
      const auto link = New<TcpLink>(std::move(socket), Server.m_frameTimeout, Server.m_sendQueueLimit);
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
