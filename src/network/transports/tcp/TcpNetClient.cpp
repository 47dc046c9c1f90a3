/*
 * Dials with a fresh TCP link for each call, and lets it begin reading only once its socket is
 * connected.
 */
#include "network/transports/tcp/TcpNetClient.h"

#include "network/transports/link/detail/Dial.h"
#include "network/transports/tcp/detail/TcpLink.h"

namespace network {

using namespace detail;

void TcpNetClient::Connect(const std::string& host, int32_t port) {
  const auto link = New<TcpLink>(Tcp::socket(NetIo()));
  Attempt(link, [=] { Dial(link, link->Socket, host, port, [link] { link->Begin(); }); });
}

}  // namespace network
