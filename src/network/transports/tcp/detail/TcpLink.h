#pragma once

#include <linux/sockios.h>
#include <sys/ioctl.h>

#include <array>

#include "common/core/log/Logger.h"
#include "network/detail/Acknowledged.h"
#include "network/detail/Asio.h"
#include "network/transports/link/StreamLink.h"
#include "network/transports/tcp/TcpNetProtocol.h"

namespace network::detail {

// Either end of a TCP connection. It has no handshake or heartbeat: it lasts as long as its stream, unless it is given
// a time to finish each frame that the peer begins.
class TcpLink final : public StreamLink {
 public:
  explicit TcpLink(Tcp::socket socket, std::chrono::milliseconds frameTimeout = {}, SendLimits limits = {})
      : StreamLink(std::move(limits)), Socket(std::move(socket)), m_frameTimeout(frameTimeout) {}

  Tcp::socket Socket;

  // Once the socket is connected.
  void Begin() {
    ErrorCode gone;  // a peer that has left already is found out by the first read
    Socket.set_option(Tcp::no_delay(true), gone);
    if (const size_t most = Limits().SendBuffer; most > 0)
      Socket.set_option(asio::socket_base::send_buffer_size(static_cast<int>(most)), gone);
    SetEndPoints(ToIPEndPoint(Socket.local_endpoint(gone)), ToIPEndPoint(Socket.remote_endpoint(gone)));
    // A read takes what the socket holds and never waits for the peer.
    ErrorCode blocking;
    Socket.non_blocking(true, blocking);
    m_reading = !blocking;
    Open();
    m_reading ? Receive() : Close();
  }

  bool Send(ByteSpan payload) override { return Queue({TcpNetProtocol::Frame(payload)}); }
  bool HasUnread() override { return detail::HasUnread(Socket.native_handle()); }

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
  // connection, once it has delivered what the peer had still sent. A message is handed to the system as it takes it,
  // so that what it has taken leaves the budget at once and the reader's rate counts what he has really been given.
  void Write(Shared<SendMessage> message) override {
    if (m_writeFailed) return NetThread::Post([this, self = Share(this)] { WriteNext(); });
    if (!m_backlog) BeginBacklog();
    WriteRest(std::move(message), 0);
  }

  void WriteRest(Shared<SendMessage> message, size_t offset) {
    const asio::const_buffer bytes(message->Buffer.data() + offset, message->Buffer.size() - offset);
    Socket.async_write_some(bytes, [this, self = Share(this), message, offset](ErrorCode error, size_t written) {
      m_written += static_cast<int64_t>(written);
      Sent(written);
      m_writeFailed = error.failed();
      // The peer has gone, as peers do: no fault of ours.
      if (error && Connected())
        Logger::LogWarning("Lost {0}:{1}: {2}", RemoteEndPoint().Address, RemoteEndPoint().Port, error.message());
      if (!error && !HasEnded() && offset + written < message->Buffer.size())
        return WriteRest(message, offset + written);
      WriteNext();
    });
  }

  bool ReaderBehind() override {
    const size_t held = Limits().SendBuffer > 0 ? Limits().SendBuffer : DefaultSlack;
    return detail::ReaderBehind(Socket.native_handle(), held);
  }

  // What the reader has taken: what was handed to the system, less what it still holds, unsent or unacknowledged.
  int64_t Taken() {
    int held = 0;
    if (ioctl(Socket.native_handle(), SIOCOUTQ, &held) != 0) held = 0;
    return m_written - held;
  }

  // Something waits to be written: from now on the reader is judged by his rate, until nothing waits.
  void BeginBacklog() {
    if (Limits().SlowestReader == 0) return;
    m_backlog = true;
    m_backlogBegan = std::chrono::steady_clock::now();
    m_takenBefore = Taken();
    WatchReader();
  }

  void Idle() override {
    m_backlog = false;
    m_readerWatch.Cancel();
  }

  // Looked at each second, as the web door looks at its readers.
  void WatchReader() {
    m_readerWatch.After(std::chrono::seconds(1), [this, self = Share(this)] {
      if (HasEnded() || !m_backlog) return;
      if (!Behind()) return WatchReader();
      Reset(Format("it reads less than {0} bytes a second", Limits().SlowestReader));
    });
  }

  // What the system may hold for him is not yet taken, and is his slack.
  bool Behind() {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_backlogBegan);
    const auto slack = static_cast<int64_t>(Limits().SendBuffer > 0 ? Limits().SendBuffer : DefaultSlack);
    const int64_t due = elapsed.count() * static_cast<int64_t>(Limits().SlowestReader) / 1000;
    return Taken() - m_takenBefore + slack < due;
  }

  // A reset lets the system forget at once what it still had to send, which a close would have it try to deliver for
  // minutes.
  void CloseSocket() override {
    m_frameDeadline.Cancel();
    m_readerWatch.Cancel();
    ErrorCode ignored;
    if (Resetting()) Socket.set_option(asio::socket_base::linger(true, 0), ignored);
    Socket.close(ignored);
  }

  bool m_reading = false;  // until the stream has ended, or failed
  TcpNetProtocol::Reader m_reader;
  size_t m_told = 0;  // what the last `DeliverPart` told
  bool m_writeFailed = false;
  static constexpr size_t DefaultSlack = size_t{64} << 10;
  // The reader's rate, while something waits: since when, and what he had taken then.
  bool m_backlog = false;
  std::chrono::steady_clock::time_point m_backlogBegan;
  int64_t m_takenBefore = 0;
  int64_t m_written = 0;
  NetTimer m_readerWatch;
  const std::chrono::milliseconds m_frameTimeout;
  NetTimer m_frameDeadline;
  uint64_t m_framesBegun = 0;
};

}  // namespace network::detail
