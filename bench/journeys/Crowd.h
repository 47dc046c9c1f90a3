#pragma once

#include <netinet/in.h>
#include <sched.h>
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "network/service/NetMessageSerializer.h"
#include "network/service/NetPackage.h"
#include "network/transports/tcp/TcpNetProtocol.h"

namespace serialisation {
struct LoginReqMsg;
}  // namespace serialisation

namespace support {
class FightFollower;
class ServerProcess;
}  // namespace support

namespace bench {

// The server's cores beside a crowd, as a hostile process on the same machine would leave it: the crowd's own.
inline constexpr int32_t CrowdCores = 4;
// What the honest beside a crowd must meet: the fighter's links at the 99th percentile, and each returning player's
// sign-in on his known device.
inline constexpr double MostP99Ms = 100, MostKnownDeviceMs = 1000;

// What each connection of a crowd does once it is open.
enum class CrowdHabit {
  // Announces the largest TCP frame and sends all of it but its last byte, as fast as the server takes it.
  UnfinishedFrame,
  // Sends its ping every 20 s, and nothing else.
  Pinging,
  // The same, its first ping as soon as it is open.
  PingingAtOnce,
  // Sends one ping as soon as it is open, and then nothing.
  OnePing,
  // Sends nothing.
  Silent,
  // Closes each connection as soon as it is open, and opens it again.
  Closing,
};

struct CrowdSize {
  int32_t Addresses = 0;
  int32_t PerAddress = 0;
  // The second byte of the crowd's first /16 of loopback. In 127.0.0.0/16, where the honest players are, the crowd
  // leaves out 127.0.0.x.
  int32_t FirstNetwork = 2;
  // All from 127.0.0.1 itself, the honest players' own address, whatever the others say.
  bool PlayersAddress = false;
};

// `PerAddress` TCP connections from each of `Addresses` loopback addresses (from 127.2.0.1 on unless `FirstNetwork`
// says otherwise, never 127.0.0.1 unless `PlayersAddress`), all on the calling thread, until `done`. What the server
// sends is read and dropped, and a connection that it closes is opened again after `comeBack`. Returns how many
// connections were opened.
int64_t RunCrowd(int32_t port, CrowdHabit habit, CrowdSize size, const std::string& ping,
                 std::chrono::milliseconds comeBack, const std::atomic<bool>& done);
// The same, `perAddress` connections from each of the loopback addresses that `hosts` lists, wherever they are.
int64_t RunCrowd(int32_t port, CrowdHabit habit, const std::vector<uint32_t>& hosts, int32_t perAddress,
                 const std::string& ping, std::chrono::milliseconds comeBack, const std::atomic<bool>& done);

// The links of fights played one after another, each timed from its request to its answer, until there are `most` of
// them or `until` has come, when the fight is left as it is; with `pause` between them.
std::vector<double> LinkTimes(
    support::FightFollower& fighter,
    std::chrono::steady_clock::time_point until = std::chrono::steady_clock::time_point::max(), size_t most = 200,
    std::chrono::milliseconds pause = {});
// The same until `done`, each link after `pause`; the fight that it is in then is played out and left, so that another
// may follow.
std::vector<double> LinkTimes(support::FightFollower& fighter, const std::atomic<bool>& done,
                              std::chrono::milliseconds pause);

// What honest players met beside a crowd: each one's time in milliseconds, from asking to his answer, and how many
// failed.
struct HonestRounds {
  std::vector<double> Newcomers, KnownDevice;
  int32_t FailedNewcomers = 0, FailedReturning = 0;
  // Of those that failed, the ones whose connections were closed or went unanswered, rather than refused by an answer.
  int32_t ClosedNewcomers = 0, ClosedReturning = 0;
};

// Sorts the fighter's links beside a crowd and counts them, with the server's peak, and reports their 99th percentile
// against `MostP99Ms`, with the note.
void ReportLinks(benchmark::State& state, std::vector<double>& links, double peakMiB, const std::string& note);

// Sorts the rounds and counts them; whether every honest player got in, each returning one within `MostKnownDeviceMs`.
bool CountRounds(benchmark::State& state, HonestRounds& rounds);

// Every half second until `done`, a newcomer registers, signs in and enters, and then `returning` signs in again on his
// known device, each on a connection of his own; for a thread beside the crowd.
HonestRounds SignInBesideACrowd(const support::ServerProcess& server, const serialisation::LoginReqMsg& returning,
                                const std::atomic<bool>& done);

template <class T>
std::string Framed(const T& message, size_t copies = 1) {
  std::string framed;
  const common::PooledBytes body = network::NetMessageSerializer::Serialize(message);
  network::NetPackage::ToBytes(common::TableOf<T>(), body.Span(), 0, true, [&](common::ByteSpan package) {
    framed = std::string(common::AsText(network::TcpNetProtocol::Frame(package).Span()));
    return true;
  });
  std::string repeated;
  for (size_t i = 0; i < copies; ++i) repeated += framed;
  return repeated;
}

// The server's largest resident size so far, or with "VmRSS:" its size now.
double PeakMiB(pid_t server, std::string_view field = "VmHWM:");

sockaddr_in Loopback(uint32_t host, int32_t port = 0);

// The first `count` processors that this process may use.
cpu_set_t FirstCores(int32_t count);
// The processors that this process may use but the first `count`: a crowd's, beside a server pinned to those.
cpu_set_t CoresBut(int32_t count);
// Every thread of the process, those that it starts later included, as they inherit it.
void Pin(pid_t process, const cpu_set_t& cores);

// The gateway's doors that a crowd's callers come through.
enum class Door { Tcp, Wss, Kcp };

// A connection from a loopback address of its own, that waits for each answer: its socket is bound to that address
// before it connects, through whichever door. `port` is the door's; a WebSocket's path is `target`.
class Caller {
 public:
  Caller(int32_t port, uint32_t host, Door door = Door::Tcp, const std::string& target = "/");
  Caller(const Caller&) = delete;
  Caller& operator=(const Caller&) = delete;
  ~Caller();

  // The answer's error code, or empty when the connection failed first.
  template <class Answer, class Request>
  std::optional<int32_t> Ask(const Request& request) {
    const auto package = Exchange(Framed(request));
    if (!package || package->MessageType() != &common::TableOf<Answer>()) return std::nullopt;
    return package->template GetMessage<Answer>().ErrorCode;
  }
  // The same over TCP, past the notices that the server may send before the answer: the answer, or empty when the
  // connection failed first or the answer did not come within as many packages as a player's entry brings.
  template <class Answer, class Request>
  std::optional<Answer> AskPast(const Request& request) {
    if (!Send(Framed(request))) return std::nullopt;
    for (int32_t notices = 0; notices < 256; ++notices) {
      const auto package = Receive();
      if (!package) return std::nullopt;
      if (package->MessageType() == &common::TableOf<Answer>()) return package->template GetMessage<Answer>();
    }
    return std::nullopt;
  }
  // Sends without waiting for the answer; false once the connection has failed. Over the WebSocket, once `Drain` has
  // been called, only `Post` and `Drain` may follow, as a read then waits between them.
  bool Post(const std::string& framed);
  // Reads what has come without waiting, and counts the packages of that type among it; empty once the connection has
  // failed.
  std::optional<int32_t> Drain(const common::RecordTable& type);
  // A TCP connection's socket, for a crowd that waits on many callers at once; -1 once it has failed.
  int Socket() const { return m_open ? m_socket : -1; }
  // Reads and drops what the server sends until it closes the connection, or until `done`.
  void Hold(const std::atomic<bool>& done);

 private:
  std::optional<network::NetPackage> Exchange(const std::string& framed);
  // Over TCP: false once the connection has failed.
  bool Send(const std::string& framed);
  std::optional<network::NetPackage> Receive();

  int m_socket = -1;
  bool m_open = false;
  std::string m_unread;  // of a TCP frame not yet whole
  // The WebSocket or the KCP conversation on top of the socket, for those doors.
  struct Over;
  std::unique_ptr<Over> m_over;
};

}  // namespace bench
