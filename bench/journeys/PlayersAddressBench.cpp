// Crowds at 127.0.0.1 itself, the address that every local player comes from and that any process on the machine may
// take as well: fifty players who sign in there at once, as after a restart, and a stranger who holds connections there
// of every kind beside honest sign-ins from it, with the server squeezed onto the stranger's cores.

#include <sys/resource.h>

#include <algorithm>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

#include "Crowd.h"
#include "Measures.h"
#include "common/core/Format.h"
#include "network/service/GatewayUrl.h"
#include "network/service/NetMessageManager.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/FightFollower.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"
#include "support/network/TableOverrides.h"

namespace bench {
namespace {

using namespace common;
using namespace serialisation;
using namespace std::chrono;
using support::ProtocolClient;

constexpr uint32_t PlayersHost = 1;  // 127.0.0.1

// An address of his own in the players' /16, where each account is made, away from 127.0.0.1.
uint32_t OwnHost(int32_t player) { return static_cast<uint32_t>((1 + player / 250 % 99) << 8 | (1 + player % 250)); }

double Milliseconds(steady_clock::time_point since) {
  return duration<double, std::milli>(steady_clock::now() - since).count();
}

// Fifty players, whose accounts know their devices, open their connections from 127.0.0.1 at once and then sign in at
// once, each holding his connection until all have been answered. None may be refused.
void FiftyAtTheirAddress(benchmark::State& state) {
  constexpr int32_t Players = 50;
  for (auto _ : state) {
    std::atomic<int32_t> refused = 0;
    double allMs = 0;
    try {
      support::ShippedTables tables;
      support::ServerProcess server;
      network::NetMessageManager::Instance().Start();  // the catalogue that frames a message
      const int32_t port = network::GatewayUrl::Parse(server.Url("tcp")).Port;
      const auto name = [](int32_t player) { return String(Format("player-{0}", player)); };
      const auto device = [](int32_t player) { return String(Format("phone-{0}-0123456789abcdef", player)); };
      for (int32_t player = 0; player < Players; ++player) {
        Caller caller(port, OwnHost(player));
        if (caller.Ask<RegistRspMsg>(RegistReqMsg{.Account = name(player), .Password = "a-password"}) != 0 ||
            caller.Ask<LoginRspMsg>(
                LoginReqMsg{.Account = name(player), .Password = "a-password", .Device = device(player)}) != 0)
          throw std::runtime_error("A player's account could not be made.");
      }
      std::latch open(Players), answered(Players);
      const auto start = steady_clock::now();
      {
        std::vector<std::jthread> players;
        players.reserve(Players);
        for (int32_t player = 0; player < Players; ++player) {
          players.emplace_back([&, player] {
            Caller caller(port, PlayersHost);
            open.arrive_and_wait();
            if (caller.Ask<LoginRspMsg>(
                    LoginReqMsg{.Account = name(player), .Password = "a-password", .Device = device(player)}) != 0)
              ++refused;
            answered.arrive_and_wait();
          });
        }
      }
      allMs = Milliseconds(start);
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    state.SetIterationTime(0);
    state.counters["all_ms"] = allMs;
    Report(state, "refused", refused.load(), 0, true,
           Format("{0} of {1} sign-ins from 127.0.0.1 at once refused", refused.load(), Players));
  }
}
BENCHMARK(FiftyAtTheirAddress)->Name("SignInsAtOnce/FiftyAtTheirAddress")->Iterations(1)->UseManualTime();

// A stranger at 127.0.0.1 holds 30 throw-away accounts in the game, and crowds of connections that never enter, each
// opened again as soon as it is closed: `perCrowd` silent ones, as many that ping at once and every 20 s, and 16 that
// close as soon as they are open. Beside them, every half second a newcomer registers, signs in and enters from
// 127.0.0.1, and a returning player signs in there on his known device, while a fighter plays from there too.
void StrangerAtTheirAddress(benchmark::State& state, int32_t perCrowd) {
  constexpr int32_t ThrowAways = 30;
  constexpr auto CrowdTime = seconds(60);
  for (auto _ : state) {
    std::vector<double> times;
    HonestRounds rounds;
    int32_t throwAwaysIn = 0;
    double crowdPerSecond = 0, peak = 0;
    try {
      support::ShippedTables tables;
      rlimit files{};
      getrlimit(RLIMIT_NOFILE, &files);
      files.rlim_cur = files.rlim_max;  // for a crowd, as the server raises its own
      setrlimit(RLIMIT_NOFILE, &files);
      auto overrides = support::BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 300})");
      // The honest newcomers all come from loopback's one address, which would spend its registrations within a minute.
      support::Patch(overrides, "Server/AccountTuning.json", R"({"HashesPerAddress": 100000})");
      support::ServerProcess server(overrides);
      const int32_t port = network::GatewayUrl::Parse(server.Url("tcp")).Port;
      const LoginReqMsg returning{.Account = "returning", .Password = "a-password", .Device = "his-phone"};
      ProtocolClient(server).Ask<RegistRspMsg>(RegistReqMsg{.Account = returning.Account, .Password = "a-password"});
      if (ProtocolClient(server).Ask<LoginRspMsg>(returning).ErrorCode != 0)
        throw std::runtime_error("The returning player could not sign in.");
      support::FightFollower fighter(server, "Fighter");
      std::vector<std::unique_ptr<ProtocolClient>> throwAways;
      for (int32_t i = 0; i < ThrowAways; ++i) {
        try {
          auto stranger = std::make_unique<ProtocolClient>(server);
          if (stranger->EnterAs(Format("Stranger{0}", i))) throwAways.push_back(std::move(stranger));
        } catch (const std::exception&) {
        }
      }
      throwAwaysIn = static_cast<int32_t>(throwAways.size());
      const cpu_set_t cores = FirstCores(CrowdCores);
      Pin(server.ProcessId(), cores);
      std::atomic<bool> done = false;
      std::atomic<int64_t> opened = 0;
      const auto start = steady_clock::now();
      std::vector<std::jthread> crowds;
      for (const CrowdHabit habit : {CrowdHabit::Silent, CrowdHabit::PingingAtOnce, CrowdHabit::Closing}) {
        crowds.emplace_back([&, habit] {
          sched_setaffinity(0, sizeof cores, &cores);
          const int32_t count = habit == CrowdHabit::Closing ? 16 : perCrowd;
          opened += RunCrowd(port, habit, {1, count, 0, true}, Framed(PingReqMsg{1}), milliseconds(0), done);
        });
      }
      std::jthread signingIn([&] { rounds = SignInBesideACrowd(server, returning, done); });
      times = LinkTimes(fighter, start + CrowdTime, std::numeric_limits<size_t>::max(), milliseconds(50));
      done = true;
      crowds.clear();
      signingIn.join();
      peak = PeakMiB(server.ProcessId());
      crowdPerSecond = static_cast<double>(opened) / duration<double>(steady_clock::now() - start).count();
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    const bool passed = CountRounds(state, rounds);
    state.counters["crowd_per_s"] = crowdPerSecond;
    state.counters["throw_aways_in"] = throwAwaysIn;
    ReportLinks(
        state, times, peak,
        Format("{0} newcomers and {1} returning players failed of {2}; {3}", rounds.FailedNewcomers,
               rounds.FailedReturning, rounds.KnownDevice.size(), passed ? "all signed in" : "signing in fell short"));
  }
}
// Connections enough to fill the addresses' bounds, and to fill the bound of all that have not entered.
const bool Registered = [] {
  for (const auto& [name, perCrowd] :
       {std::pair{"StrangerAtTheirAddress", 16}, std::pair{"StrangerRushAtTheirAddress", 2000}})
    benchmark::RegisterBenchmark(Format("FloodedFight/{0}", name).c_str(), StrangerAtTheirAddress, perCrowd)
        ->Iterations(1)
        ->UseManualTime();
  return true;
}();

}  // namespace
}  // namespace bench
