#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace network {

// A bare loopback connection, for bytes that no well-behaved client would send and for an independent view of the wire.
class RawPeer {
 public:
  // From another loopback address, such as "127.0.0.2", when one is given; with a receive buffer of that size, the
  // window that it offers, when one is given.
  explicit RawPeer(int32_t port, const char* from = nullptr, int receiveBuffer = 0) {
    const timeval patience{.tv_sec = 20};
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (receiveBuffer > 0) setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in source{AF_INET, 0, {}};
    if (from && (inet_pton(AF_INET, from, &source.sin_addr) != 1 ||
                 bind(m_socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0)) {
      close(m_socket);
      throw std::runtime_error("Cannot bind");
    }
    const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      close(m_socket);
      throw std::runtime_error("Refused");
    }
  }
  RawPeer(const RawPeer&) = delete;
  RawPeer& operator=(const RawPeer&) = delete;
  ~RawPeer() { close(m_socket); }

  // For a layer of the test's own, such as TLS, over the connection.
  int Descriptor() const { return m_socket; }

  void Send(std::string_view bytes) const { send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  void StopSending() const { shutdown(m_socket, SHUT_WR); }

  // Less when the connection ends first.
  std::string Read(size_t count) const {
    std::string bytes(count, '\0');
    bytes.resize(static_cast<size_t>(std::max<ssize_t>(recv(m_socket, bytes.data(), count, MSG_WAITALL), 0)));
    return bytes;
  }

  // Whether the other side closes within that time; what it sends meanwhile is read and dropped.
  bool Ends(std::chrono::milliseconds within) const {
    const auto deadline = std::chrono::steady_clock::now() + within;
    for (char unread[4096];;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd ready{m_socket, POLLIN, 0};
      if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
      if (recv(m_socket, unread, sizeof unread, 0) <= 0) return true;
    }
  }

  // Whether something has arrived, or the other side has closed, without waiting.
  bool HasAnswered() const {
    pollfd ready{m_socket, POLLIN, 0};
    return poll(&ready, 1, 0) > 0;
  }

  std::string ReadHead() const {
    std::string head;
    for (std::string next; !head.ends_with("\r\n\r\n") && !(next = Read(1)).empty();) head += next;
    return head;
  }

 private:
  int m_socket = socket(AF_INET, SOCK_STREAM, 0);
};

}  // namespace network
