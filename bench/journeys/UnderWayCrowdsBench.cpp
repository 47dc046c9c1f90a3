// Crowds that hold the gateway's connections that have not entered the game, the server on two cores of its own: a
// thousand and more connections, each from an address of its own in one /16, that sign in again and again to their own
// throw-away accounts, so that nearly all have a sign-in under way; and guests that sign in and never enter, from two
// /16s or from inside the players' own 127.0.0.0/16. Beside them a newcomer registers and enters and a returning player
// signs in on his known device from 127.0.0.1, and the server's warnings that it refuses connections are counted.

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "Crowd.h"
#include "Measures.h"
#include "common/core/Format.h"
#include "models/player/Player.h"
#include "network/service/GatewayUrl.h"
#include "serialisation/account/SignInMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace bench {
namespace {

using namespace common;
using namespace serialisation;
using namespace std::chrono;

constexpr int32_t Crowd = 1'100, ServerCores = 2, MakingThreads = 48;

// 60 s, or as many seconds as TWINPATH_CROWD_SECONDS says, for a shorter try.
seconds CrowdTime() {
  const char* asked = std::getenv("TWINPATH_CROWD_SECONDS");
  return seconds(asked ? std::max(1, std::atoi(asked)) : 60);
}
constexpr double MostKnownDeviceMs = 1000;
constexpr int32_t MostWarningsIn10s = 1;

// Whence the crowd comes: each member from an address of its own in 127.9.0.0/16; from 127.60.0.0/16 and
// 127.61.0.0/16 by turns; or from inside the players' 127.0.0.0/16, from 127.0.100.1 on, never 127.0.0.1.
enum class Spread { OneGroup, TwoGroups, PlayersGroup };

uint32_t CrowdHost(Spread spread, int32_t member) {
  const auto low = static_cast<uint32_t>((100 + member / 250) << 8 | (1 + member % 250));
  if (spread == Spread::OneGroup) return 9U << 16 | low;
  if (spread == Spread::TwoGroups) return static_cast<uint32_t>(60 + member % 2) << 16 | low;
  return low;
}

std::string ThrowAway(int32_t member) { return Format("under-way-{0}", member); }
LoginReqMsg SignIn(int32_t member) {
  return {
      .Account = ThrowAway(member), .Password = "a-password", .Device = Format("its-device-{0}-0123456789", member)};
}

// Every member's account, made from its own address and signed in once, so that its device is known.
void MakeThrowAways(int32_t port, Spread spread) {
  std::vector<std::jthread> making;
  making.reserve(MakingThreads);
  for (int32_t thread = 0; thread < MakingThreads; ++thread) {
    making.emplace_back([=] {
      for (int32_t member = thread; member < Crowd; member += MakingThreads) {
        Caller caller(port, CrowdHost(spread, member));
        caller.Ask<RegistRspMsg>(RegistReqMsg{.Account = ThrowAway(member), .Password = "a-password"});
        caller.Ask<LoginRspMsg>(SignIn(member));
      }
    });
  }
}

// The most of the server's warnings that it refuses connections within any 10 s, by counting them each second.
class Warnings {
 public:
  explicit Warnings(const support::ServerProcess& server) : m_server(server) {}
  void Count() {
    const std::string log = m_server.Log();
    int32_t count = 0;
    for (size_t at = log.find(Said); at != std::string::npos; at = log.find(Said, at + 1)) ++count;
    m_counts.push_back(count);
  }
  int32_t MostIn10s() const {
    int32_t most = 0;
    for (size_t second = 0; second < m_counts.size(); ++second)
      most = std::max(most, m_counts[second] - (second >= 10 ? m_counts[second - 10] : 0));
    return most;
  }
  int32_t All() const { return m_counts.empty() ? 0 : m_counts.back(); }

 private:
  static constexpr std::string_view Said = "Refusing connections";
  const support::ServerProcess& m_server;
  std::vector<int32_t> m_counts;
};

// Signing in again and again on one connection, or signing in once and then holding it without a word; a connection
// that the server closes is opened again at once.
void HoldTheGateway(benchmark::State& state, Spread spread, bool again) {
  for (auto _ : state) {
    HonestRounds rounds;
    std::atomic<int64_t> signIns = 0, opened = 0;
    int32_t mostWarnings = 0, warnings = 0;
    try {
      support::ShippedTables tables;
      support::ServerProcess server;
      const int32_t port = network::GatewayUrl::Parse(server.Url("tcp")).Port;
      // A player who has played before, and whose account knows his device: an id as long as the client's, 16 random
      // bytes in hexadecimal, as the server checks only such a device without the slow hash.
      const LoginReqMsg returning{
          .Account = "test-Returning", .Password = "secret-Returning", .Device = "9d4f2a7c1e8b3065f1a2b3c4d5e6f708"};
      support::ProtocolClient(server).EnterAs("Returning");
      if (support::ProtocolClient(server).Ask<LoginRspMsg>(returning).ErrorCode != 0)
        throw std::runtime_error("The returning player could not sign in.");
      MakeThrowAways(port, spread);
      Pin(server.ProcessId(), FirstCores(ServerCores));
      const cpu_set_t others = CoresBut(ServerCores);
      std::atomic<bool> done = false;
      Warnings told(server);
      {
        std::vector<std::jthread> crowd;
        crowd.reserve(Crowd);
        for (int32_t member = 0; member < Crowd; ++member) {
          crowd.emplace_back([&, member] {
            sched_setaffinity(0, sizeof others, &others);
            while (!done) {
              Caller caller(port, CrowdHost(spread, member));
              ++opened;
              if (!caller.Ask<LoginRspMsg>(SignIn(member))) continue;
              ++signIns;
              if (!again) caller.Hold(done);
              while (again && !done && caller.Ask<LoginRspMsg>(SignIn(member))) ++signIns;
            }
          });
        }
        std::jthread players([&] { rounds = SignInBesideACrowd(server, returning, done); });
        for (auto until = steady_clock::now() + CrowdTime(); steady_clock::now() < until;) {
          std::this_thread::sleep_for(seconds(1));
          told.Count();
        }
        done = true;
      }
      mostWarnings = told.MostIn10s();
      warnings = told.All();
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    std::ranges::sort(rounds.KnownDevice);
    std::ranges::sort(rounds.Newcomers);
    const double worstKnown = rounds.KnownDevice.empty() ? 0 : rounds.KnownDevice.back();
    state.SetIterationTime(0);
    state.counters["sign_ins"] = static_cast<double>(signIns);
    state.counters["opened"] = static_cast<double>(opened);
    state.counters["rounds"] = static_cast<double>(rounds.KnownDevice.size());
    state.counters["failed_newcomers"] = rounds.FailedNewcomers;
    state.counters["failed_known_device"] = rounds.FailedReturning;
    state.counters["closed_newcomers"] = rounds.ClosedNewcomers;
    state.counters["closed_known_device"] = rounds.ClosedReturning;
    state.counters["known_device_median_ms"] =
        rounds.KnownDevice.empty() ? 0 : rounds.KnownDevice[rounds.KnownDevice.size() / 2];
    state.counters["worst_known_device_ms"] = worstKnown;
    state.counters["worst_newcomer_ms"] = rounds.Newcomers.empty() ? 0 : rounds.Newcomers.back();
    state.counters["warnings"] = warnings;
    state.counters["most_warnings_in_10s"] = mostWarnings;
    const bool met = rounds.FailedNewcomers == 0 && rounds.FailedReturning == 0 && worstKnown < MostKnownDeviceMs &&
                     mostWarnings <= MostWarningsIn10s;
    Report(state, again ? "failed_known_device" : "failed_newcomers",
           again ? rounds.FailedReturning : rounds.FailedNewcomers, 0, true,
           Format("{0} newcomers and {1} returning failed of {2}, the worst known device {3} ms, {4} refusal warnings "
                  "(at most {5} in 10 s){6}",
                  rounds.FailedNewcomers, rounds.FailedReturning, rounds.KnownDevice.size(), worstKnown, warnings,
                  mostWarnings, met ? "" : "; missed its target"));
  }
}

[[maybe_unused]] const bool registered = [] {
  for (const auto& [name, spread, again] :
       {std::tuple{"SignInsUnderWayFromOneGroup", Spread::OneGroup, true},
        std::tuple{"SignedInGuestsFromTwoGroups", Spread::TwoGroups, false},
        std::tuple{"SignedInGuestsInThePlayersGroup", Spread::PlayersGroup, false}}) {
    benchmark::RegisterBenchmark(Format("HeldGateway/{0}", name).c_str(), HoldTheGateway, spread, again)
        ->Iterations(1)
        ->UseManualTime();
  }
  return true;
}();

}  // namespace
}  // namespace bench
