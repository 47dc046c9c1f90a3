// A small message's round trip over loopback, beside a bare socket's; and what an idle connection costs.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <condition_variable>
#include <ctime>
#include <thread>

#include "network/transports/kcp/KcpNetClient.h"
#include "network/transports/kcp/KcpNetServer.h"
#include "network/transports/tcp/TcpNetClient.h"
#include "network/transports/tcp/TcpNetServer.h"
#include "network/transports/ws/WsNetClient.h"
#include "network/transports/ws/WsNetServer.h"

namespace network {
namespace {

using Message = std::array<uint8_t, 64>;

// A client that is connected to a server which sends everything back.
template <class Client, class Server>
class Echo {
 public:
  // Handlers are added before the server starts and the client connects, so no early event is
  // missed. Port 0 lets the system pick a free port, which the client reads back from the server.
  // The final wait uses up the connection's own signal, so the first round trip waits for a
  // message.
  Echo() {
    m_server.OnAddConnection.Add(&m_serverOwner, [this](const Shared<INetConnection>& peer) {
      peer->OnReceive.Add(&m_serverOwner, [](INetConnection& from, ByteSpan bytes) { from.Send(bytes); });
    });
    m_server.Start("127.0.0.1", 0);
    m_client.OnConnected.Add(&m_clientOwner, [this] { Signal(); });
    m_client.OnReceive.Add(&m_clientOwner, [this] { Signal(); });
    m_client.Connect("127.0.0.1", m_server.LocalEndPoint().Port);
    Wait();
  }

  void RoundTrip() {
    m_client.Send(Message{});
    Wait();
  }

 private:
  void Signal() {
    const std::lock_guard guard(m_lock);
    m_signalled = true;
    m_changed.notify_one();
  }

  void Wait() {
    std::unique_lock lock(m_lock);
    // The exchange clears the flag as it reads it, so each wait uses up one signal, even one
    // raised before the wait began. After 20 s without one it throws rather than hang the run.
    if (!m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return std::exchange(m_signalled, false); })) {
      throw std::runtime_error("The echo server does not answer");
    }
  }

  // Members are destroyed in reverse order: the client and server go first, while the owners, flag
  // and lock that their handlers use still exist.
  std::mutex m_lock;
  std::condition_variable m_changed;
  bool m_signalled = false;
  Object m_serverOwner;
  Object m_clientOwner;
  Server m_server;
  Client m_client;
};

// Measured first, as the others' yardstick.
double BareRoundTripMicroseconds = 0;

// The mean over all iterations: 50,000 microseconds for 1,000 iterations give 50. With no
// iterations it gives 0 instead of dividing by zero.
double RoundTripMicroseconds(const benchmark::State& state, std::chrono::steady_clock::time_point start) {
  const double elapsed = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  return state.iterations() > 0 ? elapsed / static_cast<double>(state.iterations()) : 0;
}

void BareSocketRoundTrip(benchmark::State& state) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  const int client = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in loopback{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
  auto* const address = reinterpret_cast<sockaddr*>(&loopback);
  socklen_t size = sizeof loopback;
  // The order matters: bind takes port 0, and getsockname writes the port chosen into the same
  // address that connect then uses.
  if (bind(listener, address, size) || listen(listener, 1) || getsockname(listener, address, &size) ||
      connect(client, address, size)) {
    return state.SkipWithError("No loopback connection");
  }
  // One thread can connect first and accept afterwards, as the kernel completes the handshake in
  // the listener's backlog.
  const int server = accept(listener, nullptr, nullptr);
  const int on = 1;
  for (const int end : {client, server}) setsockopt(end, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

  std::thread echo([server] {
    for (Message message; recv(server, &message, sizeof message, MSG_WAITALL) > 0;) {
      send(server, &message, sizeof message, MSG_NOSIGNAL);
    }
  });
  Message message{};
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    send(client, &message, sizeof message, MSG_NOSIGNAL);
    recv(client, &message, sizeof message, MSG_WAITALL);
  }
  // Read before the teardown, so that closing and joining are not timed.
  BareRoundTripMicroseconds = RoundTripMicroseconds(state, start);
  // Closing the client makes the echo thread's recv return 0 and ends its loop; joining before
  // that would wait forever.
  close(client);
  echo.join();
  close(server);
  close(listener);
}

// For TCP and KCP both ends share the one network thread. The target is three times a bare socket's round trip.
template <class Client, class Server>
void RoundTrip(benchmark::State& state) {
  constexpr double MostTimesBare = 3;
  Echo<Client, Server> echo;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) echo.RoundTrip();
  // Without a bare measurement in this process there is nothing to divide by, so neither counter
  // nor label is set.
  if (BareRoundTripMicroseconds <= 0) return;
  const double times = RoundTripMicroseconds(state, start) / BareRoundTripMicroseconds;
  state.counters["times_bare"] = times;
  state.SetLabel(std::string(times <= MostTimesBare ? "met: " : "MISSED: ") + std::to_string(times).substr(0, 4) +
                 " times a bare socket, against 3");
}

// Counts both ends.
template <class Client, class Server>
void Idle(benchmark::State& state) {
  constexpr std::chrono::seconds Span(3);
  const Echo<Client, Server> echo;
  // This clock counts processor time of the whole process, network threads included, while
  // sleeping adds none. At a million ticks a second, 30,000 ticks over the 3 s are 1 percent.
  const std::clock_t before = std::clock();
  for (auto _ : state) std::this_thread::sleep_for(Span);
  state.counters["PercentOfCore"] = 100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / Span.count();
}

// Benchmarks run in the order registered, so this one fills the yardstick first. Real time is used
// because much of the work happens on other threads.
BENCHMARK(BareSocketRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(RoundTrip<TcpNetClient, TcpNetServer>)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(RoundTrip<WsNetClient, WsNetServer>)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(RoundTrip<KcpNetClient, KcpNetServer>)->UseRealTime()->Unit(benchmark::kMicrosecond);
// The percentage divides by a single span, so it holds only for one iteration.
BENCHMARK(Idle<TcpNetClient, TcpNetServer>)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Idle<WsNetClient, WsNetServer>)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Idle<KcpNetClient, KcpNetServer>)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace network
