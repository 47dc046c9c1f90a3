// Connections that end with their requests waiting. A crowd without an account, 24 connections at a time, each sending
// 100 costly requests (boards, searches, entries and a wrong sign-in last) and closing at once, from one address over
// TCP or the secure WebSocket, or from 200 over TCP, while newcomers from 127.0.0.1 register, sign in and enter and a
// fighter links: the server's resident size before, at its largest and 30 s after the crowd, the newcomers' times and
// the fighter's round trips. Then a returning player's sign-in on his known device, sent while his address has spent
// its budget on a connection ended at once, beside his sign-in again from another address or the same one: whether
// the late one put out the one that followed it.

#include <sched.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Crowd.h"
#include "Measures.h"
#include "Newcomers.h"
#include "common/core/Format.h"
#include "network/service/GatewayUrl.h"
#include "network/service/NetMessageManager.h"
#include "network/transports/ws/WsUrl.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "serialisation/progression/RankMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/FightFollower.h"
#include "support/network/ServerProcess.h"
#include "support/network/TableOverrides.h"

namespace bench {
namespace {

using namespace common;
using namespace serialisation;
using namespace std::chrono;

constexpr int32_t AtOnce = 24, Requests = 100, LateSignIns = 50, Spenders = 15;
constexpr double MostNewcomerMs = 5000, MostMiB = 500;

// A crowd member's requests, each framed alone, the wrong sign-in last.
std::vector<std::string> CostlyRequests() {
  std::vector<std::string> requests;
  for (int32_t i = 0; i + 1 < Requests; ++i) {
    switch (i % 3) {
      case 0:
        requests.push_back(Framed(GetScoreRanksReqMsg{ScoreRankType::ThisWeek, 0}));
        break;
      case 1:
        requests.push_back(Framed(SearchFriendsReqMsg{"Fighter"}));
        break;
      default:
        requests.push_back(Framed(EnterGameReqMsg{"Game1"}));
        break;
    }
  }
  requests.push_back(Framed(LoginReqMsg{.Account = "test-Returning", .Password = "not-the-password"}));
  return requests;
}

void EndedBacklogs(benchmark::State& state, Door door, int32_t addresses, seconds row) {
  for (auto _ : state) {
    std::vector<double> links;
    Honest honest;
    std::atomic<int64_t> ended = 0;
    double quietMiB = 0, peakMiB = 0, afterMiB = 0;
    try {
      support::ShippedTables tables;
      network::NetMessageManager::Instance().Start();
      auto overrides = support::BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 300})");
      for (const auto& [table, patch] : OpenRegistrations()) support::Patch(overrides, table, patch);
      support::ServerProcess server(overrides);
      Pin(server.ProcessId(), FirstCores(GivingWayServerCores));
      const cpu_set_t others = CoresBut(GivingWayServerCores);
      const int32_t tcpPort = network::GatewayUrl::Parse(server.Url("tcp")).Port;
      const std::string url = server.Url(door == Door::Wss ? "wss" : "tcp");
      const int32_t port = network::GatewayUrl::Parse(url).Port;
      const std::string target = door == Door::Wss ? network::WsUrl::Parse(url).Target : std::string("/");
      MakeReturning(server);
      support::FightFollower fighter(server, "Fighter");
      const std::vector<std::string> requests = CostlyRequests();
      std::this_thread::sleep_for(seconds(2));
      quietMiB = PeakMiB(server.ProcessId(), "VmRSS:");
      std::atomic<bool> done = false;
      const auto start = steady_clock::now();
      {
        std::vector<std::jthread> crowd;
        crowd.reserve(AtOnce);
        for (int32_t member = 0; member < AtOnce; ++member) {
          crowd.emplace_back([&, member] {
            sched_setaffinity(0, sizeof others, &others);
            for (int32_t round = 0; !done; ++round) {
              const auto spot = static_cast<uint32_t>((member + round * AtOnce) % addresses);
              // 127.0.0.1 alone, or 127.3.0.1 on.
              Caller caller(port, addresses == 1 ? 1U : 3U << 16 | (1 + spot / 250) << 8 | (1 + spot % 250), door,
                            target);
              for (const std::string& request : requests)
                if (!caller.Post(request)) break;
              // Reset as it closes, so that this side keeps no port waiting that the newcomers of its address need.
              const linger reset{.l_onoff = 1, .l_linger = 0};
              if (caller.Socket() >= 0) setsockopt(caller.Socket(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
              ++ended;
            }
          });
        }
        std::jthread newcomers([&] {
          sched_setaffinity(0, sizeof others, &others);
          honest = BesideACrowd(
              tcpPort, [](int32_t) { return 1U; }, Hosts(), std::nullopt, done);
        });
        std::jthread watching([&] {
          while (!done) {
            peakMiB = std::max(peakMiB, PeakMiB(server.ProcessId(), "VmRSS:"));
            std::this_thread::sleep_for(milliseconds(500));
          }
        });
        links = LinkTimes(fighter, start + CrowdTime(row), std::numeric_limits<size_t>::max(), milliseconds(50));
        done = true;
      }
      std::this_thread::sleep_for(seconds(30));
      afterMiB = PeakMiB(server.ProcessId(), "VmRSS:");
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    if (links.empty()) {
      state.SkipWithError("The fighter made no link.");
      break;
    }
    std::ranges::sort(links);
    state.SetIterationTime(0);
    state.counters["ended"] = static_cast<double>(ended);
    state.counters["quiet_mib"] = quietMiB;
    state.counters["peak_mib"] = peakMiB;
    state.counters["after_mib"] = afterMiB;
    state.counters["links"] = static_cast<double>(links.size());
    state.counters["p99_ms"] = links[links.size() * 99 / 100];
    ReportTries(state, "newcomers", honest.Newcomers);
    const double worstNewcomer = honest.Newcomers.Times.empty() ? 0 : honest.Newcomers.Worst();
    const bool met = links[links.size() * 99 / 100] < MostP99Ms && honest.Newcomers.Failed == 0 &&
                     worstNewcomer < MostNewcomerMs && afterMiB < 2 * quietMiB;
    Report(state, "peak_mib", peakMiB, MostMiB, true,
           Format("{0} ended; {1:F0} MiB quiet, {2:F0} 30 s after; {3} of {4} newcomers failed, the worst in {5:F0} "
                  "ms; the fighter's p99 {6:F1} ms{7}",
                  ended.load(), quietMiB, afterMiB, honest.Newcomers.Failed, honest.Newcomers.Times.size(),
                  worstNewcomer, links[links.size() * 99 / 100], met ? "" : "; missed a target"));
  }
}
BENCHMARK_CAPTURE(EndedBacklogs, TcpOneAddress, Door::Tcp, 1, seconds(120))->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(EndedBacklogs, TcpManyAddresses, Door::Tcp, 200, seconds(35))->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(EndedBacklogs, WssOneAddress, Door::Wss, 1, seconds(60))->Iterations(1)->UseManualTime();

// Each try: 15 connections from 127.0.0.1 spend the address's budget on entries, one of each in turn; the player's
// sign-in on his known device comes from there on a connection that ends at once, and he signs in again from `host`;
// a few seconds later his second connection is asked for a ping, which a put-out one no longer answers.
void LateSignIn(benchmark::State& state, uint32_t host) {
  for (auto _ : state) {
    int32_t putOut = 0, refused = 0;
    try {
      support::ShippedTables tables;
      network::NetMessageManager::Instance().Start();
      support::ServerProcess server(OpenRegistrations());
      const int32_t port = network::GatewayUrl::Parse(server.Url("tcp")).Port;
      const LoginReqMsg returning = MakeReturning(server);
      const std::string entries = Framed(EnterGameReqMsg{"Game1"}, 200), late = Framed(returning);
      for (int32_t attempt = 0; attempt < LateSignIns; ++attempt) {
        std::vector<std::unique_ptr<Caller>> spenders;
        spenders.reserve(Spenders);
        for (int32_t spender = 0; spender < Spenders; ++spender) {
          spenders.push_back(std::make_unique<Caller>(port, 1));
          spenders.back()->Post(entries);
        }
        std::this_thread::sleep_for(milliseconds(100));
        Caller(port, 1).Post(late);
        Caller again(port, host);
        const auto answer = again.AskPast<LoginRspMsg>(returning);
        if (!answer || answer->ErrorCode != 0) {
          ++refused;
          continue;
        }
        std::this_thread::sleep_for(milliseconds(2500));
        putOut += again.AskPast<PingRspMsg>(PingReqMsg{}) ? 0 : 1;
      }
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    state.SetIterationTime(0);
    state.counters["refused"] = refused;
    Report(state, "put_out", putOut, 0, true,
           Format("{0} of {1} reconnections put out, {2} refused", putOut, LateSignIns, refused));
  }
}
BENCHMARK_CAPTURE(LateSignIn, FromElsewhere, 2U)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(LateSignIn, FromTheSameAddress, 1U)->Iterations(1)->UseManualTime();

}  // namespace
}  // namespace bench
