/*
 * Runs the client end of a WebSocket as a chain of asynchronous steps: dial, the stream's
 * handshake, the upgrade, then reading until an error. Each completion handler holds a share of
 * the link, which so outlives the operation, and starts the next step. Text goes to a callback and
 * binary messages to `Deliver`, while both kinds of outgoing message share one queue. Closing
 * drains that queue before the close frame is sent.
 */
#include "network/transports/ws/WsNetClient.h"

#include "network/TlsTrust.h"
#include "network/detail/WebStream.h"
#include "network/transports/link/StreamLink.h"
#include "network/transports/link/detail/Dial.h"
#include "network/transports/ws/WsUrl.h"

// After Asio.
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

namespace network {

using namespace detail;

namespace {

class WsLink final : public StreamLink {
 public:
  WsLink(WsUrl url, std::function<void(const std::string&)> onText)
      : m_url(std::move(url)), m_onText(std::move(onText)) {}

  void Connect() {
    // A CA file that cannot be loaded throws in there, which fails the attempt before anything is
    // dialled.
    if (!TryAndLog([this] { CreateSocket(); })) return FailToOpen();
    Dial(Share(this), Stream().next_layer(), m_url.Host, m_url.Port, [this] { TcpConnected(); });
  }

  bool Send(ByteSpan payload) override { return Queue({ToArrayByPool(payload)}); }
  bool SendText(std::string_view text) { return Queue({GetBytesByPool(text), true}); }

 private:
  WebStream& Stream() { return m_socket->next_layer(); }

  void CreateSocket() {
    if (m_url.Secure) {
      m_tls.emplace(asio::ssl::context::tls_client);
      SSL_CTX_set_min_proto_version(m_tls->native_handle(), TLS1_2_VERSION);
      m_tls->set_verify_mode(asio::ssl::verify_peer);
      m_tls->set_default_verify_paths();
      if (const std::string file = TlsTrust::CaFile(); !file.empty()) m_tls->load_verify_file(file);
    }
    m_socket.emplace(Tcp::socket(NetIo()), m_tls ? &*m_tls : nullptr);
    m_socket->auto_fragment(false);
    // The stream refuses what exceeds its maximum, so with one less than the constant 4,194,303
    // bytes still pass and 4,194,304 do not.
    m_socket->read_message_max(WsNetClient::MaxWebSocketReceiveBufferSize - 1);
  }

  void TcpConnected() {
    // The calls below throw if the peer has already gone; `Dial` runs this method under
    // `TryAndLog` and then fails the link.
    Tcp::socket& socket = Stream().next_layer();
    socket.set_option(Tcp::no_delay(true));
    SetEndPoints(ToIPEndPoint(socket.local_endpoint()), ToIPEndPoint(socket.remote_endpoint()));
    Stream().HandshakeWith(m_url.Host, [this, self = Share(this)](ErrorCode error) {
      error ? FailToOpen(Stream().HandshakeFailure(error)) : Upgrade();
    });
  }

  void Upgrade() {
    m_socket->async_handshake(m_url.Authority, m_url.Target, [this, self = Share(this)](ErrorCode error) {
      if (error) return FailToOpen();
      // Opened before the first read is started, so no message can come ahead of the opening.
      Open();
      Receive();
    });
  }

  void Receive() {
    if (HasEnded()) return;
    m_socket->async_read(m_received, [this, self = Share(this)](ErrorCode error, size_t size) {
      if (error && IsPeerFault(error) && Connected()) return Drop(error.message());
      if (error) return End();
      const ByteSpan message(static_cast<const uint8_t*>(m_received.data().data()), size);
      m_socket->got_text() ? Raise([&] { m_onText(std::string(AsText(message))); }) : Deliver(message);
      // Not earlier, as `message` points into this buffer; left uncleared, the next message would
      // be appended to it.
      m_received.clear();
      Receive();
    });
  }

  void Write(Shared<SendMessage> message) override {
    // The kind is a setting of the stream, not of the message, so it is set before each write;
    // writes never overlap.
    m_socket->text(message->IsText);
    const asio::const_buffer bytes(message->Buffer.data(), message->Buffer.size());
    m_socket->async_write(bytes, [this, self = Share(this), message](ErrorCode error, size_t) {
      if (!error) return WriteNext();
      // A write that the server's own closing has cut short is no failure, and a server that has gone is none of ours.
      if (Connected() && error != asio::error::operation_aborted) {
        Logger::LogWarning("Lost {0}:{1}: {2}", RemoteEndPoint().Address, RemoteEndPoint().Port, error.message());
      }
      End();
    });
  }

  void Drained() override {
    // The server's answer to the close is a courtesy, not worth holding up the caller for.
    EndAfter(std::chrono::milliseconds(250));
    // The answer or the deadline, whichever comes first, ends the link.
    m_socket->async_close(beast::websocket::close_code::normal, [this, self = Share(this)](ErrorCode) { End(); });
  }

  void CloseSocket() override {
    // There is no socket yet if `CreateSocket` threw before making it.
    if (m_socket) Stream().Close();
  }

  const WsUrl m_url;
  const std::function<void(const std::string&)> m_onText;
  // Declared before `m_socket`, which is given a pointer to it and so is destroyed first.
  std::optional<asio::ssl::context> m_tls;
  std::optional<beast::websocket::stream<WebStream, false>> m_socket;
  beast::flat_buffer m_received;
};

}  // namespace

// Here already, while `OnReceiveText` still exists.
WsNetClient::~WsNetClient() {
  StopRaising();
  Disconnect();
}

void WsNetClient::Connect(const std::string& url) {
  // Parsed before the attempt starts, so a bad URL throws to the caller and starts nothing.
  const auto link = New<WsLink>(WsUrl::Parse(url), [this](const std::string& text) { OnReceiveText(*this, text); });
  Attempt(link, [link] { link->Connect(); });
}

void WsNetClient::Connect(const std::string& host, int32_t port) {
  // A colon marks an IPv6 address, which needs brackets to keep its colons apart from the port's.
  Connect(Format(host.find(':') == std::string::npos ? "ws://{0}:{1}/" : "ws://[{0}]:{1}/", host, port));
}

bool WsNetClient::Send(std::string_view text) {
  const auto link = Link().As<WsLink>();
  return link && link->SendText(text);
}

}  // namespace network
