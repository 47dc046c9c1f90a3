#pragma once

#include "common/core/Strings.h"
#include "common/core/log/Logger.h"
#include "network/detail/Asio.h"
#include "network/kcp/KcpEngine.h"

namespace network::detail {

// A datagram socket on the `NetThread`: connected to one peer for a client, bound for a server. Sending never waits.
class UdpSocket : public Object {
 public:
  using Receiver = std::function<void(ErrorCode, ByteSpan datagram, const Udp::endpoint& sender)>;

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
    Socket.async_receive_from(
        asio::buffer(m_received), m_sender,
        [this, self = Share(this), receiver = std::move(receiver)](ErrorCode error, size_t size) mutable {
          if (Socket.is_open()) TryAndLog([&] { receiver(error, {m_received.data(), size}, m_sender); });
          if (Socket.is_open()) Receive(std::move(receiver));
        });
  }

  std::array<uint8_t, KcpSettings{}.Mtu> m_received;
  Udp::endpoint m_sender;
};

}  // namespace network::detail
