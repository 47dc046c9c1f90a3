#pragma once

#include <netinet/in.h>
#include <sched.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "network/service/NetMessageSerializer.h"
#include "network/service/NetPackage.h"
#include "network/transports/tcp/TcpNetProtocol.h"

namespace support {
class FightFollower;
}

namespace bench {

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
};

struct CrowdSize {
  int32_t Addresses = 0;
  int32_t PerAddress = 0;
};

// `PerAddress` TCP connections from each of `Addresses` loopback addresses (from 127.2.0.1 on, never 127.0.0.1), all
// on the calling thread, until `done`. What the server sends is read and dropped, and a connection that it closes is
// opened again after `comeBack`. Returns how many connections were opened.
int64_t RunCrowd(int32_t port, CrowdHabit habit, CrowdSize size, const std::string& ping,
                 std::chrono::milliseconds comeBack, const std::atomic<bool>& done);

constexpr size_t Links = 200;

// The links of fights played one after another, each timed from its request to its answer, until there are `most` of
// them or `until` has come, when the fight is left as it is; with `pause` between them.
std::vector<double> LinkTimes(
    support::FightFollower& fighter,
    std::chrono::steady_clock::time_point until = std::chrono::steady_clock::time_point::max(), size_t most = Links,
    std::chrono::milliseconds pause = {});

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
// Every thread of the process, those that it starts later included, as they inherit it.
void Pin(pid_t process, const cpu_set_t& cores);

// A connection from a loopback address of its own, that waits for each answer.
class Caller {
 public:
  Caller(int32_t port, uint32_t host);
  Caller(const Caller&) = delete;
  Caller& operator=(const Caller&) = delete;
  ~Caller();

  // The answer's error code, or empty when the connection failed first.
  template <class Answer, class Request>
  std::optional<int32_t> Ask(const Request& request) {
    const std::string framed = Framed(request);
    uint32_t size = 0;
    m_open = m_open && send(m_socket, framed.data(), framed.size(), MSG_NOSIGNAL) == std::ssize(framed) &&
             recv(m_socket, &size, sizeof size, MSG_WAITALL) == sizeof size && size <= 65'536;
    std::string answer(m_open ? size : 0, '\0');
    m_open = m_open && recv(m_socket, answer.data(), size, MSG_WAITALL) == static_cast<ssize_t>(size);
    const auto package =
        m_open ? network::NetPackage::FromBytes(common::AsBytes(std::string_view(answer)), true) : std::nullopt;
    if (!package || package->MessageType() != &common::TableOf<Answer>()) return std::nullopt;
    return package->GetMessage<Answer>().ErrorCode;
  }

 private:
  int m_socket = socket(AF_INET, SOCK_STREAM, 0);
  bool m_open = false;
};

}  // namespace bench
