/*
 * Relays TCP connections through a loopback port and delays the bytes. One thread accepts clients
 * and opens a connection to the target for each; two more threads per client then pump bytes, one
 * for each direction. The threads share the stop flag and the socket list, and the sockets stay
 * open until the destructor has joined every thread.
 */
#include "support/network/DelayedRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace support {

using Clock = std::chrono::steady_clock;

namespace {

sockaddr_in Address(const std::string& host, uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) throw std::invalid_argument("Not an address: " + host);
  return address;
}

void NoDelay(int socket) {
  const int on = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// A send may take only part of the bytes, so it repeats from where the last one stopped.
// MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE that would end the test
// program.
bool SendAll(int socket, const std::string& bytes) {
  for (size_t sent = 0; sent < bytes.size();) {
    const ssize_t count = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (count <= 0) return false;
    sent += static_cast<size_t>(count);
  }
  return true;
}

}  // namespace

DelayedRelay::DelayedRelay(const std::string& targetUrl, std::chrono::milliseconds oneWay) : m_delay(oneWay) {
  constexpr std::string_view scheme = "tcp://";
  const size_t colon = targetUrl.rfind(':');
  if (!targetUrl.starts_with(scheme) || colon < scheme.size())
    throw std::invalid_argument("Not a TCP URL: " + targetUrl);
  m_targetHost = targetUrl.substr(scheme.size(), colon - scheme.size());
  m_targetPort = static_cast<uint16_t>(std::stoi(targetUrl.substr(colon + 1)));

  m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Port 0 lets the system pick a free port, which getsockname then reads back into the same
  // address.
  sockaddr_in address = Address("127.0.0.1", 0);
  socklen_t length = sizeof address;
  if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(m_listener, 16) != 0 ||
      getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(m_listener);
    throw std::runtime_error("The relay cannot listen");
  }
  m_port = ntohs(address.sin_port);
  m_acceptor = std::thread([this] { Accept(); });
}

DelayedRelay::~DelayedRelay() {
  // The order matters: the flag is set before the shutdown wakes the acceptor, and the acceptor is
  // joined before Sever, so that no socket or thread is added after it. The sockets are closed
  // last, when no pump can still use their numbers.
  m_stopping = true;
  shutdown(m_listener, SHUT_RDWR);
  m_acceptor.join();
  Sever();
  for (std::thread& thread : m_threads) thread.join();
  std::lock_guard lock(m_mutex);
  for (const int socket : m_sockets) close(socket);
  close(m_listener);
}

std::string DelayedRelay::Url() const { return "tcp://127.0.0.1:" + std::to_string(m_port); }

void DelayedRelay::Sever() {
  std::lock_guard lock(m_mutex);
  // Only shut down, not closed: the pumps still hold these descriptors and end by themselves.
  for (const int socket : m_sockets) shutdown(socket, SHUT_RDWR);
}

void DelayedRelay::Accept() {
  while (!m_stopping) {
    const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in target = Address(m_targetHost, m_targetPort);
    if (m_stopping || connect(server, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
      close(client);
      close(server);
      continue;
    }
    NoDelay(client);
    NoDelay(server);
    ++m_connections;
    std::lock_guard lock(m_mutex);
    m_sockets.insert(m_sockets.end(), {client, server});
    m_threads.emplace_back([this, client, server] { Pump(client, server); });
    m_threads.emplace_back([this, client, server] { Pump(server, client); });
  }
}

// Reads as it comes, and writes each piece once it has waited its time; an end on one side ends the other.
void DelayedRelay::Pump(int from, int to) {
  std::deque<std::pair<Clock::time_point, std::string>> held;
  bool open = true;
  while (!m_stopping && (open || !held.empty())) {
    // At most 100 ms, so that an idle pump soon sees the stop flag.
    int timeout = open ? 100 : 0;
    if (!held.empty()) {
      // Rounded up, so that 0.4 ms left waits 1 ms instead of spinning on a zero timeout.
      const auto wait = std::chrono::ceil<std::chrono::milliseconds>(held.front().first - Clock::now()).count();
      timeout = static_cast<int>(std::clamp<int64_t>(wait, 0, timeout));
    }
    pollfd watched{.fd = from, .events = POLLIN, .revents = 0};
    if (open && poll(&watched, 1, timeout) > 0) {
      char buffer[16384];
      const ssize_t count = recv(from, buffer, sizeof buffer, 0);
      if (count <= 0) {
        open = false;
      } else {
        held.emplace_back(Clock::now() + m_delay, std::string(buffer, static_cast<size_t>(count)));
      }
    } else if (!open && !held.empty()) {
      // With nothing more to read, it can sleep until the oldest piece is due.
      std::this_thread::sleep_until(held.front().first);
    }
    while (!held.empty() && held.front().first <= Clock::now()) {
      if (!SendAll(to, held.front().second)) held.clear(), open = false;
      if (!held.empty()) held.pop_front();
    }
  }
  // Unless the relay is stopping, the held bytes have gone out before this end is passed on. Only
  // one direction is shut, so the other pump can go on.
  shutdown(to, SHUT_WR);
  shutdown(from, SHUT_RD);
}

}  // namespace support
