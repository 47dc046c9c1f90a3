#pragma once

#include <array>
#include <boost/asio/write.hpp>

#include "common/core/log/Logger.h"
#include "network/detail/Asio.h"
#include "network/transports/link/StreamLink.h"
#include "network/transports/tcp/TcpNetProtocol.h"

namespace network::detail {

// Either end of a TCP connection. It has no handshake or heartbeat: it lasts as long as its stream, unless it is given
// a time to finish each frame that the peer begins.
class TcpLink final : public StreamLink {
 public:
  explicit TcpLink(Tcp::socket socket, std::chrono::milliseconds frameTimeout = {}, size_t queueLimit = 0)
      : StreamLink(queueLimit), Socket(std::move(socket)), m_frameTimeout(frameTimeout) {}

  Tcp::socket Socket;

  // Once the socket is connected.
  void Begin() {
    ErrorCode gone;  // a peer that has left already is found out by the first read
    Socket.set_option(Tcp::no_delay(true), gone);
    SetEndPoints(ToIPEndPoint(Socket.local_endpoint(gone)), ToIPEndPoint(Socket.remote_endpoint(gone)));
    // A read takes what the socket holds and never waits for the peer.
    ErrorCode blocking;
    Socket.non_blocking(true, blocking);
    m_reading = !blocking;
    Open();
    m_reading ? Receive() : Close();
  }

  bool Send(ByteSpan payload) override { return Queue({TcpNetProtocol::Frame(payload)}); }

 private:
  // Goes on while the link drains, or two peers that close at once could each wait for the other to read.
  void Receive() {
    if (HasEnded() || !m_reading) return;
    Socket.async_wait(Tcp::socket::wait_read, [this, self = Share(this)](ErrorCode error) {
      if (error) return StopReading();
      ReadSome();
    });
  }

  // Into the buffer that all links of the thread share, as the reader keeps what it needs of each read: so a crowd's
  // connections that say little hold no buffer each. One buffer a turn, so that a busy peer does not hold the thread.
  void ReadSome() {
    if (HasEnded() || !m_reading) return;
    std::array<uint8_t, 16 * 1024>& received = Received();
    ErrorCode error;
    const size_t size = Socket.read_some(asio::buffer(received), error);
    if (error == asio::error::would_block || error == asio::error::try_again) return Receive();
    if (error) return StopReading();
    if (Connected()) Read({received.data(), size});
    // The socket is told ready only as more arrives, so a full buffer, which may have left some behind, reads again.
    if (size < received.size()) return Receive();
    asio::post(Socket.get_executor(), [this, self = Share(this)] { ReadSome(); });
  }

  void StopReading() {
    m_reading = false;
    Close();
  }

  static std::array<uint8_t, 16 * 1024>& Received() {
    thread_local std::array<uint8_t, 16 * 1024> received;
    return received;
  }

  // What an unfinished frame holds is told as it grows, and as 0 before the frame is delivered.
  void Read(ByteSpan bytes) {
    const bool wasInFrame = m_reader.InFrame();
    bool finished = false;
    const auto deliver = [&](ByteSpan payload) {
      finished = true;
      if (std::exchange(m_told, 0) > 0) DeliverPart(0);
      Deliver(payload);
    };
    if (!m_reader.Feed(bytes, deliver)) return Drop("a frame's length is out of range");
    if (m_reader.InFrame()) DeliverPart(m_told = m_reader.Held());
    if (!m_reader.InFrame()) return m_frameDeadline.Cancel();
    if (m_frameTimeout.count() > 0 && Connected() && (finished || !wasInFrame)) AwaitFrameEnd();
  }

  // The clock starts when a frame begins, so a peer that trickles its bytes gains no time.
  void AwaitFrameEnd() {
    m_frameDeadline.After(m_frameTimeout, [this, self = Share(this), frame = ++m_framesBegun] {
      if (frame == m_framesBegun && m_reader.InFrame())
        Drop(Format("a frame took over {0} ms", m_frameTimeout.count()));
    });
  }

  // After a failure the payloads are dropped, as a further write would wait for ever. The receiving side ends the
  // connection, once it has delivered what the peer had still sent.
  void Write(Shared<SendMessage> message) override {
    if (m_writeFailed) return NetThread::Post([this, self = Share(this)] { WriteNext(); });
    const asio::const_buffer bytes(message->Buffer.data(), message->Buffer.size());
    asio::async_write(Socket, bytes, [this, self = Share(this), message](ErrorCode error, size_t) {
      m_writeFailed = error.failed();
      // The peer has gone, as peers do: no fault of ours.
      if (error && Connected())
        Logger::LogWarning("Lost {0}:{1}: {2}", RemoteEndPoint().Address, RemoteEndPoint().Port, error.message());
      WriteNext();
    });
  }

  void CloseSocket() override {
    m_frameDeadline.Cancel();
    ErrorCode ignored;
    Socket.close(ignored);
  }

  bool m_reading = false;  // until the stream has ended, or failed
  TcpNetProtocol::Reader m_reader;
  size_t m_told = 0;  // what the last `DeliverPart` told
  bool m_writeFailed = false;
  const std::chrono::milliseconds m_frameTimeout;
  NetTimer m_frameDeadline;
  uint64_t m_framesBegun = 0;
};

}  // namespace network::detail
