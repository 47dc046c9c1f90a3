#pragma once

#include <boost/asio/write.hpp>

#include "common/core/log/Logger.h"
#include "network/detail/Asio.h"
#include "network/transports/link/StreamLink.h"
#include "network/transports/tcp/TcpNetProtocol.h"

namespace network::detail {

// Either end of a TCP connection. It has no handshake, heartbeat or time-out: it lasts as long as its stream.
class TcpLink final : public StreamLink {
 public:
  explicit TcpLink(Tcp::socket socket) : Socket(std::move(socket)) {}

  Tcp::socket Socket;

  // Once the socket is connected.
  void Begin() {
    ErrorCode gone;  // a peer that has left already is found out by the first read
    Socket.set_option(Tcp::no_delay(true), gone);
    SetEndPoints(ToIPEndPoint(Socket.local_endpoint(gone)), ToIPEndPoint(Socket.remote_endpoint(gone)));
    Open();
    Receive();
  }

  bool Send(ByteSpan payload) override { return Queue({TcpNetProtocol::Frame(payload)}); }

 private:
  // Goes on while the link drains, or two peers that close at once could each wait for the other to read.
  void Receive() {
    if (HasEnded()) return;
    Socket.async_read_some(asio::buffer(m_received), [this, self = Share(this)](ErrorCode error, size_t size) {
      if (error) return Close();
      const auto deliver = [this](ByteSpan payload) { Deliver(payload); };
      if (Connected() && !m_reader.Feed({m_received.data(), size}, deliver)) Close();
      Receive();
    });
  }

  // After a failure the payloads are dropped, as a further write would wait for ever. The receiving side ends the
  // connection, once it has delivered what the peer had still sent.
  void Write(Shared<SendMessage> message) override {
    if (m_writeFailed) return NetThread::Post([this, self = Share(this)] { WriteNext(); });
    const asio::const_buffer bytes(message->Buffer.data(), message->Buffer.size());
    asio::async_write(Socket, bytes, [this, self = Share(this), message](ErrorCode error, size_t) {
      m_writeFailed = error.failed();
      if (error && Connected()) Logger::LogException(boost::system::system_error(error));
      WriteNext();
    });
  }

  void CloseSocket() override {
    ErrorCode ignored;
    Socket.close(ignored);
  }

  std::array<uint8_t, 16 * 1024> m_received;
  TcpNetProtocol::Reader m_reader;
  bool m_writeFailed = false;
};

}  // namespace network::detail
