// Newcomers who open the secure WebSocket together while a crowd holds most of the server's descriptors.

#include <openssl/ssl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Crowd.h"
#include "HttpsCrowd.h"
#include "Measures.h"
#include "Newcomers.h"
#include "common/core/Format.h"
#include "network/service/GatewayUrl.h"
#include "serialisation/account/ServiceMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ServerProcess.h"

namespace bench {
namespace {

using namespace common;
using namespace serialisation;
using namespace std::chrono;

// Whether a newcomer from that address finishes his TLS handshake and is upgraded to a WebSocket, each step within 10
// s.
bool Upgraded(int32_t port, uint32_t host, SSL_CTX* context) {
  const int tcp = socket(AF_INET, SOCK_STREAM, 0);
  if (tcp < 0) return false;
  const timeval patience{.tv_sec = 10};
  setsockopt(tcp, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  setsockopt(tcp, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  const sockaddr_in server = Loopback(1, port), from = Loopback(host);
  const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context), &SSL_free);
  SSL_set_fd(tls.get(), tcp);
  const std::string upgrade =
      "GET / HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
  std::string head;
  if (bind(tcp, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0 &&
      connect(tcp, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0 && SSL_connect(tls.get()) == 1 &&
      SSL_write(tls.get(), upgrade.data(), static_cast<int>(upgrade.size())) > 0) {
    char read[512];
    for (int got = 0; head.find("\r\n\r\n") == std::string::npos && (got = SSL_read(tls.get(), read, sizeof read)) > 0;)
      head.append(read, static_cast<size_t>(got));
  }
  close(tcp);
  return head.starts_with("HTTP/1.1 101");
}

// The server may open 1,024 files, as it is started so; a crowd of 800 TCP connections that ping every 20 s, 16 from
// each of 50 addresses, holds most of them, past the last quarter; then ten times, a second apart, ten newcomers from
// addresses of their own open the secure WebSocket together. Counts those who were upgraded.
void WssNewcomersNearTheDescriptorsBound(benchmark::State& state) {
  // A newcomer whose connection the server closes under his handshake is told so by his next write.
  std::signal(SIGPIPE, SIG_IGN);
  for (auto _ : state) {
    int32_t held = 0, upgraded = 0, tried = 0;
    try {
      support::ShippedTables tables;
      rlimit own{};
      getrlimit(RLIMIT_NOFILE, &own);
      const rlimit bounded{1024, 1024};
      if (setrlimit(RLIMIT_NOFILE, &bounded) != 0) throw std::runtime_error("The server's files cannot be bounded.");
      std::optional<support::ServerProcess> started;
      try {
        started.emplace();
      } catch (...) {
        setrlimit(RLIMIT_NOFILE, &own);
        throw;
      }
      setrlimit(RLIMIT_NOFILE, &own);
      support::ServerProcess& server = *started;
      Pin(server.ProcessId(), FirstCores(GivingWayServerCores));
      const int32_t port = network::GatewayUrl::Parse(server.Url("tcp")).Port;
      const int32_t wssPort = network::GatewayUrl::Parse(server.Url("wss")).Port;
      const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
      SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr);
      std::atomic<bool> done = false;
      std::jthread crowd([&] {
        RunCrowd(port, CrowdHabit::Pinging, CrowdSize{50, 16}, Framed(PingReqMsg{1}), seconds(5), done);
      });
      const auto patience = steady_clock::now() + seconds(60);
      while ((held = EstablishedAt(port)) < 800 && steady_clock::now() < patience)
        std::this_thread::sleep_for(milliseconds(100));
      for (int32_t round = 0; round < 10; ++round) {
        std::atomic<int32_t> in = 0;
        {
          std::vector<std::jthread> newcomers;
          newcomers.reserve(10);
          for (int32_t i = 0; i < 10; ++i) {
            newcomers.emplace_back([&, round, i] {
              if (Upgraded(wssPort, static_cast<uint32_t>(9 << 16 | (1 + round) << 8 | (1 + i)), context.get())) ++in;
            });
          }
        }
        upgraded += in;
        tried += 10;
        std::this_thread::sleep_for(seconds(1));
      }
      done = true;
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    state.counters["crowd"] = held;
    state.counters["newcomers"] = tried;
    state.SetIterationTime(0);
    Report(state, "newcomers_upgraded", upgraded, tried, false, Format("beside {0} held connections", held));
  }
}

BENCHMARK(WssNewcomersNearTheDescriptorsBound)
    ->Name("HeldGateway/WssNewcomersTogetherNearTheDescriptorsBound")
    ->Iterations(1)
    ->UseManualTime();

}  // namespace
}  // namespace bench
