// A crowd that makes players, from two /16s of loopback, no account needed: each of it registers, signs in, enters,
// names a player, takes its role and leaves, as fast as it is answered, for 90 s, with the server squeezed onto the
// crowd's own cores. The server's growth for each player made over the last minute of it tells what an hour of it
// would cost; its size once they have gone, its store's growth and its size on that store after a restart are printed
// beside it.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "Crowd.h"
#include "Measures.h"
#include "common/core/Format.h"
#include "network/service/GatewayUrl.h"
#include "network/service/NetMessageSerializer.h"
#include "network/transports/tcp/TcpNetProtocol.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace bench {
namespace {

using namespace common;
using namespace network;
using namespace serialisation;
using namespace std::chrono;

constexpr int32_t Makers = 32, MakerCores = 4, AddressesPerGroup = 2'000;
constexpr auto CrowdTime = seconds(90), Hour = seconds(3600);
// By then the records kept of the players who have gone come to their most, as many let go as are made: the server's
// growth after it is what the players that exist cost it, which an hour goes on adding.
constexpr auto Settled = seconds(30);
// What a player who has gone may stay in memory for, and a margin for the sweep that lets him go.
constexpr auto AfterCrowd = seconds(150);
constexpr double MostHourMiB = 500;

double ServerMiB(pid_t server) {
  std::ifstream status(Format("/proc/{0}/status", server));
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  return 0;
}

// The store's files, as the server leaves them when it stops.
double StoreBytes(const std::filesystem::path& folder) {
  double bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder))
    if (file.path().filename().string().starts_with("server.db")) bytes += static_cast<double>(file.file_size());
  return bytes;
}

// The least squares' slope of the server's size against the players made, in KiB a player: the sawtooth of the
// records let go every few seconds evens out.
double Slope(const std::vector<std::pair<double, double>>& samples) {
  double players = 0, mib = 0;
  for (const auto& [x, y] : samples) {
    players += x;
    mib += y;
  }
  const auto count = static_cast<double>(std::max<size_t>(samples.size(), 1));
  double covariance = 0, variance = 0;
  for (const auto& [x, y] : samples) {
    covariance += (x - players / count) * (y - mib / count);
    variance += (x - players / count) * (x - players / count);
  }
  return variance > 0 ? covariance / variance * 1024 : 0;
}

std::atomic<int64_t> opened = 0;  // the crowd's connections

// A connection from a loopback address of its own. An answer is awaited past whatever the server pushes meanwhile.
class Maker {
 public:
  Maker(int32_t port, uint32_t host) {
    const sockaddr_in server{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    const sockaddr_in from{AF_INET, 0, {htonl(127u << 24 | host)}};
    const timeval patience{.tv_sec = 10};
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    m_open = bind(m_socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0 &&
             connect(m_socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0;
    ++opened;
  }
  Maker(const Maker&) = delete;
  Maker& operator=(const Maker&) = delete;
  ~Maker() { close(m_socket); }

  // Whether the answer came without an error.
  template <class Answer, class Request>
  bool Ask(const Request& request) {
    const PooledBytes body = NetMessageSerializer::Serialize(request);
    NetPackage::ToBytes(TableOf<Request>(), body.Span(), 0, true, [this](ByteSpan package) {
      const auto framed = TcpNetProtocol::Frame(package);
      m_open = m_open && send(m_socket, framed.Span().data(), framed.Span().size(), MSG_NOSIGNAL) ==
                             static_cast<ssize_t>(framed.Span().size());
      return m_open;
    });
    while (m_open) {
      uint32_t size = 0;
      m_open = recv(m_socket, &size, sizeof size, MSG_WAITALL) == sizeof size && size <= (1u << 22);
      std::string frame(m_open ? size : 0, '\0');
      m_open = m_open && recv(m_socket, frame.data(), size, MSG_WAITALL) == static_cast<ssize_t>(size);
      const auto package = m_open ? NetPackage::FromBytes(AsBytes(std::string_view(frame)), true) : std::nullopt;
      if (package && package->MessageType() == &TableOf<Answer>()) return package->GetMessage<Answer>().ErrorCode == 0;
    }
    return false;
  }

 private:
  int m_socket = socket(AF_INET, SOCK_STREAM, 0);
  bool m_open = false;
};

// One of the crowd, each player from the next of its addresses, in 127.2.0.0/16 and 127.3.0.0/16 by turns, counting
// the players that it makes.
void MakePlayers(int32_t port, int32_t maker, const std::atomic<bool>& done, std::atomic<int64_t>& made) {
  for (int32_t round = 0; !done; ++round) {
    const int32_t address = (maker + round * Makers) % (2 * AddressesPerGroup);
    const auto host =
        static_cast<uint32_t>((2 + address % 2) << 16 | (1 + address / 2 / 250) << 8 | (1 + address / 2 % 250));
    Maker connection(port, host);
    const String name = Format("made-{0}-{1}", maker, round);
    if (connection.Ask<RegistRspMsg>(RegistReqMsg{.Account = name, .Password = "a-password"}) &&
        connection.Ask<LoginRspMsg>(LoginReqMsg{.Account = name, .Password = "a-password"})) {
      connection.Ask<EnterGameRspMsg>(EnterGameReqMsg{"Game1"});
      if (connection.Ask<CreatePlayerRspMsg>(CreatePlayerReqMsg{Format("Made{0}x{1}", maker, round)}) &&
          connection.Ask<TakeDefaultRoleRspMsg>(TakeDefaultRoleReqMsg{}))
        ++made;
    } else {
      std::this_thread::sleep_for(milliseconds(20));  // refused: the next address, and no spinning
    }
  }
}

void PlayersMadeByACrowd(benchmark::State& state) {
  for (auto _ : state) {
    double quiet = 0, settled = 0, after = 0, left = 0, restarted = 0, grown = 0;
    int64_t made = 0;
    std::vector<std::pair<double, double>> samples;  // the players made so far, and the server's size then
    try {
      support::ShippedTables tables;
      support::ServerProcess server;
      support::ProtocolClient(server).EnterAs("Bystander");
      std::this_thread::sleep_for(seconds(2));
      quiet = ServerMiB(server.ProcessId());
      server.Stop();
      const double storeBefore = StoreBytes(server.DataFolder());
      server.Start();
      const cpu_set_t cores = FirstCores(MakerCores);
      Pin(server.ProcessId(), cores);
      const int32_t port = GatewayUrl::Parse(server.Url("tcp")).Port;
      std::atomic<bool> done = false;
      std::atomic<int64_t> total = 0;
      const auto start = steady_clock::now();
      {
        std::vector<std::jthread> crowd;
        crowd.reserve(Makers);
        for (int32_t maker = 0; maker < Makers; ++maker) {
          crowd.emplace_back([&, maker] {
            sched_setaffinity(0, sizeof cores, &cores);
            MakePlayers(port, maker, done, total);
          });
        }
        std::this_thread::sleep_for(Settled);
        settled = ServerMiB(server.ProcessId());
        while (steady_clock::now() < start + CrowdTime) {
          samples.emplace_back(static_cast<double>(total), ServerMiB(server.ProcessId()));
          if (samples.size() % 10 == 1)
            std::cerr << Format("{0} players, {1} connections, {2:F1} MiB\n", samples.back().first, opened.load(),
                                samples.back().second);
          std::this_thread::sleep_for(seconds(1));
        }
        done = true;
      }
      made = total;
      after = ServerMiB(server.ProcessId());
      std::this_thread::sleep_for(AfterCrowd);
      // One who searches them all, as the index of names holds everyone.
      support::ProtocolClient(server).EnterAs("Bystander");
      left = ServerMiB(server.ProcessId());
      server.Stop();
      grown = StoreBytes(server.DataFolder()) - storeBefore;
      server.Start();
      support::ProtocolClient(server).EnterAs("Bystander");
      std::this_thread::sleep_for(seconds(2));
      restarted = ServerMiB(server.ProcessId());
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    const double players = static_cast<double>(std::max<int64_t>(made, 1));
    const double perHour = players * duration<double>(Hour) / duration<double>(CrowdTime);
    const double growth = Slope(samples) / 1024;
    const double hour = after + growth * (perHour - players);
    state.SetIterationTime(0);
    state.counters["players"] = static_cast<double>(made);
    state.counters["connections"] = static_cast<double>(opened.load());
    state.counters["per_second"] = players / duration<double>(CrowdTime).count();
    state.counters["quiet_mib"] = quiet;
    state.counters["settled_mib"] = settled;
    state.counters["kb_per_player"] = growth * 1024 * 1024 / 1000;
    state.counters["after_mib"] = after;
    state.counters["left_mib"] = left;
    state.counters["restarted_mib"] = restarted;
    state.counters["store_kb_per_player"] = grown / players / 1000;
    state.counters["store_mb_per_hour"] = grown / players * perHour / 1e6;
    state.counters["restart_kb_per_player"] = (restarted - quiet) * 1024 / players;
    Report(state, "hour_mib", hour, MostHourMiB, true,
           Format("{0} players; {1:F0} MiB after, {2:F0} when they had gone", made, after, left));
  }
}
BENCHMARK(PlayersMadeByACrowd)->Iterations(1)->UseManualTime();

}  // namespace
}  // namespace bench
