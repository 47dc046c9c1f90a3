#pragma once

#include <optional>
#include <thread>

#include "network/SendBudget.h"
#include "network/web/server/IWebSocketConnection.h"
#include "network/web/server/TlsCertificate.h"

namespace network {

struct HttpListenerOptions {
  // Needed for an address that begins with "https://".
  TlsCertificate Certificate;
  // The addresses whose X-Forwarded-For header is believed.
  std::vector<std::string> TrustedProxies;
  // A request that declares more, or more than its handler takes (`HttpListenerHandlers::BodyLimit`), is answered
  // with 413 before its body is read.
  size_t MaxRequestBodySize = size_t{16} << 20;
  // What the bodies that are arriving hold together, counted as they arrive. Past it, one of them gives way: of those
  // that arrive slower than `SlowestSender` if any, from the largest share, by source group, then address, then the
  // sender that the route names (`HttpContext::BodySender`), the newest of that sender's first (`WhichBodyGivesWay`),
  // so that a crowd that holds bodies open gives way from itself however slowly another sends. A body cut so is told
  // to its route (`HttpContext::OnBodyCut`), as it was cut for others' sake.
  size_t ArrivingBodiesBytes = size_t{64} << 20;
  // The rate at which a body is counted as arriving, from its first byte, less a piece (`SendPiece`): one slower gives
  // way before any other. 8 KiB a second, as for readers.
  size_t SlowestSender = size_t{8} << 10;
  // A WebSocket that has heard nothing from its peer for this long is closed. It pings the peer halfway, so only a
  // peer that has gone or stalled, in the middle of a frame or not, keeps silent. Zero waits for ever.
  std::chrono::milliseconds WebSocketIdleTimeout{60'000};
  // A WebSocket whose peer lets more bytes than this wait to be written is dropped; a message that finds none waiting
  // always goes. Zero sets no limit.
  size_t WebSocketSendQueueLimit = 0;
  // Shared with other servers' connections, what waits to be written to the WebSockets counts there too, and a
  // WebSocket that spends it is dropped (`SendBudget`). None bounds each alone. A WebSocket dropped for what waits is
  // reset, so that the system keeps nothing of it either.
  std::shared_ptr<SendBudget> WebSocketSendBudget;
  // While something waits to be written to a WebSocket, its reader takes it at this rate in bytes a second or faster,
  // counted by what he has acknowledged since it began to wait, less the send buffer, which the system may hold for
  // him; one who falls behind is reset. Zero judges no reader.
  size_t WebSocketSlowestReader = 0;
  // Whether a connection accepted into the last quarter of the process's descriptors makes the oldest idle one give
  // way (below). A server whose owner bounds what its connections hold of the descriptors turns it off, as the game's
  // gateway does for its WebSockets: there the idle ones are the newcomers that are still opening, who would each close
  // the one before him, and the owner makes a holder give way to them instead.
  bool KeepsDescriptorReserve = true;
  // A new connection has this long to finish its TLS handshake and send the header of its first request.
  std::chrono::milliseconds OpeningTimeout{10'000};
  // A request has this long for the whole of it, from its first byte to its body's last; the first one from the
  // connection's opening.
  std::chrono::milliseconds RequestTimeout{30'000};
  // The connections that have not sent that header yet, and those that are sending a request's body, from one address
  // and in all. Past either bound, the oldest of them, of the address or of all, gives way to the new one. An address's
  // bound counts its connections whose answers are being made or written too, as a reader that never reads holds one
  // as long as it is let; the oldest of them gives way when none of the address is opening.
  size_t OpeningsPerAddress = 32;
  size_t Openings = 512;
  // A file's answer, or kept bytes' (`HttpContext::WriteResponseKept`), is taken a piece of this size at a time: a
  // piece is what a connection holds of it, written a TLS record at a time in turn with every other connection's
  // records. Four TLS records, of a read that costs the disk no more than a smaller one; a reader that never reads
  // holds no more than 64 KiB, which 2,000 of them hold in 128 MiB.
  size_t SendPiece = size_t{64} << 10;
  // What the pieces being written hold together, each counted by its bytes. Past it, a connection whose next piece
  // would not fit waits for others' to be taken: 512 whole pieces, more readers at once than the players of a local
  // server ever are.
  size_t SendingBytes = size_t{32} << 20;
  // What the system may hold to send of one connection (its send buffer, which the system doubles for its own
  // bookkeeping), set as it is accepted, instead of the system's own, which grows to megabytes for a reader that never
  // reads. A piece, which loopback sends at once: 2,000 readers that never read hold some 256 MiB of the system's
  // memory for TCP, which every program on the machine shares. Zero leaves the system's.
  size_t SendBuffer = size_t{64} << 10;
  // An answer is taken at this rate or faster, counted over the whole of it from its first byte, less a piece, or the
  // connection is closed, as `RequestTimeout` ends a request that comes too slowly. What the system still holds to
  // send has not been taken: an answer is being answered until the system has sent the whole of it and the reader has
  // acknowledged it, and only then is the next request taken up. The time that a piece waits for room in
  // `SendingBytes` is not the reader's. 8 KiB a second is 64 kbit/s, the slowest link that a game is played over: a
  // reader that never reads is closed once a 64 KiB piece's 8 s have passed, as the rate is looked at each second, and
  // one who took the first half quickly may pause for as long as that put him ahead; one who is closed resumes the
  // download from where it stopped, as the client does with a range. A connection closed so is reset, so that the
  // system lets go at once of what it still held to send, as it would otherwise go on trying to.
  size_t SlowestReader = size_t{8} << 10;
  // The connections whose answers are being made or written, or that wait for their turn to be answered, in all. Past
  // it, one of them gives way as the gateway's places are shared (`common::WhoGivesWay`): of the source group that
  // holds the most of them, the newcomer counting in its own, its address that holds the most, the oldest, so that a
  // crowd gives way from itself. With the openings and the waiting connections above, this bounds the connections that
  // the door holds, and so what it holds of memory, whatever the process's descriptors: each holds its TLS state, some
  // 70 KiB, and while it writes, its piece, counted in `SendingBytes`. Zero sets no limit.
  size_t AnsweringConnections = 1024;
  // The connections that wait for their next request, in all. Past it, the oldest of them gives way: a client opens
  // another when it has more to ask.
  size_t WaitingConnections = 1024;
  // The requests of one address that are answered in a second, a second's worth at once: a request beyond it waits
  // for its turn, holding the place of a connection being answered (`OpeningsPerAddress`), so that a crowd of one
  // address spends no more of the server than this, whatever connections it keeps busy, and more than an honest client
  // asks for at once. Zero sets no limit.
  size_t AnswersPerAddress = 64;
  // The requests of all addresses that are answered in a second, a tenth of a second's worth at once: past it, the
  // requests that wait for their turn are answered one of each source group (an IPv4 /16, an IPv6 /48) in turn, and
  // within a group one of each address, so that the web's share of the owner's work is bounded however many addresses
  // ask, and an address that asks now and then waits for one round of the others at most. 16 addresses at their full
  // rate. Zero sets no limit.
  size_t AnswersInAll = 1024;
};

// All are called on the listener's thread.
struct HttpListenerHandlers {
  // Fills in the response, then calls `done`, from any thread.
  std::function<void(Shared<HttpContext> context, Action done)> OnRequest;
  // Asked once a request's header has come, before its body is read: calls `answer`, once and from any thread, with
  // the largest body that its handler takes, or none when the request has been refused (`HttpContext::Refuse`) and is
  // answered so without its body. When absent, every request may bring the largest body of the options.
  using BodyAnswer = std::function<void(std::optional<size_t> limit)>;
  std::function<void(const Shared<HttpContext>& context, BodyAnswer answer)> BodyLimit;
  std::function<void(const Shared<IWebSocketConnection>&)> OnWebSocketOpened;
  std::function<void(const Shared<IWebSocketConnection>&)> OnWebSocketClosed;
};

namespace detail {
class HttpService;
}

// The sockets behind a `WebServer`, and the one thread that serves them.
//
// It leaves a quarter of the process's descriptors to the rest of the process: a connection accepted into that reserve
// makes the oldest idle connection give way, one that is opening or sending a body or else one that waits for its next
// request, so that a new connection is always served. Should the descriptors run out all the same, the listener tries
// again a moment later, and the oldest idle connection gives way once a new one waits.
class HttpListener {
 public:
  // Throws when an address is malformed or cannot be bound.
  HttpListener(const std::vector<std::string>& hostPorts, HttpListenerOptions options, HttpListenerHandlers handlers);
  // Closes, and waits for the thread. On that thread itself, it closes and leaves the thread to end alone, calling no
  // handler again.
  ~HttpListener();

  // One for each address.
  const std::vector<int32_t>& Ports() const { return m_ports; }
  const std::vector<std::string>& Prefixes() const { return m_prefixes; }
  bool OnOwnThread() const noexcept;

  // Stops listening and begins to end every connection.
  void Close();

 private:
  std::shared_ptr<detail::HttpService> m_service;
  std::vector<int32_t> m_ports;
  std::vector<std::string> m_prefixes;
  std::thread m_thread;
};

}  // namespace network
