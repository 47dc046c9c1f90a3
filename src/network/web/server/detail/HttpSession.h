#pragma once

#include <linux/sockios.h>
#include <sys/ioctl.h>

#include <algorithm>

#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>

#include "common/pools/MemoryTrims.h"
#include "network/web/server/detail/WebSocketSession.h"

namespace network::detail {

// An IPv4 peer of a dual-stack socket is given as IPv4.
inline asio::ip::address Unmapped(const asio::ip::address& address) {
  const bool mapped = address.is_v6() && address.to_v6().is_v4_mapped();
  return mapped ? asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()) : address;
}

// Each trusted proxy vouches for the hop to its left; whatever lies beyond the first stranger may be forged.
inline std::string RealIp(std::string address, std::string_view forwardedFor, const std::vector<std::string>& trusted) {
  std::vector<std::string> hops = Split(forwardedFor, ',');
  for (; !hops.empty() && std::ranges::count(trusted, address) != 0; hops.pop_back()) {
    ErrorCode error;
    const auto hop = asio::ip::make_address(std::string(Trim(hops.back())), error);
    if (error) break;
    address = Unmapped(hop).to_string();
  }
  return address;
}

// One accepted connection: request after request, until it ends or becomes a WebSocket.
class HttpSession final : public WebSession, public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(std::shared_ptr<HttpService> service, WebStream stream)
      : m_service(std::move(service)), m_stream(std::move(stream)), m_deadline(m_service->Io) {}
  HttpSession(const HttpSession&) = delete;
  HttpSession& operator=(const HttpSession&) = delete;
  // What it held goes back to the system with a crowd's; a WebSocket's end is told by its own owner.
  ~HttpSession() {
    if (!m_upgraded) MemoryTrims::Instance().Ended();
  }

  void Begin() {
    ErrorCode error;
    Tcp::socket& socket = m_stream->next_layer();
    socket.set_option(Tcp::no_delay(true), error);
    if (const size_t most = m_service->Options.SendBuffer; most > 0)
      socket.set_option(asio::socket_base::send_buffer_size(static_cast<int>(most)), error);
    m_local = socket.local_endpoint(error);
    m_remote = socket.remote_endpoint(error);
    if (error) return;
    m_from = std::make_shared<const Source>(SourceOf(Unmapped(m_remote.address())));
    m_service->Track(shared_from_this());
    m_idle = m_service->Opening(shared_from_this(), m_from);
    m_requestBegan = Clock::now();
    Allow(m_service->Options.OpeningTimeout);
    m_stream->Handshake([this, self = shared_from_this()](ErrorCode failed) { failed ? Shutdown() : ReadHeader(); });
  }

  // A body cut for others' sake is told to its route; one being answered is reset, as one that falls behind is, so that
  // the system lets go at once of what it still held to send for it.
  void GiveWay() override {
    if (m_arriving && !m_over && m_context && m_context->OnBodyCut) std::exchange(m_context->OnBodyCut, {})();
    m_answering && !m_over ? Reset() : Shutdown();
  }

  void Shutdown() override {
    m_over = true;
    Settle();
    Answered();
    m_deadline.cancel();
    if (m_stream) m_stream->Close();
  }

 private:
  // How long a peer may take over a request, a response, or the pause between two.
  static constexpr std::chrono::seconds Patience{120};
  // What is read of a request's first bytes before its header is parsed; the rest follows as large as Beast reads.
  static constexpr size_t FirstRead = 512;
  // What an answer is written in at a time: the most that one TLS record holds.
  static constexpr size_t RecordBytes = 16 << 10;

  using Clock = std::chrono::steady_clock;

  void Allow(std::chrono::milliseconds time) { AllowUntil(Clock::now() + time); }

  void AllowUntil(Clock::time_point end) {
    if (m_over) return;
    m_deadline.expires_at(end);
    m_deadline.async_wait([self = shared_from_this()](ErrorCode cancelled) {
      if (!cancelled) self->Shutdown();
    });
  }

  void ReadHeader() {
    // The listener's own bound, as Beast holds the declared length to it with the header; the route's comes after.
    m_parser.emplace().body_limit(m_service->Options.MaxRequestBodySize);
    m_context = New<HttpContext>();
    if (m_idle) return ReadHeaderOnward();  // the first request keeps the opening's deadline
    m_idle = m_service->Waiting(shared_from_this(), m_from);
    Allow(Patience);
    if (m_buffer.size() > 0) return BeginRequest();
    // A later request's time runs from its first byte.
    m_stream->async_read_some(m_buffer.prepare(FirstRead),
                              [this, self = shared_from_this()](ErrorCode error, size_t n) {
                                if (error || m_over) return Shutdown();
                                m_buffer.commit(n);
                                BeginRequest();
                              });
  }

  void BeginRequest() {
    m_requestBegan = Clock::now();
    AllowUntil(m_requestBegan + m_service->Options.RequestTimeout);
    ReadHeaderOnward();
  }

  void ReadHeaderOnward() {
    beast::http::async_read_header(*m_stream, m_buffer, *m_parser,
                                   [this, self = shared_from_this()](ErrorCode error, size_t) {
                                     // The wait for a later request is over; an opening keeps its place
                                     // through its body.
                                     if (error || m_over || (m_idle && !m_idle->Opening)) Settle();
                                     if (error || m_over) return Fail(error);
                                     AllowUntil(m_requestBegan + m_service->Options.RequestTimeout);
                                     Describe();
                                     if (beast::websocket::is_upgrade(m_parser->get())) return Upgrade();
                                     Admit();
                                   });
  }

  // The body is refused before it is read when it would be larger than its handler takes.
  void Admit() {
    m_service->BodyLimit(m_context, [self = shared_from_this()](std::optional<size_t> limit) {
      self->m_service->Post([self, limit] { self->Admitted(limit); });
    });
  }

  void Admitted(std::optional<size_t> limit) {
    if (m_over) return;
    const bool arriving = limit && m_parser->content_length().value_or(0) <= *limit && !m_parser->is_done();
    if (!arriving) Settle();
    if (!limit) return Respond(m_parser->is_done() && m_parser->get().keep_alive() && m_parser->get().version() >= 11);
    if (m_parser->content_length().value_or(0) > *limit) return Refuse(413, "Payload Too Large");
    m_parser->body_limit(*limit);
    if (!arriving) return ReadBody();
    if (!m_idle) m_idle = m_service->Opening(shared_from_this(), m_from);
    m_service->BodyBegins(*m_idle, m_context->BodySender);
    m_arriving = true;
    if (!EqualsIgnoreCase(m_context->RequestHeaders.Get("Expect"), "100-continue")) return ReadBody();
    Write("HTTP/1.1 100 Continue\r\n\r\n", &HttpSession::ReadBody);
  }

  void Describe() {
    const WireRequest& request = m_parser->get();
    HttpContext& context = *m_context;
    for (const auto& field : request)
      context.RequestHeaders.Add(field.name_string().to_string(), field.value().to_string());
    context.LocalEndPoint = {Unmapped(m_local.address()).to_string(), m_local.port()};
    context.RemoteEndPoint = {Unmapped(m_remote.address()).to_string(), m_remote.port()};
    context.RemoteRealIp = RealIp(Unmapped(m_remote.address()).to_string(),
                                  context.RequestHeaders.Get("X-Forwarded-For"), m_service->Options.TrustedProxies);
    context.RequestMethod = request.method_string().to_string();
    const std::string target = request.target().to_string();
    context.RequestUrl = (m_stream->IsSecure() ? "https://" : "http://") + context.RequestHeaders.Get("Host") + target;
    context.SetTarget(target);
  }

  void Upgrade() {
    m_upgraded = true;
    const auto webSocket = New<WebSocketSession>(m_service, std::move(*m_stream), *m_context);
    m_stream.reset();
    Shutdown();
    webSocket->Accept(m_parser->get());
  }

  // Piece by piece, so that what it holds is counted as it arrives.
  void ReadBody() {
    if (m_parser->is_done()) return BodyRead({});
    beast::http::async_read_some(*m_stream, m_buffer, *m_parser,
                                 [this, self = shared_from_this()](ErrorCode error, size_t) {
                                   if (error || m_over || m_parser->is_done()) return BodyRead(error);
                                   m_service->Hold(*m_idle, m_parser->get().body().capacity() + m_buffer.capacity());
                                   if (!m_over) ReadBody();
                                 });
  }

  void BodyRead(ErrorCode error) {
    m_arriving = false;
    Settle();
    // A body that ends early still reaches its handler, as an empty one.
    if (m_over || (error && error != beast::http::error::partial_message)) return Fail(error);
    WireRequest& request = m_parser->get();
    const bool keepAlive = !error && request.keep_alive() && request.version() >= 11;
    try {
      if (!error && m_parser->content_length()) m_context->SetRequestBody(std::move(request.body()));
    } catch (const FormatError&) {
      return Refuse(400, "Bad Request");
    }
    Dispatch(keepAlive);
  }

  // In the address's turn, then in its turn among all, which its place among those being answered holds while it
  // waits.
  void Dispatch(bool keepAlive) {
    m_deadline.cancel();
    Answering();
    const Clock::time_point turn = m_service->AnswerTurn(Unmapped(m_remote.address()));
    if (turn <= Clock::now()) return TakeTurnOfAll(keepAlive);
    m_deadline.expires_at(turn);
    m_deadline.async_wait([this, self = shared_from_this(), keepAlive](ErrorCode cancelled) {
      if (!cancelled && !m_over) TakeTurnOfAll(keepAlive);
    });
  }

  void TakeTurnOfAll(bool keepAlive) {
    m_service->TakeTurnOfAll(Unmapped(m_remote.address()), [this, self = shared_from_this(), keepAlive] {
      if (m_over) return false;
      Handle(keepAlive);
      return true;
    });
  }

  void Handle(bool keepAlive) {
    m_service->OnRequest(m_context, [self = shared_from_this(), keepAlive] {
      self->m_service->Post([self, keepAlive] { self->Respond(keepAlive); });
    });
  }

  void Fail(ErrorCode error) {
    using Problem = beast::http::error;
    if (error == Problem::body_limit) return Refuse(413, "Payload Too Large");
    const bool malformed = error.category() == ErrorCode(Problem::bad_method).category();
    malformed&& error != Problem::end_of_stream ? Refuse(400, "Bad Request") : Shutdown();
  }

  void Refuse(int32_t status, std::string reason) {
    m_context->Refuse(status, std::move(reason));
    Respond(false);
  }

  void Respond(bool keepAlive) {
    if (m_over) return;
    Answering();
    HttpContext::WireResponse response;
    if (!TryAndLog([&] { response = m_context->Serialise(keepAlive); })) return Refuse(500, "Internal Server Error");
    // What the request brought is let go before the answer leaves.
    m_context->DropRequestBody();
    m_parser.reset();
    m_buffer.shrink_to_fit();
    m_answer = std::move(response.Text);
    m_answerSent = 0;
    m_file = std::move(response.Body);
    m_kept = std::move(response.Kept);
    m_bodySent = 0;
    m_answerBegan = Clock::now();
    m_written = 0;
    m_afterAnswer = response.KeepAlive ? &HttpSession::ReadHeader : &HttpSession::Linger;
    SendPiece();
  }

  int64_t BodyLength() const { return m_file ? m_file->Length : m_kept ? std::ssize(*m_kept) : 0; }

  // The answer's head goes first, with a text made for it alone; then its file or its kept bytes, a piece at a time,
  // each charged to what all pieces hold together, while the reader is watched for his rate.
  void SendPiece() {
    if (m_over) return;
    const HttpListenerOptions& options = m_service->Options;
    if (m_answerSent < m_answer.size()) {
      Watch();
      return m_service->InTurn([this, self = shared_from_this()] {
        if (m_over) return;
        const size_t size = std::min(RecordBytes, m_answer.size() - m_answerSent);
        asio::async_write(*m_stream, asio::const_buffer(m_answer.data() + m_answerSent, size),
                          [this, self](ErrorCode error, size_t sent) {
                            m_answerSent += sent;
                            m_written += static_cast<int64_t>(sent);
                            error ? Shutdown() : SendPiece();
                          });
      });
    }
    std::string().swap(m_answer);
    if (m_bodySent == BodyLength()) {
      m_file.reset();
      m_kept.reset();
      return Drain(std::chrono::milliseconds(1));
    }
    // Waiting for room is no fault of the reader's: it is not counted against his rate, and lasts no longer than
    // others' pieces are let to.
    Allow(Patience);
    const auto size = static_cast<size_t>(std::min<int64_t>(BodyLength() - m_bodySent, options.SendPiece));
    m_service->TakePiece(size, [this, self = shared_from_this(), size, asked = Clock::now()] {
      if (m_over) return false;
      m_answerBegan += Clock::now() - asked;
      asio::const_buffer piece;
      if (m_kept) {
        piece = asio::const_buffer(m_kept->data() + m_bodySent, size);
      } else {
        m_piece.resize(size);
        if (m_file->File.Read(m_file->Offset + m_bodySent, m_piece) != size) {
          // The file was cut short since: only the end of the connection can tell the reader.
          std::vector<char>().swap(m_piece);
          Shutdown();
          return false;
        }
        piece = asio::buffer(m_piece);
      }
      m_bodySent += static_cast<int64_t>(size);
      Watch();
      WriteRecords(piece, size);
      return true;
    });
  }

  // What is left of a piece of `size` bytes, a record at a time, each in its turn among all connections' records
  // (`HttpService::InTurn`): the door's other work waits behind a few records, and not behind every download's piece.
  void WriteRecords(asio::const_buffer rest, size_t size) {
    m_service->InTurn([this, self = shared_from_this(), rest, size] {
      if (m_over) return PieceWritten(size, asio::error::operation_aborted);
      const size_t record = std::min(rest.size(), RecordBytes);
      asio::async_write(*m_stream, asio::const_buffer(rest.data(), record),
                        [this, self, rest, size, record](ErrorCode error, size_t) {
                          m_written += static_cast<int64_t>(record);
                          if (error || record == rest.size()) return PieceWritten(size, error);
                          WriteRecords(rest + record, size);
                        });
    });
  }

  void PieceWritten(size_t size, ErrorCode error) {
    std::vector<char>().swap(m_piece);
    m_service->GivePiece(size);
    if (error) return Shutdown();
    SendPiece();
  }

  // The whole answer has been handed to the system. It is still being answered, and judged by the reader's rate, until
  // the system has sent all of it, as the window that the reader offers lets it: only then is the next request taken
  // up, so that a reader who never reads holds no more than one answer in the system's buffers however many he asks
  // for. Looked at soon, then less and less often, up to four times a second; what is sent and not yet acknowledged
  // is the reader's own window, and waiting for its acknowledgement would wait for his system's delayed one.
  void Drain(std::chrono::milliseconds wait) {
    if (m_over) return;
    if (SystemHolds(SIOCOUTQNSD) == 0) {
      // One that lingers before it closes still holds its connection, and counts among those being answered until then.
      if (m_afterAnswer != &HttpSession::Linger) Answered();
      return (this->*m_afterAnswer)();
    }
    if (Behind()) return Reset();
    m_deadline.expires_after(wait);
    m_deadline.async_wait([this, self = shared_from_this(), wait](ErrorCode cancelled) {
      if (!cancelled) Drain(std::min<std::chrono::milliseconds>(2 * wait, std::chrono::milliseconds(250)));
    });
  }

  // What the system holds of the connection's answer: not yet sent (SIOCOUTQNSD), or that and what the reader has not
  // acknowledged (SIOCOUTQ).
  int64_t SystemHolds(unsigned long which) {
    int bytes = 0;
    return ioctl(m_stream->next_layer().native_handle(), which, &bytes) == 0 ? bytes : 0;
  }

  // Closed for falling behind: a reset, as a close would leave the system trying to send what it holds for minutes.
  void Reset() {
    ErrorCode ignored;
    m_stream->next_layer().set_option(asio::socket_base::linger(true, 0), ignored);
    Shutdown();
  }

  // Looks at the reader's rate now and then while a piece is being written, and resets the connection once he has
  // fallen behind.
  void Watch() {
    const auto pieceTime = std::chrono::milliseconds(static_cast<int64_t>(m_service->Options.SendPiece) * 1000 /
                                                     static_cast<int64_t>(Rate()));
    m_deadline.expires_after(
        std::clamp<std::chrono::milliseconds>(pieceTime, std::chrono::milliseconds(10), std::chrono::seconds(1)));
    m_deadline.async_wait([this, self = shared_from_this()](ErrorCode cancelled) {
      if (cancelled || m_over) return;
      Behind() ? Reset() : Watch();
    });
  }

  // The whole answer is taken at the slowest reader's rate or faster, from its first byte, less a piece that may be
  // on its way. What the system still holds to send has not been taken: a reader who offers no window gets no credit
  // from the system's buffers, and one who took the first half quickly may pause for as long as that has put him
  // ahead.
  bool Behind() {
    const int64_t taken = m_written - SystemHolds(SIOCOUTQ) + static_cast<int64_t>(m_service->Options.SendPiece);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_answerBegan);
    return taken < elapsed.count() * static_cast<int64_t>(Rate()) / 1000;
  }

  size_t Rate() const { return std::max<size_t>(m_service->Options.SlowestReader, 1); }

  void Answering() {
    if (!m_answering) m_answering = m_service->Answering(shared_from_this(), m_from);
  }

  void Answered() {
    if (m_answering) m_service->Leave(*std::exchange(m_answering, std::nullopt));
  }

  void Write(std::string text, void (HttpSession::*next)()) {
    const auto held = New<std::string>(std::move(text));
    asio::async_write(*m_stream, asio::const_buffer(held->data(), held->size()),
                      [this, self = shared_from_this(), held, next](ErrorCode error, size_t) {
                        error ? Shutdown() : (this->*next)();
                      });
  }

  // Closing over unread input would reset the connection, and could take the response with it.
  void Linger() {
    ErrorCode ignored;
    m_stream->next_layer().shutdown(Tcp::socket::shutdown_send, ignored);
    Allow(std::chrono::seconds(3));
    Discard();
  }

  void Discard() {
    m_stream->async_read_some(m_buffer.prepare(16384), [this, self = shared_from_this()](ErrorCode error, size_t) {
      error ? Shutdown() : Discard();
    });
  }

  // It is being served, or has gone.
  void Settle() {
    if (m_idle) m_service->Leave(*std::exchange(m_idle, std::nullopt));
  }

  std::shared_ptr<HttpService> m_service;
  std::optional<WebStream> m_stream;
  asio::steady_timer m_deadline;
  Tcp::endpoint m_local;
  Tcp::endpoint m_remote;
  std::shared_ptr<const Source> m_from;
  beast::flat_buffer m_buffer;
  std::optional<beast::http::request_parser<ArrivingBody>> m_parser;
  Shared<HttpContext> m_context;
  std::optional<IdleTicket> m_idle;
  // While its answer is being made or written.
  std::optional<IdleTicket> m_answering;
  // What is left to write of the answer: its text, then the rest of its file or of its kept bytes, of which one piece
  // is held at a time.
  std::string m_answer;
  size_t m_answerSent = 0;
  std::optional<HttpContext::FileSection> m_file;
  std::shared_ptr<const std::string> m_kept;
  int64_t m_bodySent = 0;
  // For the reader's rate: when the answer began, moved on by the time that its pieces waited for room, and what of it
  // has been handed to the system to send.
  Clock::time_point m_answerBegan;
  int64_t m_written = 0;
  std::vector<char> m_piece;
  void (HttpSession::*m_afterAnswer)() = nullptr;
  Clock::time_point m_requestBegan;
  bool m_upgraded = false;
  bool m_arriving = false;  // its body, which its gate has let come
  bool m_over = false;
};

}  // namespace network::detail
