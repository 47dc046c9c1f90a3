#pragma once

#include <boost/asio/connect.hpp>

#include "common/core/log/Logger.h"
#include "network/detail/Asio.h"
#include "network/transports/link/NetLink.h"

namespace network::detail {

// Resolves the host, connects the link's socket to the first address that accepts, and calls `connected`. A failure of
// any of the three fails the link; nothing more happens once the link has ended.
template <class Socket>
void Dial(const Shared<NetLink>& link, Socket& socket, const std::string& host, int32_t port, Action connected) {
  using Resolver = typename Socket::protocol_type::resolver;
  if (host.empty() || !std::in_range<uint16_t>(port)) {
    Logger::LogError("Not a host and port: {0}:{1}", host, port);
    return link->FailToOpen();
  }
  const auto onConnect = [link, connected = std::move(connected)](ErrorCode error, const auto&) {
    if (link->HasEnded()) return;
    if (error || !TryAndLog(connected)) link->FailToOpen();
  };
  const auto resolver = New<Resolver>(NetIo());
  resolver->async_resolve(host, std::to_string(port), Resolver::numeric_service,
                          [link, &socket, resolver, onConnect](ErrorCode error, const auto& addresses) {
                            if (link->HasEnded()) return;
                            if (!error) return asio::async_connect(socket, addresses, onConnect);
                            Logger::LogException(boost::system::system_error(error));
                            link->FailToOpen();
                          });
}

}  // namespace network::detail
