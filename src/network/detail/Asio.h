#pragma once

// clang-format off
#include <utility>  // before Asio, which forgets it
// clang-format on

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include "network/IPEndPoint.h"

namespace network::detail {

namespace asio = boost::asio;
using Tcp = asio::ip::tcp;
using Udp = asio::ip::udp;
using ErrorCode = boost::system::error_code;

// What the `NetThread` runs.
asio::io_context& NetIo();

template <class EndPoint>
IPEndPoint ToIPEndPoint(const EndPoint& endPoint) {
  return {endPoint.address().to_string(), endPoint.port()};
}

// Throws unless the host is an address literal and the port is one.
template <class Protocol>
typename Protocol::endpoint ParseEndPoint(const std::string& host, int32_t port) {
  if (!std::in_range<uint16_t>(port)) throw std::out_of_range("Not a port: " + std::to_string(port));
  return {asio::ip::make_address(host), static_cast<uint16_t>(port)};
}

}  // namespace network::detail
