#include "network/web/server/HttpListener.h"

#include <sys/resource.h>

#include "common/collections/GiveWay.h"
#include "network/HostPort.h"
#include "network/web/server/detail/BodyGivesWay.h"
#include "network/web/server/detail/HttpSession.h"

namespace network {
namespace detail {
namespace {

using Clock = std::chrono::steady_clock;

asio::ip::address Resolve(asio::io_context& io, const std::string& host) {
  if (host == "*" || host == "+") {
    ErrorCode noIpv6;
    Tcp::socket(io).open(Tcp::v6(), noIpv6);
    return noIpv6 ? asio::ip::address(asio::ip::address_v4::any()) : asio::ip::address_v6::any();
  }
  ErrorCode notLiteral;
  const auto literal =
      asio::ip::make_address(host.starts_with('[') ? host.substr(1, host.size() - 2) : host, notLiteral);
  return notLiteral ? Tcp::resolver(io).resolve(Tcp::v4(), host, "", Tcp::resolver::flags())->endpoint().address()
                    : literal;
}

}  // namespace

int32_t HttpService::Listen(const std::string& host, int32_t port, bool secure) {
  rlimit descriptors{};
  getrlimit(RLIMIT_NOFILE, &descriptors);
  const rlim_t limit = std::min<rlim_t>(descriptors.rlim_cur, std::numeric_limits<int>::max());
  m_reserveBegins = static_cast<int>(limit - limit / 4);
  const Tcp::endpoint address(Resolve(Io, host), static_cast<uint16_t>(port));
  m_doors.push_back({Tcp::acceptor(Io, address), asio::steady_timer(Io), secure ? &TlsContext() : nullptr});
  return m_doors.back().Acceptor.local_endpoint().port();
}

asio::ssl::context& HttpService::TlsContext() {
  if (m_tls) return *m_tls;
  if (Options.Certificate.CertificatePem.empty()) throw InvalidOperationError("Listening with TLS needs a certificate");
  m_tls.emplace(asio::ssl::context::tls_server);
  SSL_CTX* const tls = m_tls->native_handle();
  SSL_CTX_set_min_proto_version(tls, TLS1_2_VERSION);
  // Key exchange on the two curves with fast arithmetic, whatever this machine's settings prefer: P-384 and P-521 cost
  // several times as much processor, on the one thread that serves the door. Every TLS 1.3 peer speaks P-256, and one
  // that offers only a slower share is asked once for another.
  if (SSL_CTX_set1_groups_list(tls, "X25519:P-256") != 1) throw std::runtime_error("TLS key exchange groups refused");
  // An idle connection lets go of its records' buffers, some 33 KiB, until it reads or writes again.
  SSL_CTX_set_mode(tls, SSL_MODE_RELEASE_BUFFERS);
  m_tls->use_certificate_chain(asio::buffer(Options.Certificate.CertificatePem));
  m_tls->use_private_key(asio::buffer(Options.Certificate.PrivateKeyPem), asio::ssl::context::pem);
  return *m_tls;
}

void HttpService::Accept(Door& door) {
  if (m_closed) return;
  door.Acceptor.async_accept([this, &door](ErrorCode error, Tcp::socket socket) {
    if (m_closed) return;
    if (error) {
      // Trying again at once would spin. Out of descriptors, the system refuses whether or not a connection waits, so
      // an idle connection makes room only once one does.
      const bool outOfDescriptors =
          error == asio::error::no_descriptors || error == boost::system::errc::too_many_files_open_in_system;
      door.Pause.expires_after(std::chrono::milliseconds(100));
      door.Pause.async_wait([this, &door, outOfDescriptors](ErrorCode) {
        if (!outOfDescriptors || m_closed) return Accept(door);
        door.Acceptor.async_wait(Tcp::acceptor::wait_read, [this, &door](ErrorCode failed) {
          if (!failed && !m_closed) GiveWay();
          Accept(door);
        });
      });
      return;
    }
    Accept(door);
    Admit(door, std::move(socket));
  });
}

void HttpService::Admit(Door& door, Tcp::socket socket) {
  // Descriptors are handed out lowest first, so this one's number is at most the number of those open.
  if (Options.KeepsDescriptorReserve && socket.native_handle() >= m_reserveBegins) GiveWay();
  std::make_shared<HttpSession>(shared_from_this(), WebStream(std::move(socket), door.Tls))->Begin();
}

asio::ip::address SourceGroupOf(const asio::ip::address& address) {
  if (address.is_v4()) return asio::ip::address_v4(address.to_v4().to_uint() & 0xFFFF0000U);
  asio::ip::address_v6::bytes_type bytes = address.to_v6().to_bytes();
  std::fill(bytes.begin() + 6, bytes.end(), 0);
  return asio::ip::address_v6(bytes);
}

Source SourceOf(const asio::ip::address& address) {
  return {address, SourceGroupOf(address).to_string(), address.to_string()};
}

IdleTicket HttpService::Opening(const std::shared_ptr<WebSession>& session, const std::shared_ptr<const Source>& from) {
  const asio::ip::address& address = from->Address;
  if (const auto held = m_openingsFrom.find(address);
      held != m_openingsFrom.end() && held->second >= Options.OpeningsPerAddress) {
    const auto ofAddress = [&](const IdleEntry& entry) { return entry.From->Address == address; };
    const auto opening = std::ranges::find_if(m_openings, ofAddress);
    opening != m_openings.end() ? GiveWay(m_openings, opening)
                                : GiveWay(m_answering, std::ranges::find_if(m_answering, ofAddress));
  }
  if (!m_openings.empty() && m_openings.size() >= Options.Openings) GiveWay(m_openings, m_openings.begin());
  ++m_openingsFrom[address];
  return {m_openings.insert(m_openings.end(), {session, from, Clock::now()}), true};
}

IdleTicket HttpService::Waiting(const std::shared_ptr<WebSession>& session, const std::shared_ptr<const Source>& from) {
  if (!m_waiting.empty() && m_waiting.size() >= Options.WaitingConnections) GiveWay(m_waiting, m_waiting.begin());
  return {m_waiting.insert(m_waiting.end(), {session, from, Clock::now()}), false};
}

void HttpService::BodyBegins(IdleTicket ticket, std::string sender) {
  ticket.Place->BodyBegan = Clock::now();
  ticket.Place->Sender = std::move(sender);
}

void HttpService::Hold(IdleTicket ticket, size_t bytes) {
  m_held += bytes - std::exchange(ticket.Place->Held, bytes);
  const Clock::time_point now = Clock::now();
  std::vector<ArrivingShare> shares;
  std::vector<std::list<IdleEntry>::iterator> places;
  while (m_held > Options.ArrivingBodiesBytes) {
    shares.clear();
    places.clear();
    for (auto entry = m_openings.begin(); entry != m_openings.end(); ++entry) {
      if (entry->Held == 0) continue;
      const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - entry->BodyBegan).count();
      const bool behind = entry->Held + Options.SendPiece <
                          static_cast<size_t>(elapsed) * std::max<size_t>(Options.SlowestSender, 1) / 1000;
      shares.push_back({entry->From->Group, entry->From->Text, entry->Sender, entry->Held, behind});
      places.push_back(entry);
    }
    const std::optional<size_t> going = WhichBodyGivesWay(shares);
    if (!going) break;
    GiveWay(m_openings, places[*going]);
  }
}

void HttpService::Leave(IdleTicket ticket) {
  if (!ticket.Opening && !ticket.Answering) return void(m_waiting.erase(ticket.Place));
  m_held -= ticket.Place->Held;
  if (const auto from = m_openingsFrom.find(ticket.Place->From->Address);
      from != m_openingsFrom.end() && --from->second == 0)
    m_openingsFrom.erase(from);
  (ticket.Answering ? m_answering : m_openings).erase(ticket.Place);
}

IdleTicket HttpService::Answering(const std::shared_ptr<WebSession>& session,
                                  const std::shared_ptr<const Source>& from) {
  if (Options.AnsweringConnections > 0 && m_answering.size() >= Options.AnsweringConnections) {
    // As the gateway's places are shared: the newcomer counts in its own group and address, and does not go.
    std::vector<common::Holder> holders;
    holders.reserve(m_answering.size() + 1);
    const auto since = [](Clock::time_point time) { return time.time_since_epoch().count(); };
    for (const IdleEntry& entry : m_answering)
      holders.push_back({.Group = entry.From->Group,
                         .Address = entry.From->Text,
                         .Since = since(entry.Since),
                         .LastStep = since(entry.Since)});
    const int64_t now = since(Clock::now());
    holders.push_back({.Group = from->Group, .Address = from->Text, .Since = now, .LastStep = now, .MayGo = false});
    if (const std::optional<size_t> going = common::WhoGivesWay(holders, {})) {
      auto entry = m_answering.begin();
      std::advance(entry, static_cast<std::ptrdiff_t>(*going));
      GiveWay(m_answering, entry);
    }
  }
  ++m_openingsFrom[from->Address];
  return {m_answering.insert(m_answering.end(), {session, from, Clock::now()}), false, true};
}

void HttpService::TakePiece(size_t bytes, std::function<bool()> granted) {
  // A piece always fits when none is being written, so that a bound smaller than a piece still lets answers through
  // one at a time.
  if (m_waitingForPieces.empty() && (m_sending == 0 || m_sending + bytes <= Options.SendingBytes)) {
    m_sending += bytes;
    if (!granted()) GivePiece(bytes);
    return;
  }
  m_waitingForPieces.emplace_back(bytes, std::move(granted));
}

void HttpService::GivePiece(size_t bytes) {
  m_sending -= bytes;
  // In the order in which they asked, as many as now fit; one that no longer wants its piece leaves its room.
  while (!m_waitingForPieces.empty() &&
         (m_sending == 0 || m_sending + m_waitingForPieces.front().first <= Options.SendingBytes)) {
    auto [size, next] = std::move(m_waitingForPieces.front());
    m_waitingForPieces.pop_front();
    m_sending += size;
    if (!next()) m_sending -= size;
  }
}

namespace {

// Each answer moves the due time on by its share of a second.
Clock::duration ShareOf(size_t perSecond) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / static_cast<Clock::rep>(perSecond);
}

}  // namespace

Clock::time_point HttpService::AnswerTurn(const asio::ip::address& address) {
  const Clock::time_point now = Clock::now();
  if (Options.AnswersPerAddress == 0) return now;
  const Clock::duration share = ShareOf(Options.AnswersPerAddress);
  if (m_answersDue.size() >= m_answersSweep) {
    std::erase_if(m_answersDue, [&](const auto& entry) { return entry.second <= now; });
    m_answersSweep = std::max<size_t>(1024, 2 * m_answersDue.size());
  }
  Clock::time_point& due = m_answersDue[address];
  const Clock::time_point from = std::max(due, now);
  due = from + share;
  return std::max(now, from + share - std::chrono::seconds(1));
}

void HttpService::TakeTurnOfAll(const asio::ip::address& address, std::function<bool()> granted) {
  if (m_closed) return;
  // While any wait, the next turn's time is being waited for.
  const bool served = m_groupTurns.empty();
  std::list<std::function<bool()>>& waiting = m_turnsWaiting[address];
  if (waiting.empty()) {
    const asio::ip::address group = SourceGroupOf(address);
    std::list<asio::ip::address>& addresses = m_groupsWaiting[group];
    if (addresses.empty()) m_groupTurns.push_back(group);
    addresses.push_back(address);
  }
  waiting.push_back(std::move(granted));
  if (served) ServeTurns();
}

void HttpService::ServeTurns() {
  // A tenth of a second's worth at once, fewer than the requests that the pool of threads lets wait, so that the
  // answers let through together are never refused there.
  constexpr std::chrono::milliseconds Ahead{100};
  const bool bounded = Options.AnswersInAll > 0;
  const Clock::duration share = bounded ? ShareOf(Options.AnswersInAll) : Clock::duration::zero();
  while (!m_groupTurns.empty()) {
    const Clock::time_point now = Clock::now(), from = std::max(m_allDue, now);
    if (bounded && from > now + Ahead) {
      m_nextTurn.expires_at(from - Ahead);
      m_nextTurn.async_wait([this, self = shared_from_this()](ErrorCode cancelled) {
        if (!cancelled && !m_closed) ServeTurns();
      });
      return;
    }
    // The group's next address, and its next request; each goes behind the others that wait if it has more.
    const asio::ip::address group = m_groupTurns.front();
    m_groupTurns.pop_front();
    const auto addresses = m_groupsWaiting.find(group);
    const asio::ip::address address = addresses->second.front();
    addresses->second.pop_front();
    const auto waiting = m_turnsWaiting.find(address);
    std::function<bool()> next = std::move(waiting->second.front());
    waiting->second.pop_front();
    waiting->second.empty() ? void(m_turnsWaiting.erase(waiting)) : addresses->second.push_back(address);
    addresses->second.empty() ? void(m_groupsWaiting.erase(addresses)) : m_groupTurns.push_back(group);
    if (next()) m_allDue = from + share;
  }
  m_nextTurn.cancel();
}

void HttpService::InTurn(Action step) {
  m_steps.push_back(std::move(step));
  if (std::exchange(m_stepsDue, true)) return;
  asio::post(Io, [this, self = shared_from_this()] { RunSteps(); });
}

void HttpService::RunSteps() {
  // 256 KiB of records, well under a millisecond of encryption.
  constexpr size_t StepsATurn = 16;
  m_stepsDue = false;
  for (size_t step = 0; step < StepsATurn && !m_steps.empty(); ++step) {
    Action next = std::move(m_steps.front());
    m_steps.pop_front();
    TryAndLog(next);
  }
  if (m_steps.empty()) return;
  m_stepsDue = true;
  asio::post(Io, [this, self = shared_from_this()] { RunSteps(); });
}

bool HttpService::GiveWay() {
  for (std::list<IdleEntry>* queue : {&m_openings, &m_waiting}) {
    if (!queue->empty()) {
      GiveWay(*queue, queue->begin());
      return true;
    }
  }
  return false;
}

// The session leaves its queue as it shuts down.
void HttpService::GiveWay(std::list<IdleEntry>& queue, std::list<IdleEntry>::iterator entry) {
  if (entry == queue.end()) return;
  if (const auto session = entry->Session.lock()) return session->GiveWay();
  Leave({entry, &queue == &m_openings, &queue == &m_answering});
}

void HttpService::Run() {
  for (Door& door : m_doors) Accept(door);
  RunUntilIdle();
  {
    const std::lock_guard guard(m_postLock);
    m_ended = true;
  }
  // What slipped in meanwhile holds sessions, and through them this service.
  RunUntilIdle();
}

void HttpService::RunUntilIdle() {
  Io.restart();
  while (!TryAndLog([this] { Io.run(); })) {
  }
}

void HttpService::Close() {
  m_closed = true;
  // What waits for a turn holds its session, which is shut down below.
  m_nextTurn.cancel();
  m_steps.clear();
  m_turnsWaiting.clear();
  m_groupsWaiting.clear();
  m_groupTurns.clear();
  for (Door& door : m_doors) {
    ErrorCode ignored;
    door.Acceptor.close(ignored);
    door.Pause.cancel();
  }
  for (const auto& tracked : std::exchange(m_sessions, {})) {
    if (const auto session = tracked.lock()) session->Shutdown();
  }
}

void HttpService::Orphan() {
  m_orphaned = true;
  Close();
}

void HttpService::OnRequest(const Shared<HttpContext>& context, Action done) {
  if (!m_orphaned) return m_handlers.OnRequest(context, std::move(done));
  context->Refuse(503, "Service Unavailable");
  done();
}

void HttpService::BodyLimit(const Shared<HttpContext>& context, HttpListenerHandlers::BodyAnswer answer) {
  if (m_orphaned || !m_handlers.BodyLimit) return answer(Options.MaxRequestBodySize);
  m_handlers.BodyLimit(context, [answer = std::move(answer), most = Options.MaxRequestBodySize](auto limit) {
    answer(limit ? std::optional(std::min(*limit, most)) : limit);
  });
}

bool HttpService::OnWebSocketOpened(const Shared<IWebSocketConnection>& connection) {
  if (m_orphaned) return false;
  m_handlers.OnWebSocketOpened(connection);
  return true;
}

void HttpService::OnWebSocketClosed(const Shared<IWebSocketConnection>& connection) {
  if (!m_orphaned) m_handlers.OnWebSocketClosed(connection);
}

void HttpService::Post(Action work) {
  const std::lock_guard guard(m_postLock);
  if (!m_ended) asio::post(Io, std::move(work));
}

void HttpService::Track(const std::shared_ptr<WebSession>& session) {
  std::erase_if(m_sessions, [](const auto& tracked) { return tracked.expired(); });
  m_sessions.push_back(session);
}

}  // namespace detail

HttpListener::HttpListener(const std::vector<std::string>& hostPorts, HttpListenerOptions options,
                           HttpListenerHandlers handlers)
    : m_service(std::make_shared<detail::HttpService>(std::move(options), std::move(handlers))) {
  constexpr std::string_view Secure = "https://";
  for (const std::string& hostPort : hostPorts) {
    const bool secure = hostPort.starts_with(Secure);
    const auto address = HostPort::Parse(hostPort.substr(secure ? Secure.size() : 0));
    if (!address || address->Port < 0 || address->Port > UINT16_MAX)
      throw FormatError("Not a host and port: " + hostPort);
    m_ports.push_back(m_service->Listen(address->Host, address->Port, secure));
    m_prefixes.push_back(Format("{0}://{1}:{2}/", secure ? "https" : "http", address->Host, m_ports.back()));
  }
  m_thread = std::thread(&detail::HttpService::Run, m_service);
}

HttpListener::~HttpListener() {
  // Nothing may leave a destructor: a failure is logged, and the thread is still waited for, or let go.
  //
  // The last holder of the owner may let go of it in a handler, on this very thread, which cannot wait for itself: it
  // runs on alone until its connections have ended, and tells the owner of nothing more.
  if (OnOwnThread()) {
    TryAndLog([this] { m_service->Orphan(); });
    TryAndLog([this] { m_thread.detach(); });
    return;
  }
  TryAndLog([this] { Close(); });
  TryAndLog([this] { m_thread.join(); });
}

bool HttpListener::OnOwnThread() const noexcept { return m_service->Io.get_executor().running_in_this_thread(); }

void HttpListener::Close() {
  OnOwnThread() ? m_service->Close() : m_service->Post([service = m_service] { service->Close(); });
}

}  // namespace network
