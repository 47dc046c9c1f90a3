#pragma once

#include "network/detail/Asio.h"
#include "network/detail/CloseCodes.h"

// After Asio.
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/beast/websocket/error.hpp>

namespace network::detail {

namespace beast = boost::beast;

// A WebSocket read ended because the peer broke the protocol or fell silent, and not because it left.
inline bool IsPeerFault(ErrorCode error) {
  namespace websocket = beast::websocket;
  const bool ofWebSocket = error.category() == ErrorCode(websocket::error::closed).category();
  return error == beast::error::timeout || (ofWebSocket && error != websocket::error::closed);
}

// A connection with or without TLS, as one stream type. It also hides the types of buffers and handlers, so that Beast
// and the TLS machinery are each compiled once and not for every combination.
class WebStream {
 public:
  using executor_type = Tcp::socket::executor_type;

  WebStream(Tcp::socket socket, asio::ssl::context* tls) : m_socket(std::make_unique<Tcp::socket>(std::move(socket))) {
    if (tls) m_tls = std::make_unique<asio::ssl::stream<Tcp::socket&>>(*m_socket, *tls);
  }

  bool IsSecure() const { return m_tls != nullptr; }

  // For a server's WebSocket: the peer's close codes are judged by the standard's ranges.
  void JudgeCloseCodes() { m_closeCodes = std::make_shared<CloseCodes>(); }

  void Handshake(std::function<void(ErrorCode)> done) {
    m_tls ? m_tls->async_handshake(asio::ssl::stream_base::server, std::move(done)) : done({});
  }

  // The client's side, which fails unless the certificate is the host's.
  void HandshakeWith(const std::string& host, std::function<void(ErrorCode)> done) {
    if (!m_tls) return done({});
    SSL* const tls = m_tls->native_handle();
    const bool named = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls), host.c_str()) == 1 ||
                       (SSL_set1_host(tls, host.c_str()) == 1 && SSL_set_tlsext_host_name(tls, host.c_str()) == 1);
    named ? m_tls->async_handshake(asio::ssl::stream_base::client, std::move(done))
          : done(asio::error::invalid_argument);
  }

  // Why the client's handshake failed, as TLS says it: "certificate verify failed: self-signed certificate".
  std::string HandshakeFailure(ErrorCode error) const {
    std::string text = error.message();
    const long verdict = m_tls ? SSL_get_verify_result(m_tls->native_handle()) : X509_V_OK;
    if (verdict != X509_V_OK) text.append(": ").append(X509_verify_cert_error_string(verdict));
    return text;
  }

  void Close() {
    ErrorCode ignored;
    m_socket->close(ignored);
  }

  // What Beast asks of a stream.

  executor_type get_executor() { return m_socket->get_executor(); }
  Tcp::socket& next_layer() { return *m_socket; }

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    const auto into = Flatten<asio::mutable_buffer>(buffers);
    Completion done = Erase(std::forward<Handler>(handler));
    if (m_closeCodes) {
      done = [codes = m_closeCodes, into, done = std::move(done)](ErrorCode error, size_t size) {
        size_t left = size;
        for (const asio::mutable_buffer& piece : into) {
          const size_t filled = std::min(left, piece.size());
          codes->Inbound({static_cast<uint8_t*>(piece.data()), filled});
          left -= filled;
        }
        done(error, size);
      };
    }
    m_tls ? m_tls->async_read_some(into, std::move(done)) : m_socket->async_read_some(into, std::move(done));
  }

  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    auto from = Flatten<asio::const_buffer>(buffers);
    Completion done = Erase(std::forward<Handler>(handler));
    const std::span<const uint8_t> first(static_cast<const uint8_t*>(from[0].data()), from[0].size());
    if (const auto piece = m_closeCodes ? m_closeCodes->Outbound(first) : first; piece.data() != first.data()) {
      // Alone, so that what was written of it is known.
      from = {asio::const_buffer(piece.data(), piece.size())};
      done = [codes = m_closeCodes, done = std::move(done)](ErrorCode error, size_t size) {
        codes->Written(size);
        done(error, size);
      };
    }
    m_tls ? m_tls->async_write_some(from, std::move(done)) : m_socket->async_write_some(from, std::move(done));
  }

  template <class Handler>
  friend void async_teardown(beast::role_type /*role*/, WebStream& stream, Handler&& handler) {
    stream.Close();
    asio::post(stream.get_executor(), [done = std::forward<Handler>(handler)]() mutable { done(ErrorCode()); });
  }

 private:
  using Completion = std::function<void(ErrorCode, size_t)>;

  // The first few pieces: a stream may always move less than it is offered.
  template <class Buffer, class Buffers>
  static std::array<Buffer, 8> Flatten(const Buffers& buffers) {
    std::array<Buffer, 8> pieces;
    size_t count = 0;
    for (auto next = asio::buffer_sequence_begin(buffers);
         next != asio::buffer_sequence_end(buffers) && count < pieces.size(); ++next) {
      if (const Buffer piece = *next; piece.size() != 0) pieces[count++] = piece;
    }
    return pieces;
  }

  template <class Handler>
  static Completion Erase(Handler&& handler) {
    return [held = std::make_shared<std::decay_t<Handler>>(std::forward<Handler>(handler))](
               ErrorCode error, size_t size) { (*held)(error, size); };
  }

  // On the heap, so that the TLS layer's reference survives the move into a WebSocket.
  std::unique_ptr<Tcp::socket> m_socket;
  std::unique_ptr<asio::ssl::stream<Tcp::socket&>> m_tls;
  std::shared_ptr<CloseCodes> m_closeCodes;
};

}  // namespace network::detail
