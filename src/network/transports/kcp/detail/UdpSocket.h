#pragma once

#include <sys/socket.h>

#include <vector>

#include "common/core/Strings.h"
#include "common/core/log/Logger.h"
#include "network/detail/Asio.h"

namespace network::detail {

// A datagram socket on the `NetThread`: connected to one peer for a client, bound for a server. Sending never waits.
//
// It receives whole datagrams, whatever segment size the peer chose. One longer than the buffer is handed on cut, with
// the length that it had.
class UdpSocket : public Object {
 public:
  // The most that a UDP datagram can carry.
  static constexpr size_t LargestDatagram = 65'535;

  // `sentSize` exceeds the datagram's size when it was cut.
  using Receiver = std::function<void(ErrorCode, ByteSpan datagram, size_t sentSize, const Udp::endpoint& sender)>;

  explicit UdpSocket(size_t capacity = LargestDatagram) : m_received(capacity) {}

  Udp::socket Socket{NetIo()};

  // Hands on every datagram and every error, until the socket is closed.
  void BeginReceiving(Receiver receiver) {
    Socket.non_blocking(true);
    Receive(std::move(receiver));
  }

  ErrorCode Send(ByteSpan datagram, const Udp::endpoint& peer) {
    ErrorCode error;
    Socket.send_to(asio::buffer(datagram.data(), datagram.size()), peer, 0, error);
    return error;
  }

  void Close() {
    ErrorCode ignored;
    Socket.close(ignored);
  }

 private:
  void Receive(Receiver receiver) {
    // With MSG_TRUNC, Linux answers a datagram's own length even when the buffer held less of it.
    Socket.async_receive_from(
        asio::buffer(m_received), m_sender, MSG_TRUNC,
        [this, self = Share(this), receiver = std::move(receiver)](ErrorCode error, size_t sentSize) mutable {
          const size_t size = std::min(sentSize, m_received.size());
          if (Socket.is_open()) TryAndLog([&] { receiver(error, {m_received.data(), size}, sentSize, m_sender); });
          if (Socket.is_open()) Receive(std::move(receiver));
        });
  }

  std::vector<uint8_t> m_received;
  Udp::endpoint m_sender;
};

}  // namespace network::detail
