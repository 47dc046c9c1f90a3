#include "Crowd.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <thread>

// After the system's headers.
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "Measures.h"
#include "common/core/Format.h"
#include "common/core/FunctionRef.h"
#include "models/fight/FightStateId.h"
#include "network/kcp/KcpEngine.h"
#include "network/transports/kcp/KcpNetProtocol.h"
#include "serialisation/account/SignInMessages.h"
#include "serialisation/fight/BoardMessages.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "support/network/FightFollower.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace bench {
namespace {

using namespace std::chrono;
using Instant = steady_clock::time_point;

constexpr milliseconds PingEvery{20'000};
constexpr size_t Announced = network::TcpNetProtocol::MaxBodySize;
// The length, then all of the body but its last byte.
constexpr size_t FrameSent = sizeof(int32_t) + Announced - 1;

struct Member {
  uint32_t Host = 0;
  int Socket = -1;
  bool Connected = false;
  size_t Sent = 0;
  Instant Next;  // to open it again, or to ping
};

sockaddr_in Address(uint32_t host, int32_t port) {
  return {AF_INET, htons(static_cast<uint16_t>(port)), {htonl((127u << 24) | host)}};
}

void Open(Member& member, int32_t port) {
  member.Socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  member.Connected = false;
  member.Sent = 0;
  if (member.Socket < 0) return;
  const sockaddr_in from = Address(member.Host, 0), server = Address(1, port);
  if (bind(member.Socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
      (connect(member.Socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 &&
       errno != EINPROGRESS)) {
    close(member.Socket);
    member.Socket = -1;
  }
}

void Close(Member& member, Instant comeBack) {
  close(member.Socket);
  member.Socket = -1;
  member.Next = comeBack;
}

// False when the server has closed the connection.
bool Send(Member& member, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(member.Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
    member.Sent += static_cast<size_t>(sent);
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

// The frame's next bytes, as many as the socket takes now.
bool SendFrame(Member& member) {
  static const std::string body(64 * 1024, 'x');
  static const std::string length{char(Announced & 0xFF), char(Announced >> 8 & 0xFF), char(Announced >> 16 & 0xFF),
                                  char(Announced >> 24 & 0xFF)};
  while (member.Sent < FrameSent) {
    const size_t before = member.Sent;
    const std::string_view next =
        member.Sent < length.size() ? std::string_view(length).substr(member.Sent)
                                    : std::string_view(body).substr(0, std::min(body.size(), FrameSent - member.Sent));
    if (!Send(member, next)) return false;
    if (member.Sent == before) break;  // the socket is full
  }
  return true;
}

}  // namespace

int64_t RunCrowd(int32_t port, CrowdHabit habit, CrowdSize size, const std::string& ping, milliseconds comeBack,
                 const std::atomic<bool>& done) {
  std::vector<uint32_t> hosts(static_cast<size_t>(size.Addresses));
  for (size_t i = 0; i < hosts.size(); ++i) {
    const auto address = static_cast<uint32_t>(i);
    const auto network = static_cast<uint32_t>(size.FirstNetwork);
    hosts[i] = size.PlayersAddress ? 1
                                   : (network + address / 62'500 % 200) << 16 |
                                         (address / 250 % 250 + (network == 0)) << 8 | (1 + address % 250);
  }
  return RunCrowd(port, habit, hosts, size.PerAddress, ping, comeBack, done);
}

int64_t RunCrowd(int32_t port, CrowdHabit habit, const std::vector<uint32_t>& hosts, int32_t perAddress,
                 const std::string& ping, milliseconds comeBack, const std::atomic<bool>& done) {
  std::vector<Member> members(hosts.size() * static_cast<size_t>(perAddress));
  const Instant start = steady_clock::now();
  for (size_t i = 0; i < members.size(); ++i) {
    members[i].Host = hosts[i / static_cast<size_t>(perAddress)];
    members[i].Next = start;
  }
  int64_t opened = 0;
  std::vector<pollfd> polls;
  std::vector<Member*> polled;
  char unread[65536];
  while (!done) {
    const Instant now = steady_clock::now();
    polls.clear();
    polled.clear();
    for (size_t i = 0; i < members.size(); ++i) {
      Member& member = members[i];
      if (member.Socket < 0 && now >= member.Next) {
        Open(member, port);
        if (member.Socket < 0) {
          member.Next = now + comeBack;
          continue;
        }
        ++opened;
        // The pings of a crowd are spread over their period, unless each pings at once.
        member.Next = habit == CrowdHabit::Pinging
                          ? now + milliseconds(static_cast<int64_t>(i) * PingEvery.count() / std::ssize(members))
                          : now;
      }
      if (member.Socket < 0) continue;
      const bool pings = habit != CrowdHabit::UnfinishedFrame && habit != CrowdHabit::Silent;
      if (member.Connected && pings && now >= member.Next) {
        member.Next = habit == CrowdHabit::OnePing ? Instant::max() : now + PingEvery;
        if (!Send(member, ping)) {
          Close(member, now + comeBack);
          continue;
        }
      }
      if (member.Connected && habit == CrowdHabit::UnfinishedFrame && !SendFrame(member)) {
        Close(member, now + comeBack);
        continue;
      }
      const bool writing = !member.Connected || (habit == CrowdHabit::UnfinishedFrame && member.Sent < FrameSent);
      polls.push_back({member.Socket, static_cast<short>(POLLIN | (writing ? POLLOUT : 0)), 0});
      polled.push_back(&member);
    }
    if (poll(polls.data(), polls.size(), 20) <= 0) continue;
    const Instant later = steady_clock::now() + comeBack;
    for (size_t i = 0; i < polls.size(); ++i) {
      Member& member = *polled[i];
      if ((polls[i].revents & (POLLERR | POLLHUP)) != 0) {
        Close(member, later);
        continue;
      }
      if ((polls[i].revents & POLLOUT) != 0) member.Connected = true;
      if (member.Connected && habit == CrowdHabit::Closing) {
        // Reset, so that its port of loopback is free again at once rather than a minute later: a crowd that closes as
        // fast as it can would otherwise take all of the machine's ports towards the server within seconds.
        const linger reset{1, 0};
        setsockopt(member.Socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        Close(member, Instant());
        continue;
      }
      if ((polls[i].revents & POLLIN) == 0) continue;
      ssize_t read = 0;
      while ((read = recv(member.Socket, unread, sizeof unread, MSG_DONTWAIT)) > 0) {
      }
      if (read == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) Close(member, later);
    }
  }
  for (const Member& member : members) {
    if (member.Socket >= 0) close(member.Socket);
  }
  return opened;
}

namespace {

std::vector<double> LinkTimesUntil(support::FightFollower& fighter, common::FunctionRef<bool()> isOver, size_t most,
                                   milliseconds pause) {
  using namespace serialisation;
  std::vector<double> times;
  while (times.size() < most) {
    fighter.StartMatch("Map_Fun_Solo");
    while (!fighter.Context()->CompletedBattle()) {
      if (isOver()) return times;
      const auto move = fighter.FindMove();
      if (!move) {
        fighter.Until<NotifyStalemateChongLieMsg>();
        continue;
      }
      const auto start = steady_clock::now();
      if (fighter.Link(*move) != 0) throw std::runtime_error("A link was refused.");
      times.push_back(duration<double, std::milli>(steady_clock::now() - start).count());
      std::this_thread::sleep_for(pause);
    }
    fighter.UntilState(models::PVPFightStateId::WaitFinalSettleState);
    fighter.Do<QuitFightRspMsg>(QuitFightReqMsg{});
    fighter.Until<NotifyQuitFightMsg>();
  }
  return times;
}

}  // namespace

std::vector<double> LinkTimes(support::FightFollower& fighter, Instant until, size_t most, milliseconds pause) {
  return LinkTimesUntil(
      fighter, [until] { return steady_clock::now() >= until; }, most, pause);
}

std::vector<double> LinkTimes(support::FightFollower& fighter, const std::atomic<bool>& done, milliseconds pause) {
  using namespace serialisation;
  auto times = LinkTimesUntil(
      fighter, [&done] { return done.load(); }, std::numeric_limits<size_t>::max(), pause);
  // It stopped in a fight: played out, so that the next may start.
  fighter.ClearBoard();
  fighter.UntilState(models::PVPFightStateId::WaitFinalSettleState);
  fighter.Do<QuitFightRspMsg>(QuitFightReqMsg{});
  fighter.Until<NotifyQuitFightMsg>();
  return times;
}

HonestRounds SignInBesideACrowd(const support::ServerProcess& server, const serialisation::LoginReqMsg& returning,
                                const std::atomic<bool>& done) {
  using namespace std::chrono;
  const auto since = [](steady_clock::time_point asked) {
    return duration<double, std::milli>(steady_clock::now() - asked).count();
  };
  HonestRounds rounds;
  for (int32_t round = 0; !done; ++round) {
    auto asked = steady_clock::now();
    try {
      if (!support::ProtocolClient(server).EnterAs(common::Format("Newcomer{0}", round))) ++rounds.FailedNewcomers;
    } catch (const std::exception&) {
      ++rounds.FailedNewcomers;
      ++rounds.ClosedNewcomers;
    }
    rounds.Newcomers.push_back(since(asked));
    asked = steady_clock::now();
    try {
      if (support::ProtocolClient(server).Ask<serialisation::LoginRspMsg>(returning).ErrorCode != 0)
        ++rounds.FailedReturning;
    } catch (const std::exception&) {
      ++rounds.FailedReturning;
      ++rounds.ClosedReturning;
    }
    rounds.KnownDevice.push_back(since(asked));
    std::this_thread::sleep_for(milliseconds(500));
  }
  return rounds;
}

void ReportLinks(benchmark::State& state, std::vector<double>& links, double peakMiB, const std::string& note) {
  std::ranges::sort(links);
  state.SetIterationTime(0);
  state.counters["links"] = static_cast<double>(links.size());
  state.counters["median_ms"] = links[links.size() / 2];
  state.counters["worst_ms"] = links.back();
  state.counters["peak_mib"] = peakMiB;
  Report(state, "p99_ms", links[links.size() * 99 / 100], MostP99Ms, true, note);
}

bool CountRounds(benchmark::State& state, HonestRounds& rounds) {
  for (auto* sorted : {&rounds.Newcomers, &rounds.KnownDevice}) std::ranges::sort(*sorted);
  state.counters["rounds"] = static_cast<double>(rounds.KnownDevice.size());
  state.counters["failed_newcomers"] = rounds.FailedNewcomers;
  state.counters["failed_returning"] = rounds.FailedReturning;
  state.counters["worst_newcomer_ms"] = rounds.Newcomers.empty() ? 0 : rounds.Newcomers.back();
  state.counters["worst_known_device_ms"] = rounds.KnownDevice.empty() ? 0 : rounds.KnownDevice.back();
  return rounds.FailedNewcomers == 0 && rounds.FailedReturning == 0 && !rounds.KnownDevice.empty() &&
         rounds.KnownDevice.back() < MostKnownDeviceMs;
}

double PeakMiB(pid_t server, std::string_view field) {
  std::ifstream status(common::Format("/proc/{0}/status", server));
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  return 0;
}

sockaddr_in Loopback(uint32_t host, int32_t port) { return Address(host, port); }

cpu_set_t FirstCores(int32_t count) {
  cpu_set_t allowed, chosen;
  CPU_ZERO(&chosen);
  sched_getaffinity(0, sizeof allowed, &allowed);
  for (int32_t core = 0, taken = 0; core < CPU_SETSIZE && taken < count; ++core) {
    if (!CPU_ISSET(core, &allowed)) continue;
    CPU_SET(core, &chosen);
    ++taken;
  }
  return chosen;
}

cpu_set_t CoresBut(int32_t count) {
  cpu_set_t allowed;
  sched_getaffinity(0, sizeof allowed, &allowed);
  for (int32_t core = 0, skipped = 0; core < CPU_SETSIZE && skipped < count; ++core) {
    if (CPU_ISSET(core, &allowed)) {
      CPU_CLR(core, &allowed);
      ++skipped;
    }
  }
  return allowed;
}

void Pin(pid_t process, const cpu_set_t& cores) {
  for (const auto& task : std::filesystem::directory_iterator(common::Format("/proc/{0}/task", process))) {
    if (sched_setaffinity(std::stoi(task.path().filename()), sizeof cores, &cores) != 0)
      throw std::runtime_error("The server cannot be pinned to the crowd's cores.");
  }
}

// The WebSocket over TLS, driven by an executor of the caller's own with a bound on each step, or the KCP conversation
// over a UDP socket, driven by the caller's own reads and the engine's clock.
using common::ByteSpan;

struct Caller::Over {
  using Web = boost::beast::websocket::stream<boost::asio::ssl::stream<boost::asio::ip::tcp::socket>>;

  static constexpr milliseconds Patience{10'000};

  // Starts one step of the WebSocket and runs it to its end, or fails it after `Patience`.
  template <class Start>
  bool Step(Start start) {
    bool ended = false;
    boost::system::error_code failure;
    start([&](boost::system::error_code error, auto&&...) {
      ended = true;
      failure = error;
    });
    Io.restart();
    Io.run_for(Patience);
    return ended && !failure;
  }

  // Writes one message while a read may wait meanwhile (`Drain`), so that the executor is never out of work: runs it
  // handler by handler until the write has ended, or fails it after `Patience`.
  bool Write(ByteSpan message) {
    bool ended = false;
    boost::system::error_code failure;
    WebSocket->async_write(boost::asio::buffer(message.data(), message.size()),
                           [&](boost::system::error_code error, size_t) {
                             ended = true;
                             failure = error;
                           });
    Io.restart();
    const auto until = steady_clock::now() + Patience;
    while (!ended && steady_clock::now() < until && Io.run_one_until(until) > 0) {
    }
    return ended && !failure;
  }

  // The messages whole that have come without waiting, each given to `take`; false once the WebSocket has failed. One
  // read waits between two calls, its message kept in `Received`.
  bool ReadReady(const std::function<void(ByteSpan)>& take) {
    Io.restart();
    for (;;) {
      if (!Reading) {
        Reading = true;
        WebSocket->async_read(Received, [this](boost::system::error_code error, size_t) {
          ReadEnded = true;
          ReadFailure = error;
        });
      }
      Io.poll();
      if (!ReadEnded) return true;
      Reading = ReadEnded = false;
      if (ReadFailure) return false;
      take(ByteSpan(static_cast<const uint8_t*>(Received.data().data()), Received.size()));
      Received.consume(Received.size());
    }
  }

  // Until `wanted` has come, or the server ends the conversation, or `Patience` is out.
  std::optional<network::KcpNetCommand> Await(network::KcpNetCommandId wanted) {
    const auto until = steady_clock::now() + Patience;
    uint8_t datagram[2048];
    for (bool damaged = false; steady_clock::now() < until;) {
      const ssize_t size = recv(Udp, datagram, sizeof datagram, 0);
      if (size > 0) Kcp->Input(ByteSpan(datagram, static_cast<size_t>(size)), Now());
      while (auto command = network::KcpNetProtocol::ReceiveCommand(*Kcp, damaged)) {
        if (command->Id == wanted) {
          Kcp->Update(Now());
          return command;
        }
        if (command->Id == network::KcpNetCommandId::Disconnect) return std::nullopt;
      }
      Kcp->Update(Now());
    }
    return std::nullopt;
  }

  uint32_t Now() const {
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now() - Began).count());
  }

  boost::asio::io_context Io;
  std::optional<boost::asio::ssl::context> Tls;
  std::optional<Web> WebSocket;
  boost::beast::flat_buffer Received;
  bool Reading = false, ReadEnded = false;
  boost::system::error_code ReadFailure;
  int Udp = -1;
  std::optional<network::KcpEngine> Kcp;
  const steady_clock::time_point Began = steady_clock::now();
};

Caller::Caller(int32_t port, uint32_t host, Door door, const std::string& target)
    : m_socket(socket(AF_INET, door == Door::Kcp ? SOCK_DGRAM : SOCK_STREAM, 0)) {
  const sockaddr_in server = Loopback(1, port), from = Loopback(host);
  const timeval patience = door == Door::Kcp ? timeval{.tv_usec = 10'000} : timeval{.tv_sec = 10};
  setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  m_open = bind(m_socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0 &&
           connect(m_socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0;
  if (door == Door::Tcp || !m_open) return;
  m_over = std::make_unique<Over>();
  if (door == Door::Kcp) {
    m_over->Udp = m_socket;
    m_over->Kcp.emplace(network::KcpSettings{}, [udp = m_socket](ByteSpan datagram) {
      send(udp, datagram.data(), datagram.size(), MSG_NOSIGNAL);
    });
    m_over->Kcp->FollowPeersConversation();
    network::KcpNetProtocol::SendCommand(*m_over->Kcp, network::KcpNetCommandId::Connect);
    m_over->Kcp->Flush(m_over->Now());
    m_open = m_over->Await(network::KcpNetCommandId::ConnectAck).has_value();
    return;
  }
  // The server's certificate is its own test one: this crowd trusts whatever answers at loopback.
  m_over->Tls.emplace(boost::asio::ssl::context::tls_client);
  m_over->Tls->set_verify_mode(boost::asio::ssl::verify_none);
  m_over->WebSocket.emplace(m_over->Io, *m_over->Tls);
  boost::system::error_code error;
  m_over->WebSocket->next_layer().next_layer().assign(boost::asio::ip::tcp::v4(), m_socket, error);
  m_socket = -1;  // the WebSocket's own now
  Over::Web& web = *m_over->WebSocket;
  web.binary(true);
  m_open = !error && m_over->Step([&](auto done) {
    web.next_layer().async_handshake(boost::asio::ssl::stream_base::client, done);
  }) && m_over->Step([&](auto done) { web.async_handshake(common::Format("127.0.0.1:{0}", port), target, done); });
}

Caller::~Caller() {
  if (m_over && m_over->Kcp && m_open) {
    network::KcpNetProtocol::SendCommand(*m_over->Kcp, network::KcpNetCommandId::Disconnect);
    m_over->Kcp->Flush(m_over->Now());
  }
  m_over.reset();
  if (m_socket >= 0) close(m_socket);
}

std::optional<network::NetPackage> Caller::Exchange(const std::string& framed) {
  if (!m_over) return Send(framed) ? Receive() : std::nullopt;
  // The other doors carry the package without the TCP frame's length.
  const ByteSpan package = common::AsBytes(std::string_view(framed).substr(sizeof(int32_t)));
  if (!m_open) return std::nullopt;
  if (m_over->Kcp) {
    network::KcpNetProtocol::SendCommand(*m_over->Kcp, network::KcpNetCommandId::Transfer, package);
    m_over->Kcp->Flush(m_over->Now());
    const auto answer = m_over->Await(network::KcpNetCommandId::Transfer);
    m_open = answer.has_value();
    return m_open ? network::NetPackage::FromBytes(answer->Body.Span(), true) : std::nullopt;
  }
  Over::Web& web = *m_over->WebSocket;
  boost::beast::flat_buffer received;
  m_open = m_over->Step([&](auto done) {
    web.async_write(boost::asio::buffer(package.data(), package.size()), done);
  }) && m_over->Step([&](auto done) { web.async_read(received, done); });
  if (!m_open) return std::nullopt;
  return network::NetPackage::FromBytes(ByteSpan(static_cast<const uint8_t*>(received.data().data()), received.size()),
                                        true);
}

bool Caller::Send(const std::string& framed) {
  m_open = m_open && !m_over && send(m_socket, framed.data(), framed.size(), MSG_NOSIGNAL) == std::ssize(framed);
  return m_open;
}

std::optional<network::NetPackage> Caller::Receive() {
  uint32_t size = 0;
  m_open = m_open && !m_over && recv(m_socket, &size, sizeof size, MSG_WAITALL) == sizeof size &&
           size <= network::TcpNetProtocol::MaxBodySize;
  std::string package(m_open ? size : 0, '\0');
  m_open = m_open && recv(m_socket, package.data(), size, MSG_WAITALL) == static_cast<ssize_t>(size);
  return m_open ? network::NetPackage::FromBytes(common::AsBytes(std::string_view(package)), true) : std::nullopt;
}

bool Caller::Post(const std::string& framed) {
  if (!m_over) return Send(framed);
  if (!m_open) return false;
  const ByteSpan package = common::AsBytes(std::string_view(framed).substr(sizeof(int32_t)));
  if (!m_over->Kcp) {
    m_open = m_over->Write(package);
    return m_open;
  }
  network::KcpNetProtocol::SendCommand(*m_over->Kcp, network::KcpNetCommandId::Transfer, package);
  m_over->Kcp->Flush(m_over->Now());
  return true;
}

std::optional<int32_t> Caller::Drain(const common::RecordTable& type) {
  if (!m_open) return std::nullopt;
  int32_t counted = 0;
  const auto count = [&](ByteSpan bytes) {
    const auto package = network::NetPackage::FromBytes(bytes, true);
    if (package && package->MessageType() == &type) ++counted;
  };
  if (m_over && m_over->Kcp) {
    uint8_t datagram[2048];
    ssize_t size = 0;
    while ((size = recv(m_socket, datagram, sizeof datagram, MSG_DONTWAIT)) > 0)
      m_over->Kcp->Input(ByteSpan(datagram, static_cast<size_t>(size)), m_over->Now());
    bool damaged = false;
    while (auto command = network::KcpNetProtocol::ReceiveCommand(*m_over->Kcp, damaged)) {
      if (command->Id == network::KcpNetCommandId::Disconnect) m_open = false;
      if (command->Id == network::KcpNetCommandId::Transfer) count(command->Body.Span());
    }
    m_over->Kcp->Update(m_over->Now());
    return m_open ? std::optional(counted) : std::nullopt;
  }
  if (m_over) {
    m_open = m_over->ReadReady(count);
    return m_open ? std::optional(counted) : std::nullopt;
  }
  char bytes[65536];
  ssize_t read = 0;
  while ((read = recv(m_socket, bytes, sizeof bytes, MSG_DONTWAIT)) > 0) {
    m_unread.append(bytes, static_cast<size_t>(read));
    size_t at = 0;
    for (uint32_t size = 0; m_unread.size() - at >= sizeof size; at += sizeof size + size) {
      std::memcpy(&size, m_unread.data() + at, sizeof size);
      if (m_unread.size() - at < sizeof size + size) break;
      count(common::AsBytes(std::string_view(m_unread).substr(at + sizeof size, size)));
    }
    m_unread.erase(0, at);
  }
  m_open = read != 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  return m_open ? std::optional(counted) : std::nullopt;
}

void Caller::Hold(const std::atomic<bool>& done) {
  std::array<char, 4096> dropped{};
  while (m_open && !done) {
    pollfd waiting{.fd = m_socket, .events = POLLIN};
    if (poll(&waiting, 1, 200) <= 0) continue;
    const ssize_t got = recv(m_socket, dropped.data(), dropped.size(), MSG_DONTWAIT);
    m_open = got > 0 || (got < 0 && (errno == EAGAIN || errno == EINTR));
  }
}

}  // namespace bench
