#include "HttpsCrowd.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <fstream>
#include <list>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace bench {
namespace {

constexpr size_t HalfSentSize = 16 << 10, NearlyWholeSize = size_t{16} << 20;

sockaddr_in Loopback(uint32_t host, int32_t port = 0) {
  return {AF_INET, htons(static_cast<uint16_t>(port)), {htonl((127u << 24) | host)}};
}

// The crowd's addresses, 250 to a /16.
uint32_t CrowdHost(int32_t address) { return static_cast<uint32_t>(2 + address / 250) << 16 | (1 + address % 250); }

std::string Header(size_t length) {
  return "POST /report HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: " +
         std::to_string(length) + "\r\n\r\n";
}

bool WriteAll(SSL* tls, std::string_view bytes) {
  while (!bytes.empty()) {
    const int written = SSL_write(tls, bytes.data(), static_cast<int>(std::min<size_t>(bytes.size(), 1 << 20)));
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Reads an answer's head and as much of its body as it says it has.
bool ReadAnswer(SSL* tls) {
  std::string answer;
  for (char buffer[4096];;) {
    const size_t head = answer.find("\r\n\r\n"), length = answer.find("Content-Length: ");
    if (head != std::string::npos && (length == std::string::npos || length > head)) return true;
    if (head != std::string::npos && answer.size() >= head + 4 + std::stoul(answer.substr(length + 16))) return true;
    const int read = SSL_read(tls, buffer, sizeof buffer);
    if (read <= 0) return false;
    answer.append(buffer, static_cast<size_t>(read));
  }
}

// A connection that has said its piece, its TLS state let go so that the crowd holds little but the descriptor: the
// server is not told.
int Stranger(int32_t port, uint32_t host, SSL_CTX* context, HttpsHabit habit, const std::string& body) {
  const int tcp = socket(AF_INET, SOCK_STREAM, 0);
  const timeval patience{.tv_sec = 10};
  setsockopt(tcp, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  setsockopt(tcp, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  const sockaddr_in server = Loopback(1, port), from = Loopback(host);
  if (tcp < 0) return -1;
  if (bind(tcp, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
      connect(tcp, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
    close(tcp);
    return -1;
  }
  const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context), &SSL_free);
  SSL_set_fd(tls.get(), tcp);
  bool said = SSL_connect(tls.get()) == 1;
  if (habit == HttpsHabit::HalfSentBody)
    said = said && WriteAll(tls.get(), "GET /share HTTP/1.1\r\nHost: x\r\n\r\n") && ReadAnswer(tls.get());
  said = said && WriteAll(tls.get(), Header(habit == HttpsHabit::HalfSentBody ? body.size() * 2 : body.size() + 1)) &&
         WriteAll(tls.get(), body);
  if (!said) {
    close(tcp);
    return -1;
  }
  return tcp;
}

// Whether the server has closed it, reading and dropping what it sent.
bool Closed(int tcp, int waitMs) {
  pollfd ready{tcp, POLLIN, 0};
  char unread[4096];
  return poll(&ready, 1, waitMs) > 0 && recv(tcp, unread, sizeof unread, MSG_DONTWAIT) <= 0;
}

// A reader that never reads: the system's receive buffer, set before it connects, is the window that it offers.
int SlowReader(int32_t port, uint32_t host, SSL_CTX* context, const std::string& request, int window = 4096) {
  const int tcp = socket(AF_INET, SOCK_STREAM, 0);
  if (tcp < 0) return -1;
  setsockopt(tcp, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
  const timeval patience{.tv_sec = 10};
  setsockopt(tcp, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  setsockopt(tcp, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  const sockaddr_in server = Loopback(1, port), from = Loopback(host);
  const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context), &SSL_free);
  SSL_set_fd(tls.get(), tcp);
  if (bind(tcp, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
      connect(tcp, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 || SSL_connect(tls.get()) != 1 ||
      !WriteAll(tls.get(), request)) {
    close(tcp);
    return -1;
  }
  return tcp;
}

// A TLS connection from that address that has sent its request, or none.
struct Asker {
  int Tcp = -1;
  std::unique_ptr<SSL, decltype(&SSL_free)> Tls{nullptr, &SSL_free};

  Asker(int32_t port, uint32_t host, SSL_CTX* context, std::string_view request) {
    Tcp = socket(AF_INET, SOCK_STREAM, 0);
    if (Tcp < 0) return;
    const timeval patience{.tv_sec = 10};
    setsockopt(Tcp, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(Tcp, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const sockaddr_in server = Loopback(1, port), from = Loopback(host);
    Tls.reset(SSL_new(context));
    SSL_set_fd(Tls.get(), Tcp);
    if (bind(Tcp, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
        connect(Tcp, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 || SSL_connect(Tls.get()) != 1 ||
        !WriteAll(Tls.get(), request)) {
      Tls.reset();
      close(std::exchange(Tcp, -1));
    }
  }
  Asker(Asker&& other) noexcept : Tcp(std::exchange(other.Tcp, -1)), Tls(std::move(other.Tls)) {}
  Asker& operator=(Asker&&) = delete;
  Asker(const Asker&) = delete;
  Asker& operator=(const Asker&) = delete;
  ~Asker() {
    Tls.reset();
    if (Tcp >= 0) close(Tcp);
  }
};

// The length of the answer whose head begins the text, head included, once the head is whole; zero before.
size_t AnswerLength(std::string_view text) {
  const size_t head = text.find("\r\n\r\n");
  if (head == std::string_view::npos) return 0;
  const size_t length = text.find("Content-Length: ");
  const size_t body = length < head ? std::stoul(std::string(text.substr(length + 16, 12))) : 0;
  return head + 4 + body;
}

// The head of an upload of that many bytes, with a player's token.
std::string UploadHeader(const std::string& target, const std::string& token, size_t length) {
  std::string header = "POST ";
  header.append(target).append(" HTTP/1.1\r\nHost: x\r\nToken: ").append(token);
  header.append("\r\nContent-Type: application/json\r\nContent-Length: ").append(std::to_string(length));
  return header.append("\r\n\r\n");
}

}  // namespace

int64_t RunPacedReaders(int32_t port, const std::string& target, int32_t most, int32_t firstAddress, int32_t addresses,
                        size_t bytesPerSecond, const std::atomic<bool>& done) {
  signal(SIGPIPE, SIG_IGN);
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
  SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr);
  const std::string request = "GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n";
  struct Reader {
    Asker Connection;
    std::chrono::steady_clock::time_point Began = std::chrono::steady_clock::now();
    std::string Head;  // until the answer's length is known
    size_t Taken = 0, Whole = 0;
  };
  std::vector<std::unique_ptr<Reader>> readers;
  int64_t asked = 0;
  int32_t next = 0;
  const auto ask = [&] {
    auto reader = std::make_unique<Reader>(
        Reader{Asker(port, CrowdHost(firstAddress + next++ % addresses), context.get(), request)});
    if (reader->Connection.Tcp < 0) return false;
    // Read without waiting from here on, each at its pace.
    fcntl(reader->Connection.Tcp, F_SETFL, fcntl(reader->Connection.Tcp, F_GETFL) | O_NONBLOCK);
    readers.push_back(std::move(reader));
    ++asked;
    return true;
  };
  for (; !done; std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
    while (!done && std::ssize(readers) < most && ask()) {
    }
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(readers, [&](const std::unique_ptr<Reader>& held) {
      Reader& reader = *held;
      const auto due = static_cast<size_t>(std::chrono::duration<double>(now - reader.Began).count() *
                                           static_cast<double>(bytesPerSecond));
      char buffer[16 << 10];
      while (reader.Taken < due) {
        const int read = SSL_read(reader.Connection.Tls.get(), buffer,
                                  static_cast<int>(std::min(sizeof buffer, due - reader.Taken)));
        if (read <= 0) return SSL_get_error(reader.Connection.Tls.get(), read) != SSL_ERROR_WANT_READ;
        if (reader.Whole == 0) {
          reader.Head.append(buffer, static_cast<size_t>(read));
          reader.Whole = AnswerLength(reader.Head);
          if (reader.Whole != 0) std::string().swap(reader.Head);
        }
        reader.Taken += static_cast<size_t>(read);
        if (reader.Whole != 0 && reader.Taken >= reader.Whole) return true;
      }
      return false;
    });
  }
  return asked;
}

int64_t RunPipelinedAsker(int32_t port, const std::string& target, int32_t inFlight, int32_t address,
                          const std::atomic<bool>& done, const std::string& headers) {
  signal(SIGPIPE, SIG_IGN);
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
  SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr);
  const std::string request = "GET " + target + " HTTP/1.1\r\nHost: x\r\n" + headers + "\r\n";
  std::string ahead;
  for (int32_t i = 0; i < inFlight; ++i) ahead += request;
  int64_t answers = 0;
  while (!done) {
    const Asker asker(port, CrowdHost(address), context.get(), ahead);
    if (asker.Tcp < 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    // What has come of the answer being read, its head kept until its length is known.
    std::string head;
    size_t whole = 0, taken = 0;
    for (char buffer[64 << 10]; !done;) {
      const int read = SSL_read(asker.Tls.get(), buffer, sizeof buffer);
      if (read <= 0) break;
      std::string_view bytes(buffer, static_cast<size_t>(read));
      while (!bytes.empty()) {
        if (whole == 0) {
          const size_t before = head.size();
          head.append(bytes.substr(0, 4096));
          whole = AnswerLength(head);
          if (whole == 0) {
            bytes.remove_prefix(head.size() - before);
            continue;
          }
          const size_t used = std::min(whole, head.size()) - before;
          bytes.remove_prefix(used);
          taken = before + used;
          head.clear();
        }
        const size_t used = std::min(bytes.size(), whole - taken);
        taken += used;
        bytes.remove_prefix(used);
        if (taken == whole) {
          ++answers;
          whole = taken = 0;
          if (!WriteAll(asker.Tls.get(), request)) break;
        }
      }
    }
  }
  return answers;
}

int64_t RunSlowReaders(int32_t port, const std::string& target, int32_t most, int32_t firstAddress, int32_t addresses,
                       const std::atomic<bool>& done) {
  signal(SIGPIPE, SIG_IGN);
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
  SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr);
  const std::string request = "GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n";
  std::vector<int> held;
  for (int32_t next = 0; !done && std::ssize(held) < most; ++next) {
    const int tcp = SlowReader(port, CrowdHost(firstAddress + next % addresses), context.get(), request);
    if (tcp >= 0) held.push_back(tcp);
  }
  while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  for (const int tcp : held) close(tcp);
  return std::ssize(held);
}

int64_t RunDeafReaders(int32_t port, const std::string& target, const std::string& headers, int32_t requests,
                       int window, int32_t most, int32_t firstAddress, int32_t addresses,
                       const std::atomic<bool>& done) {
  signal(SIGPIPE, SIG_IGN);
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
  SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr);
  std::string request;
  const std::string one = "GET " + target + " HTTP/1.1\r\nHost: x\r\n" + headers + "\r\n";
  for (int32_t i = 0; i < requests; ++i) request += one;
  std::vector<int> held;
  int64_t made = 0;
  for (int32_t next = 0; !done; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
    // Ended by the server, whether by a reset or by a close behind what it had still to send: the reader reads
    // nothing, so only the end's own signs tell.
    std::erase_if(held, [](int tcp) {
      pollfd ended{tcp, POLLRDHUP, 0};
      return poll(&ended, 1, 0) > 0 && (ended.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0 && close(tcp) == 0;
    });
    for (; !done && std::ssize(held) < most; ++next) {
      const int tcp = SlowReader(port, CrowdHost(firstAddress + next % addresses), context.get(), request, window);
      if (tcp < 0) break;
      held.push_back(tcp);
      ++made;
    }
  }
  for (const int tcp : held) close(tcp);
  return made;
}

std::string PacedUpload(int32_t port, const std::string& target, const std::string& token, const std::string& body,
                        size_t bytesPerSecond) {
  signal(SIGPIPE, SIG_IGN);
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
  SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr);
  const Asker asker(port, 1, context.get(), UploadHeader(target, token, body.size()));
  if (asker.Tcp < 0) return "";
  // A piece each 1/16 of a second, as a link of that rate lets it go.
  const size_t piece = std::max<size_t>(bytesPerSecond / 16, 1);
  const auto began = std::chrono::steady_clock::now();
  for (size_t at = 0; at < body.size(); at += piece) {
    std::this_thread::sleep_until(began +
                                  std::chrono::microseconds(static_cast<int64_t>(at * 1'000'000 / bytesPerSecond)));
    if (!WriteAll(asker.Tls.get(), std::string_view(body).substr(at, piece))) return "";
  }
  std::string answer;
  for (char buffer[4096]; AnswerLength(answer) == 0 || answer.size() < AnswerLength(answer);) {
    const int read = SSL_read(asker.Tls.get(), buffer, sizeof buffer);
    if (read <= 0) return "";
    answer.append(buffer, static_cast<size_t>(read));
  }
  return answer;
}

int64_t RunStalledUploads(int32_t port, const std::string& target,
                          const std::vector<std::pair<uint32_t, std::string>>& senders, const std::string& body,
                          size_t sent, int32_t most, const std::atomic<bool>& done) {
  signal(SIGPIPE, SIG_IGN);
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
  SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr);
  std::list<Asker> held;
  int64_t made = 0;
  for (size_t next = 0; !done;) {
    std::erase_if(held, [](const Asker& asker) { return Closed(asker.Tcp, 0); });
    if (std::ssize(held) >= most) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    const auto& [host, token] = senders[next++ % senders.size()];
    Asker asker(port, host, context.get(), UploadHeader(target, token, body.size()));
    if (asker.Tcp < 0 || !WriteAll(asker.Tls.get(), std::string_view(body).substr(0, sent))) continue;
    held.push_back(std::move(asker));
    ++made;
  }
  return made;
}

std::array<double, 2> TimedAsk(int32_t port, const std::string& target) {
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
  SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr);
  const auto start = std::chrono::steady_clock::now();
  const auto since = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  const Asker asker(port, 1, context.get(), "");
  const double handshake = since();
  if (asker.Tcp < 0 ||
      !WriteAll(asker.Tls.get(), "GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n") ||
      !ReadAnswer(asker.Tls.get()))
    return {-1, -1};
  return {handshake, since()};
}

TcpTotals SystemTcp() {
  std::ifstream table("/proc/net/sockstat");
  TcpTotals totals;
  for (std::string line; std::getline(table, line);) {
    // "TCP: inuse 5 orphan 0 tw 0 alloc 7 mem 3", the last in pages.
    long orphans = 0, pages = 0;
    if (std::sscanf(line.c_str(), "TCP: inuse %*d orphan %ld tw %*d alloc %*d mem %ld", &orphans, &pages) == 2) {
      totals.MiB = static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
      totals.Orphans = static_cast<int32_t>(orphans);
    }
  }
  return totals;
}

int32_t EstablishedAt(int32_t port) {
  std::ifstream table("/proc/net/tcp");
  int32_t established = 0;
  for (std::string line; std::getline(table, line);) {
    // "  0: 0100007F:1F90 0200007F:D2A4 01 ...": the local address and port, the remote ones, then the state.
    unsigned local = 0, state = 0;
    constexpr unsigned Established = 1;
    if (std::sscanf(line.c_str(), "%*d: %*x:%x %*x:%*x %x", &local, &state) == 2 &&
        local == static_cast<unsigned>(port) && state == Established)
      ++established;
  }
  return established;
}

int64_t RunHttpsCrowd(int32_t port, HttpsHabit habit, int32_t most, int32_t firstAddress,
                      const std::atomic<bool>& done) {
  // TLS writes to a connection that the server has closed, which would end the process.
  signal(SIGPIPE, SIG_IGN);
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
  SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr);
  const std::string body(habit == HttpsHabit::HalfSentBody ? HalfSentSize / 2 : NearlyWholeSize - 1, '{');
  std::deque<int> held;
  int64_t made = 0;
  for (int32_t next = 0; !done; ++next) {
    if (habit == HttpsHabit::NearlyWholeBody) {
      std::erase_if(held, [](int tcp) { return Closed(tcp, 0) && close(tcp) == 0; });
      if (std::ssize(held) >= most) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        continue;
      }
    } else if (std::ssize(held) >= most) {
      close(held.front());
      held.pop_front();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const int tcp = Stranger(port, CrowdHost(firstAddress + next % 60'000), context.get(), habit, body);
    if (tcp < 0) continue;
    held.push_back(tcp);
    ++made;
  }
  for (const int tcp : held) close(tcp);
  return made;
}

}  // namespace bench
