#pragma once

#include <boost/beast/websocket/stream.hpp>
#include <deque>

#include "common/pools/ByteArrayPool.h"
#include "network/detail/Acknowledged.h"
#include "network/web/server/detail/ArrivingBody.h"
#include "network/web/server/detail/HttpService.h"

namespace network::detail {

using WireRequest = beast::http::request<ArrivingBody>;

// One accepted WebSocket. All but the operations of the interface runs on the listener's thread.
class WebSocketSession final : public IWebSocketConnection, public WebSession {
 public:
  WebSocketSession(std::shared_ptr<HttpService> service, WebStream stream, const WebPeer& peer)
      : m_service(std::move(service)),
        m_socket(std::move(stream)),
        m_deadline(m_service->Io),
        m_readerWatch(m_service->Io) {
    static_cast<WebPeer&>(*this) = peer;
    m_socket.next_layer().JudgeCloseCodes();
    m_socket.auto_fragment(false);
    // So Beast refuses a larger message itself, and tells the peer why (1009).
    m_socket.read_message_max(MaxWebSocketReceiveBufferSize - 1);
    const auto idle = m_service->Options.WebSocketIdleTimeout;
    m_socket.set_option(beast::websocket::stream_base::timeout{
        .handshake_timeout = std::chrono::seconds(30),
        .idle_timeout =
            idle.count() > 0 ? beast::websocket::stream_base::duration(idle) : beast::websocket::stream_base::none(),
        .keep_alive_pings = true});
  }

  void Accept(const WireRequest& upgrade) {
    m_service->Track(Share(this).Std());
    m_socket.async_accept(upgrade, [this, self = Share(this)](ErrorCode error) {
      if (error || m_closing) return End();
      if (const std::shared_ptr<SendBudget>& budget = m_service->Options.WebSocketSendBudget) {
        m_holding = budget->Join(
            RemoteEndPoint.Address, [this] { return ReaderBehind(); },
            [this] {
              if (Shared<WebSocketSession> self = Share(this)) m_service->Post([self] { self->GiveWayInAll(); });
            });
      }
      m_announced = m_connected = true;
      bool opened = false;
      if (TryAndLog([&] { opened = m_service->OnWebSocketOpened(self); }) && opened) return Receive();
      BeginClosing();
    });
  }

  bool Connected() const override { return m_connected; }

  void Disconnect() override { Close(beast::websocket::close_code::normal); }
  void Reject() override { Close(beast::websocket::close_code::policy_error); }

  bool Send(std::string_view text) override { return Queue(AsBytes(text), true); }
  bool Send(ByteSpan bytes) override { return Queue(bytes, false); }
  // Its place in the budget is made before it is connected, and kept until it is destroyed.
  void SetSeasoned(bool seasoned) override {
    if (m_connected && m_holding) m_holding->SetSeasoned(seasoned);
  }

  void Shutdown() override {
    if (m_announced) return Disconnect();
    m_closing = true;
    m_socket.next_layer().Close();
  }

 private:
  struct SendMessage {
    PooledBytes Buffer;
    bool IsText;
  };

  bool Queue(ByteSpan bytes, bool isText) {
    if (!m_connected || m_overflowed) return false;
    const size_t limit = m_service->Options.WebSocketSendQueueLimit;
    const size_t waiting = m_waitingBytes += bytes.size();
    if (m_holding ? !m_holding->Take(waiting - bytes.size(), bytes.size(), limit, [this] { return ReaderBehind(); })
                  : limit > 0 && waiting > limit && waiting > bytes.size()) {
      m_overflowed = true;
      m_service->Post([self = Share(this), waiting] { self->Overflow(waiting); });
      return false;
    }
    if (m_holding) m_charged += bytes.size();
    m_service->Post([self = Share(this), message = New<SendMessage>(SendMessage{ToArrayByPool(bytes), isText})] {
      if (self->m_closing) return self->Written(message->Buffer.size());
      self->m_sendQueue.push_back(message);
      if (!self->m_writing) self->WriteNext();
    });
    return true;
  }

  void WriteNext() {
    m_writing = !m_sendQueue.empty();
    if (!m_writing) {
      EndBacklog();
      if (m_closing) SendClose();
      return;
    }
    BeginBacklog();
    const Shared<SendMessage> message = m_sendQueue.front();
    m_sendQueue.pop_front();
    m_waitingBytes -= message->Buffer.size();
    m_socket.text(message->IsText);
    const asio::const_buffer bytes(message->Buffer.data(), message->Buffer.size());
    m_socket.async_write(bytes, [this, self = Share(this), message](ErrorCode error, size_t) {
      Written(message->Buffer.size());
      if (!error) return WriteNext();
      // The peer has gone, as peers do: no fault of ours.
      if (!m_closing)
        Logger::LogWarning("Lost {0}:{1}: {2}", RemoteEndPoint.Address, RemoteEndPoint.Port, error.message());
      End();
    });
  }

  void Receive() {
    m_socket.async_read_some(asio::buffer(m_received) + m_fill,
                             [this, self = Share(this)](ErrorCode error, size_t size) {
                               if (error) return Fail(error);
                               m_fill += size;
                               if (m_closing) return;
                               if (m_fill == m_received.size() || (m_socket.is_message_done() && !Deliver()))
                                 return Disconnect();
                               Receive();
                             });
  }

  bool Deliver() {
    const ByteSpan message(m_received.data(), std::exchange(m_fill, 0));
    return TryAndLog([&] {
      m_socket.got_text() ? OnReceiveText(*this, std::string(AsText(message))) : OnReceiveBinary(*this, message);
    });
  }

  void Close(beast::websocket::close_code code) {
    if (m_connected.exchange(false)) m_service->Post([self = Share(this), code] { self->BeginClosing(code); });
  }

  // What was counted in the budget in all leaves it once written, or let go.
  void Written(size_t bytes) {
    if (!m_holding) return;
    size_t charged = m_charged.load();
    while (!m_charged.compare_exchange_weak(charged, charged - std::min(bytes, charged))) {
    }
    m_holding->Give(std::min(bytes, charged));
  }

  // For any thread, while it holds its place in the budget: whether the system holds what it may for the reader.
  bool ReaderBehind() {
    return detail::ReaderBehind(m_socket.next_layer().next_layer().native_handle(),
                                std::max<size_t>(m_service->Options.SendBuffer, size_t{64} << 10));
  }

  // The budget in all chose it to give way, as it holds the most of what waits.
  void GiveWayInAll() {
    if (m_closing || m_overflowed.exchange(true)) return;
    Logger::LogWarning("Dropped {0}:{1}: it holds the most of what waits to be sent, while all connections have {2}",
                       RemoteEndPoint.Address, RemoteEndPoint.Port, m_service->Options.WebSocketSendBudget->InAll());
    Reset();
  }

  // A peer that does not read would not read a farewell either.
  void Overflow(size_t waiting) {
    if (m_closing) return;
    Logger::LogWarning("Dropped {0}:{1}: it cannot keep up, with {2} bytes to be sent", RemoteEndPoint.Address,
                       RemoteEndPoint.Port, waiting);
    Reset();
  }

  // A reset lets the system forget at once what it still held for the peer, which a close would have it try to
  // deliver for minutes.
  void Reset() {
    ErrorCode ignored;
    m_socket.next_layer().next_layer().set_option(asio::socket_base::linger(true, 0), ignored);
    End();
  }

  // Something waits to be written: from now on the reader is judged by his rate, until nothing waits.
  void BeginBacklog() {
    if (m_service->Options.WebSocketSlowestReader == 0 || std::exchange(m_backlog, true)) return;
    m_backlogBegan = std::chrono::steady_clock::now();
    m_acknowledgedBefore = Acknowledged();
    WatchReader();
  }

  void EndBacklog() {
    m_backlog = false;
    m_readerWatch.cancel();
  }

  // Looked at each second, as the web door looks at its readers.
  void WatchReader() {
    m_readerWatch.expires_after(std::chrono::seconds(1));
    m_readerWatch.async_wait([this, self = Share(this)](ErrorCode cancelled) {
      if (cancelled || !m_backlog || m_ended) return;
      if (!Behind()) return WatchReader();
      Logger::LogWarning("Dropped {0}:{1}: it reads less than {2} bytes a second", RemoteEndPoint.Address,
                         RemoteEndPoint.Port, m_service->Options.WebSocketSlowestReader);
      Reset();
    });
  }

  bool Behind() {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_backlogBegan);
    const int64_t due = elapsed.count() * static_cast<int64_t>(m_service->Options.WebSocketSlowestReader) / 1000;
    const auto slack = static_cast<int64_t>(std::max<size_t>(m_service->Options.SendBuffer, size_t{64} << 10));
    return Acknowledged() - m_acknowledgedBefore + slack < due;
  }

  // What the reader has acknowledged of all that the connection sent, TLS and all.
  int64_t Acknowledged() { return AcknowledgedBytes(m_socket.next_layer().next_layer().native_handle()); }

  // Beast has already answered a breach of the protocol with its close code, and a peer that fell silent with none.
  void Fail(ErrorCode error) {
    if (IsPeerFault(error) && !m_closing)
      Logger::LogWarning("Dropped {0}:{1}: {2}", RemoteEndPoint.Address, RemoteEndPoint.Port, error.message());
    End();
  }

  void BeginClosing(beast::websocket::close_code code = beast::websocket::close_code::normal) {
    constexpr std::chrono::milliseconds Patience(3000);
    m_connected = false;
    m_closeCode = code;
    if (std::exchange(m_closing, true)) return;
    m_deadline.expires_after(Patience);
    m_deadline.async_wait([this, self = Share(this)](ErrorCode) { End(); });
    if (!m_writing) SendClose();
  }

  void SendClose() {
    if (m_ended) return;
    m_socket.async_close(m_closeCode, [this, self = Share(this)](ErrorCode) { End(); });
  }

  void End() {
    if (std::exchange(m_ended, true)) return;
    m_connected = false;
    m_closing = true;
    m_sendQueue.clear();
    // Out of the budget before the socket closes, as the budget asks after its reader from other threads.
    m_charged = 0;
    if (m_holding) m_holding->Leave();
    m_deadline.cancel();
    EndBacklog();
    // Beast's own timer would otherwise hold the listener's thread until it runs out.
    const auto never = beast::websocket::stream_base::none();
    m_socket.set_option(beast::websocket::stream_base::timeout{never, never, false});
    m_socket.next_layer().Close();
    if (!m_announced) return;
    TryAndLog([&] { OnDisconnected(*this); });
    TryAndLog([&] { m_service->OnWebSocketClosed(Share(this)); });
    // A handler that holds the connection would otherwise keep it for ever.
    OnReceiveText.Clear();
    OnReceiveBinary.Clear();
    OnDisconnected.Clear();
  }

  std::shared_ptr<HttpService> m_service;
  beast::websocket::stream<WebStream, false> m_socket;
  asio::steady_timer m_deadline;
  std::array<uint8_t, MaxWebSocketReceiveBufferSize> m_received{};
  size_t m_fill = 0;
  beast::websocket::close_code m_closeCode = beast::websocket::close_code::normal;
  std::deque<Shared<SendMessage>> m_sendQueue;
  std::atomic<size_t> m_waitingBytes = 0;          // queued or posted, and not yet written
  std::unique_ptr<SendBudget::Holding> m_holding;  // its place in the budget in all, once accepted
  std::atomic<size_t> m_charged = 0;               // in it: queued, posted or being written
  // The reader's rate, while something waits: since when, and what he had acknowledged then.
  asio::steady_timer m_readerWatch;
  bool m_backlog = false;
  std::chrono::steady_clock::time_point m_backlogBegan;
  int64_t m_acknowledgedBefore = 0;
  std::atomic<bool> m_overflowed = false;
  std::atomic<bool> m_connected = false;
  bool m_announced = false;
  bool m_writing = false;
  bool m_closing = false;
  bool m_ended = false;
};

}  // namespace network::detail
