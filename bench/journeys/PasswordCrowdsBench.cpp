// Crowds that spend the server's password hashes, with the server squeezed onto the crowd's own cores as a hostile
// process on the same machine would leave it: registrations of fresh accounts, or sign-ins of throw-away accounts from
// their own known devices, from every /16 of loopback, from inside the players' own 127.0.0.0/16, or from 127.0.0.1
// itself. Beside them honest players sign in, newcomers and returning players alike, and a fighter links at a player's
// pace.

#include <sys/socket.h>

#include <algorithm>
#include <memory>
#include <thread>

#include "Crowd.h"
#include "Measures.h"
#include "common/core/Format.h"
#include "network/service/GatewayUrl.h"
#include "network/service/NetMessageManager.h"
#include "serialisation/account/BindingMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/FightFollower.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace bench {
namespace {

using namespace common;
using namespace serialisation;
using namespace std::chrono;

constexpr int32_t CrowdThreads = 48, CrowdCores = 4, CrowdAddresses = 4'000;
constexpr auto CrowdTime = seconds(120);
constexpr auto Round = seconds(1);
constexpr double MostP99Ms = 100, MostKnownDeviceMs = 1000;

enum class Habit { Registering, KnownDevices };

// Whence the crowd comes: every /16 of loopback in turn, or the players' own 127.0.0.0/16, from x.x.100.1 on in each,
// so that the newcomers' addresses are their own, and never 127.0.0.1; or 127.0.0.1 itself, the address of every local
// player, where the newcomers come from too.
enum class Spread { EveryGroup, PlayersGroup, PlayersAddress };

uint32_t CrowdHost(Spread spread, int32_t address) {
  if (spread == Spread::PlayersAddress) return 1;
  if (spread == Spread::PlayersGroup)
    return static_cast<uint32_t>((100 + address / 250 % 150) << 8 | (1 + address % 250));
  return static_cast<uint32_t>((address % 256) << 16 | (100 + address / 256 % 150) << 8 | (1 + address / 38'400 % 250));
}

// A newcomer's address of his own in the players' /16.
uint32_t NewcomerHost(int32_t round) { return static_cast<uint32_t>((1 + round / 250 % 99) << 8 | (1 + round % 250)); }

uint32_t NewcomerHost(Spread spread, int32_t round) {
  return spread == Spread::PlayersAddress ? 1 : NewcomerHost(round);
}

std::string ThrowAway(int32_t member) { return Format("throw-away-{0}", member); }
std::string ThrowAwayDevice(int32_t member) { return Format("throw-away-device-{0}-0123456789ab", member); }

// One of the crowd, as fast as it is answered: five registrations a connection, or one sign-in, each connection from
// the next of its addresses. Returns how many were answered.
int64_t Spend(int32_t port, Habit habit, Spread spread, int32_t member, const std::atomic<bool>& done) {
  int64_t answered = 0;
  for (int32_t connection = 0; !done; ++connection) {
    Caller caller(port, CrowdHost(spread, (member + connection * CrowdThreads) % CrowdAddresses));
    if (habit == Habit::KnownDevices) {
      const LoginReqMsg login{
          .Account = ThrowAway(member), .Password = "a-password", .Device = ThrowAwayDevice(member)};
      if (caller.Ask<LoginRspMsg>(login)) ++answered;
      continue;
    }
    for (int32_t round = 0; round < 5 && !done; ++round, ++answered) {
      const auto name = Format("crowd-{0}-{1}-{2}", member, connection, round);
      if (!caller.Ask<RegistRspMsg>(RegistReqMsg{.Account = name, .Password = "a-password"})) break;
    }
  }
  return answered;
}

// The throw-away accounts, each made from an address of its own and signed in once from its device.
void MakeThrowAways(int32_t port, Spread spread) {
  std::vector<std::jthread> making;
  making.reserve(CrowdThreads);
  for (int32_t member = 0; member < CrowdThreads; ++member) {
    making.emplace_back([=] {
      Caller caller(port, CrowdHost(spread, CrowdAddresses + member));
      caller.Ask<RegistRspMsg>(RegistReqMsg{.Account = ThrowAway(member), .Password = "a-password"});
      caller.Ask<LoginRspMsg>(
          LoginReqMsg{.Account = ThrowAway(member), .Password = "a-password", .Device = ThrowAwayDevice(member)});
    });
  }
}

double Milliseconds(steady_clock::time_point since) {
  return duration<double, std::milli>(steady_clock::now() - since).count();
}

void CrowdedSignIns(benchmark::State& state, Habit habit, Spread spread) {
  for (auto _ : state) {
    std::vector<double> times, knownDevice, newcomers;
    int32_t rounds = 0, failedNewcomers = 0, failedKnown = 0, failedNewDevice = 0;
    double floodPerSecond = 0, peak = 0;
    try {
      support::ShippedTables tables;
      support::ServerProcess server(support::BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 300})"));
      const int32_t port = network::GatewayUrl::Parse(server.Url("tcp")).Port;
      const auto login = [&](const char* account, const std::string& device) {
        try {
          return support::ProtocolClient(server)
              .Ask<LoginRspMsg>(LoginReqMsg{.Account = account, .Password = "a-password", .Device = device})
              .ErrorCode;
        } catch (const std::exception&) {
          return -1;
        }
      };
      for (const char* returning : {"returning", "travelling"}) {
        support::ProtocolClient(server).Ask<RegistRspMsg>(RegistReqMsg{.Account = returning, .Password = "a-password"});
        if (login(returning, "his-phone") != 0) throw std::runtime_error("A returning player could not sign in.");
      }
      if (habit == Habit::KnownDevices) MakeThrowAways(port, spread);
      support::FightFollower fighter(server, "Fighter");
      const cpu_set_t cores = FirstCores(CrowdCores);
      Pin(server.ProcessId(), cores);
      std::atomic<bool> done = false;
      std::atomic<int64_t> answered = 0;
      const auto start = steady_clock::now();
      std::vector<std::jthread> crowd;
      crowd.reserve(CrowdThreads);
      for (int32_t member = 0; member < CrowdThreads; ++member) {
        crowd.emplace_back([&, member] {
          sched_setaffinity(0, sizeof cores, &cores);
          answered += Spend(port, habit, spread, member, done);
        });
      }
      // Each second a newcomer registers and signs in, a returning player signs in on his known device, and another on
      // a device new to his account.
      std::jthread players([&] {
        for (; !done; ++rounds) {
          const auto began = steady_clock::now();
          Caller newcomer(port, NewcomerHost(spread, rounds));
          const String name = Format("newcomer-{0}", rounds);
          if (newcomer.Ask<RegistRspMsg>(RegistReqMsg{.Account = name, .Password = "a-password"}) != 0 ||
              newcomer.Ask<LoginRspMsg>(LoginReqMsg{.Account = name, .Password = "a-password"}) != 0)
            ++failedNewcomers;
          newcomers.push_back(Milliseconds(began));
          const auto asked = steady_clock::now();
          if (login("returning", "his-phone") != 0) ++failedKnown;
          knownDevice.push_back(Milliseconds(asked));
          if (login("travelling", Format("hotel-{0}", rounds)) != 0) ++failedNewDevice;
          std::this_thread::sleep_until(began + Round);
        }
      });
      times = LinkTimes(fighter, start + CrowdTime, std::numeric_limits<size_t>::max(), milliseconds(50));
      done = true;
      crowd.clear();
      players.join();
      peak = PeakMiB(server.ProcessId());
      floodPerSecond = static_cast<double>(answered) / duration<double>(steady_clock::now() - start).count();
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    std::ranges::sort(times);
    std::ranges::sort(knownDevice);
    std::ranges::sort(newcomers);
    state.SetIterationTime(0);
    state.counters["links"] = static_cast<double>(times.size());
    state.counters["flood_per_s"] = floodPerSecond;
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
    state.counters["rounds"] = rounds;
    state.counters["failed_newcomers"] = failedNewcomers;
    state.counters["failed_known_device"] = failedKnown;
    state.counters["failed_new_device"] = failedNewDevice;
    state.counters["known_device_median_ms"] = knownDevice.empty() ? 0 : knownDevice[knownDevice.size() / 2];
    state.counters["worst_known_device_ms"] = knownDevice.empty() ? 0 : knownDevice.back();
    state.counters["newcomer_median_ms"] = newcomers.empty() ? 0 : newcomers[newcomers.size() / 2];
    state.counters["worst_newcomer_ms"] = newcomers.empty() ? 0 : newcomers.back();
    state.counters["peak_mib"] = peak;
    const bool met = failedNewcomers + failedKnown + failedNewDevice == 0 && !knownDevice.empty() &&
                     knownDevice.back() < MostKnownDeviceMs;
    Report(state, "p99_ms", times[times.size() * 99 / 100], MostP99Ms, true,
           Format("{0} newcomers, {1} known and {2} new devices failed of {3}{4}", failedNewcomers, failedKnown,
                  failedNewDevice, rounds, met ? "" : "; honest sign-ins missed their target"));
  }
}

// Rows of `FloodedFight`, beside those of the other crowds.
[[maybe_unused]] const bool registered = [] {
  for (const auto& [name, habit, spread] :
       {std::tuple{"RegistrationsFromEveryGroup", Habit::Registering, Spread::EveryGroup},
        std::tuple{"RegistrationsInThePlayersGroup", Habit::Registering, Spread::PlayersGroup},
        std::tuple{"RegistrationsAtThePlayersAddress", Habit::Registering, Spread::PlayersAddress},
        std::tuple{"KnownDevicesFromEveryGroup", Habit::KnownDevices, Spread::EveryGroup},
        std::tuple{"KnownDevicesInThePlayersGroup", Habit::KnownDevices, Spread::PlayersGroup}}) {
    benchmark::RegisterBenchmark(Format("FloodedFight/{0}", name).c_str(), CrowdedSignIns, habit, spread)
        ->Iterations(1)
        ->UseManualTime();
  }
  return true;
}();

// Fifty players of the players' /16 come at once, each from an address of his own: each registers and signs in, and
// then, as after a restart, all sign in again at once on the devices that their accounts now know. None may be refused.
void FiftyAtOnce(benchmark::State& state) {
  constexpr int32_t Players = 50;
  for (auto _ : state) {
    std::atomic<int32_t> refusedRegistrations = 0, refusedSignIns = 0;
    double slowestMs = 0;
    try {
      support::ShippedTables tables;
      support::ServerProcess server;
      network::NetMessageManager::Instance().Start();  // the catalogue that frames a message
      const int32_t port = network::GatewayUrl::Parse(server.Url("tcp")).Port;
      const auto start = steady_clock::now();
      for (const bool returning : {false, true}) {
        std::vector<std::jthread> players;
        players.reserve(Players);
        for (int32_t player = 0; player < Players; ++player) {
          players.emplace_back([&, player] {
            const String name = Format("player-{0}", player), device = Format("phone-{0}-0123456789abcdef", player);
            Caller caller(port, NewcomerHost(player));
            if (!returning && caller.Ask<RegistRspMsg>(RegistReqMsg{.Account = name, .Password = "a-password"}) != 0)
              ++refusedRegistrations;
            else if (caller.Ask<LoginRspMsg>(
                         LoginReqMsg{.Account = name, .Password = "a-password", .Device = device}) != 0)
              ++refusedSignIns;
          });
        }
      }
      slowestMs = Milliseconds(start);
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    state.SetIterationTime(0);
    state.counters["refused_registrations"] = refusedRegistrations.load();
    state.counters["all_ms"] = slowestMs;
    Report(state, "refused", refusedSignIns.load() + refusedRegistrations.load(), 0, true,
           Format("{0} registrations and {1} sign-ins refused, of {2} players twice", refusedRegistrations.load(),
                  refusedSignIns.load(), Players));
  }
}
BENCHMARK(FiftyAtOnce)->Name("SignInsAtOnce/FiftyOfOneGroup")->Iterations(1)->UseManualTime();

// Twelve players reset their passwords at once, round after round, while the fighter links; a reset's new password was
// once hashed on the game's thread.
void ResetsBesideAFight(benchmark::State& state) {
  constexpr int32_t Resetters = 12;
  for (auto _ : state) {
    std::vector<double> times;
    std::atomic<int32_t> resets = 0, failed = 0;
    try {
      support::ShippedTables tables;
      auto overrides = support::BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 300})");
      overrides["Server/AccountTuning.json"] = R"({"SmsCodeInterval": 0, "SmsCodesPerHour": 1000000})";
      support::ServerProcess server(overrides);
      std::vector<std::unique_ptr<support::ProtocolClient>> clients;
      const auto numberOf = [](int32_t player) { return Format("138000000{0:D2}", player); };
      const auto code = [&](int32_t player) {
        clients[player]->Ask<SendSmsAuthCodeRspMsg>(SendSmsAuthCodeReqMsg{"86", numberOf(player)});
        return server.LastSmsCode();
      };
      for (int32_t player = 0; player < Resetters; ++player) {
        clients.push_back(std::make_unique<support::ProtocolClient>(server));
        const String name = "86_" + numberOf(player);
        if (clients.back()
                ->Ask<RegistRspMsg>(RegistReqMsg{.Account = name, .Password = "a-password", .AuthCode = code(player)})
                .ErrorCode != 0)
          throw std::runtime_error("A phone's account could not be made.");
      }
      support::FightFollower fighter(server, "Fighter");
      std::atomic<bool> done = false;
      std::jthread resetting([&] {
        while (!done) {
          std::vector<String> codes;
          codes.reserve(Resetters);
          for (int32_t player = 0; player < Resetters; ++player) codes.push_back(code(player));
          std::vector<std::jthread> atOnce;
          atOnce.reserve(Resetters);
          for (int32_t player = 0; player < Resetters; ++player) {
            atOnce.emplace_back([&, player] {
              const ModifyPasswordReqMsg reset{
                  .Account = "86_" + numberOf(player), .NewPassword = "a-password", .AuthCode = codes[player]};
              if (clients[player]->Ask<ModifyPasswordRspMsg>(reset).ErrorCode != 0) ++failed;
              ++resets;
            });
          }
        }
      });
      times = LinkTimes(fighter);
      done = true;
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    std::ranges::sort(times);
    state.SetIterationTime(0);
    state.counters["links"] = static_cast<double>(times.size());
    state.counters["resets"] = resets.load();
    state.counters["failed_resets"] = failed.load();
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
    Report(state, "p99_ms", times[times.size() * 99 / 100], MostP99Ms);
  }
}
BENCHMARK(ResetsBesideAFight)->Name("FloodedFight/Resets")->Iterations(1)->UseManualTime();

}  // namespace
}  // namespace bench
