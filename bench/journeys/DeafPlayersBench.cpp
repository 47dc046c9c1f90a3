// Players in the game over TCP who ask for the board again and again and never read its answers, each offering a
// receive window of 2 KiB, the server on two cores of its own: what the system's TCP and the server hold for them,
// beside a fighter who links and newcomers who sign in.

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Crowd.h"
#include "HttpsCrowd.h"
#include "Measures.h"
#include "Newcomers.h"
#include "common/core/Format.h"
#include "network/service/GatewayUrl.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "serialisation/progression/RankMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/FightFollower.h"
#include "support/network/ServerProcess.h"
#include "support/network/TableOverrides.h"

namespace bench {
namespace {

using namespace common;
using namespace serialisation;
using namespace std::chrono;

constexpr int32_t Crowd = 150, PerAddress = 32;
constexpr int Window = 2048;
constexpr seconds CrowdTime{40};
constexpr double MostTcpMiB = 50;

// A throw-away player, registered, signed in and entered on a connection that he then holds; empty when it failed.
std::unique_ptr<Caller> MakeDeaf(int32_t port, int32_t member) {
  const auto host = static_cast<uint32_t>(8 << 16 | (1 + member / PerAddress) << 8 | 1);
  auto caller = std::make_unique<Caller>(port, host);
  const String account = Format("deaf-{0}", member);
  if (!caller->AskPast<RegistRspMsg>(RegistReqMsg{.Account = account, .Password = "a-password"})) return nullptr;
  const auto signedIn = caller->AskPast<LoginRspMsg>(LoginReqMsg{.Account = account, .Password = "a-password"});
  if (!signedIn || signedIn->ErrorCode != 0) return nullptr;
  auto entered = caller->AskPast<EnterGameRspMsg>(EnterGameReqMsg{"Game1"});
  if (entered && entered->ErrorCode == 0 && !entered->Player) {
    const auto player = caller->AskPast<CreatePlayerRspMsg>(CreatePlayerReqMsg{Format("Deaf{0}", member)});
    if (!player || player->ErrorCode != 0 || !caller->AskPast<TakeDefaultRoleRspMsg>(TakeDefaultRoleReqMsg{}))
      return nullptr;
    entered = caller->AskPast<EnterGameRspMsg>(EnterGameReqMsg{"Game1"});
  }
  if (!entered || entered->ErrorCode != 0 || !entered->Player) return nullptr;
  // Its window from now on: what has come is never read.
  setsockopt(caller->Socket(), SOL_SOCKET, SO_RCVBUF, &Window, sizeof Window);
  return caller;
}

// Whether the server has ended the connection, by a reset or a close: the reader reads nothing, so only the end's own
// signs tell.
bool Ended(int socket) {
  pollfd ended{socket, POLLRDHUP, 0};
  return poll(&ended, 1, 0) > 0 && (ended.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

// Each asks for the board every `askEvery`.
void DeafPlayers(benchmark::State& state, milliseconds askEvery) {
  for (auto _ : state) {
    std::vector<double> links;
    Tries newcomers;
    double quietTcp = 0, peakTcp = 0, afterTcp = 0, quietMiB = 0, peakMiB = 0, afterMiB = 0;
    int32_t made = 0, ended = 0, mostOrphans = 0;
    int64_t asked = 0;
    try {
      support::ShippedTables tables;
      auto overrides = support::BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 300})");
      for (const auto& [table, patch] : OpenRegistrations()) support::Patch(overrides, table, patch);
      support::ServerProcess server(overrides);
      Pin(server.ProcessId(), FirstCores(GivingWayServerCores));
      support::FightFollower fighter(server, "Fighter");
      const int32_t port = network::GatewayUrl::Parse(server.Url("tcp")).Port;

      std::vector<std::unique_ptr<Caller>> deaf;
      std::mutex making;
      {
        std::vector<std::jthread> makers;
        makers.reserve(16);
        for (int32_t maker = 0; maker < 16; ++maker) {
          makers.emplace_back([&, maker] {
            for (int32_t member = maker; member < Crowd; member += 16) {
              auto caller = MakeDeaf(port, member);
              const std::lock_guard lock(making);
              if (caller) deaf.push_back(std::move(caller));
            }
          });
        }
      }
      made = static_cast<int32_t>(deaf.size());
      std::this_thread::sleep_for(seconds(2));
      quietTcp = SystemTcp().MiB;
      quietMiB = PeakMiB(server.ProcessId(), "VmRSS:");

      std::atomic<bool> done = false;
      std::jthread asking([&] {
        const std::string board = Framed(GetScoreRanksReqMsg{ScoreRankType::ThisWeek, 0});
        std::vector<bool> gone(deaf.size());
        while (!done) {
          for (size_t i = 0; i < deaf.size(); ++i) {
            if (gone[i]) continue;
            if (Ended(deaf[i]->Socket())) {
              gone[i] = true;
              ++ended;
              continue;
            }
            if (send(deaf[i]->Socket(), board.data(), board.size(), MSG_NOSIGNAL | MSG_DONTWAIT) > 0) ++asked;
          }
          std::this_thread::sleep_for(askEvery);
        }
      });
      std::jthread watching([&] {
        for (; !done; std::this_thread::sleep_for(milliseconds(250))) {
          const TcpTotals tcp = SystemTcp();
          peakTcp = std::max(peakTcp, tcp.MiB);
          mostOrphans = std::max(mostOrphans, tcp.Orphans);
          peakMiB = std::max(peakMiB, PeakMiB(server.ProcessId(), "VmRSS:"));
        }
      });
      std::jthread signingIn([&] {
        for (int32_t round = 0; !done; ++round) {
          const auto begun = steady_clock::now();
          const Outcome outcome = Enter(port, 1, Format("honest-{0}", round), Format("Honest{0}", round));
          newcomers.Add(outcome, duration<double, std::milli>(steady_clock::now() - begun).count());
          std::this_thread::sleep_for(milliseconds(500));
        }
      });
      links = LinkTimes(fighter, steady_clock::now() + CrowdTime, std::numeric_limits<size_t>::max(), milliseconds(50));
      done = true;
      asking.join();
      watching.join();
      signingIn.join();
      deaf.clear();
      std::this_thread::sleep_for(seconds(5));
      afterTcp = SystemTcp().MiB;
      afterMiB = PeakMiB(server.ProcessId(), "VmRSS:");
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    state.counters["made"] = made;
    state.counters["ended_by_server"] = ended;
    state.counters["asked"] = static_cast<double>(asked);
    state.counters["quiet_tcp_mib"] = quietTcp;
    state.counters["after_tcp_mib"] = afterTcp;
    state.counters["most_orphans"] = mostOrphans;
    state.counters["quiet_mib"] = quietMiB;
    state.counters["server_peak_mib"] = peakMiB;
    state.counters["after_mib"] = afterMiB;
    state.counters["newcomers"] = static_cast<double>(newcomers.Times.size());
    state.counters["failed_newcomers"] = newcomers.Failed;
    state.counters["worst_newcomer_ms"] = newcomers.Worst();
    std::ranges::sort(links);
    state.counters["links"] = static_cast<double>(links.size());
    state.counters["link_p99_ms"] = links.empty() ? 0 : links[links.size() * 99 / 100];
    state.SetIterationTime(0);
    Report(state, "peak_tcp_mib", peakTcp - quietTcp, MostTcpMiB, true,
           Format("machine's TCP {0:F0} MiB at its peak, {1:F0} quiet", peakTcp, quietTcp));
  }
}

BENCHMARK_CAPTURE(DeafPlayers, Every100Ms, milliseconds(100))
    ->Name("HeldGateway/DeafPlayersAskingForTheBoardEvery100Ms")
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(DeafPlayers, Every20Ms, milliseconds(20))
    ->Name("HeldGateway/DeafPlayersAskingForTheBoardEvery20Ms")
    ->Iterations(1)
    ->UseManualTime();

}  // namespace
}  // namespace bench
