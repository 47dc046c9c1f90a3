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
#include "HeadlessClient.h"
#include "Launch.h"
#include "Measures.h"
#include "Newcomers.h"
#include "common/core/Format.h"
#include "models/general/EC.h"
#include "network/service/GatewayUrl.h"
#include "network/service/NetMessageManager.h"
#include "network/transports/ws/WsUrl.h"
#include "serialisation/account/BindingMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "support/common/Folders.h"
#include "support/models/ShippedTables.h"
#include "support/network/FightFollower.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace bench {
namespace {

using namespace common;
using namespace serialisation;
using namespace std::chrono;

constexpr int32_t CrowdAddresses = 4'000;
constexpr auto Round = seconds(1);
// A returning player on a device new to his account, whose account is older than the crowd's: each sign-in within it.
constexpr double MostNewDeviceMs = 5000;
// Starts of the real client on a profile whose device the server knows, one after another while the crowd lasts.
constexpr int32_t ClientStarts = 3;

// What the crowd's connections do, each as fast as it is answered: register (five a connection), or sign in to its
// throw-away accounts in turn from the device that each knows, from a device new to it each time, or with a wrong
// password from a new device each time; or a quarter of the connections each of those.
enum class Habit { Registering, KnownDevices, NewDevices, WrongPasswords, Mixed };

// How many connections the crowd keeps at once, how many throw-away accounts it makes before, and how long it lasts
// (`CrowdTime`, for a shorter try).
struct CrowdShape {
  int32_t Connections = 48, ThrowAways = 0;
  seconds Time = seconds(120);
};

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
// As long as the client's own, 16 random bytes in hexadecimal.
std::string ThrowAwayDevice(int32_t member) { return Format("throw-away-device-{0}-0123456789ab", member); }
const String ReturningDevice = "5be0c3a1d2f94e87a6b1c0d9e8f7a6b5";

// The door that the crowd and the honest players come through: its port, and a WebSocket's path.
struct Gate {
  Door Through = Door::Tcp;
  int32_t Port = 0;
  std::string Target = "/";
};

const char* SchemeOf(Door door) { return door == Door::Wss ? "wss" : door == Door::Kcp ? "kcp" : "tcp"; }

// One of the crowd, as fast as it is answered, each connection from the next of its addresses. Returns how many were
// answered.
int64_t Spend(const Gate& gate, Habit habit, Spread spread, CrowdShape shape, int32_t member,
              const std::atomic<bool>& done) {
  if (habit == Habit::Mixed)
    habit = std::array{Habit::KnownDevices, Habit::NewDevices, Habit::Registering,
                       Habit::WrongPasswords}[static_cast<size_t>(member % 4)];
  int64_t answered = 0;
  for (int32_t connection = 0; !done; ++connection) {
    Caller caller(gate.Port, CrowdHost(spread, (member + connection * shape.Connections) % CrowdAddresses),
                  gate.Through, gate.Target);
    if (habit != Habit::Registering) {
      const int32_t account = (member + connection * shape.Connections) % std::max(shape.ThrowAways, 1);
      const std::string fresh = Format("crowd-device-{0}-{1}-0123456789abcdef", member, connection);
      const LoginReqMsg login{
          .Account = ThrowAway(account),
          .Password = habit == Habit::WrongPasswords ? Format("wrong-{0}", connection) : std::string("a-password"),
          .Device = habit == Habit::KnownDevices ? ThrowAwayDevice(account) : fresh};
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

// The throw-away accounts, each made from an address of its own and signed in once from its device, by a few makers
// at once. Returns how many were made.
int32_t MakeThrowAways(int32_t port, Spread spread, int32_t count) {
  constexpr int32_t Makers = 48;
  std::atomic<int32_t> made = 0;
  std::vector<std::jthread> making;
  making.reserve(Makers);
  for (int32_t maker = 0; maker < Makers; ++maker) {
    making.emplace_back([=, &made] {
      for (int32_t member = maker; member < count; member += Makers) {
        Caller caller(port, CrowdHost(spread, CrowdAddresses + member));
        caller.Ask<RegistRspMsg>(RegistReqMsg{.Account = ThrowAway(member), .Password = "a-password"});
        if (caller.Ask<LoginRspMsg>(LoginReqMsg{
                .Account = ThrowAway(member), .Password = "a-password", .Device = ThrowAwayDevice(member)}) == 0)
          ++made;
      }
    });
  }
  making.clear();
  return made;
}

double Milliseconds(steady_clock::time_point since) {
  return duration<double, std::milli>(steady_clock::now() - since).count();
}

double Median(const std::vector<double>& sorted) { return sorted.empty() ? 0 : sorted[sorted.size() / 2]; }
double Worst(const std::vector<double>& sorted) { return sorted.empty() ? 0 : sorted.back(); }

// Beside the crowd, the real client starts on a profile whose device the server knows, one start after another: the
// time of each to the lobby, and how many never got there.
struct ClientStartsMet {
  std::vector<double> Lobby;
  int32_t Failed = 0;
};

// The crowd comes through `door`, the honest players through `players`.
void CrowdedSignIns(benchmark::State& state, Habit habit, Spread spread, CrowdShape shape, bool withClient, Door door,
                    Door players) {
  for (auto _ : state) {
    std::vector<double> times, knownDevice, newDevice, newcomers;
    int32_t rounds = 0, failedNewcomers = 0, closedNewcomers = 0, failedKnown = 0, failedNewDevice = 0, made = 0;
    double floodPerSecond = 0, peak = 0, makingSeconds = 0;
    ClientStartsMet client;
    try {
      support::ShippedTables tables;
      const auto fights = support::BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 300})");
      // The real client goes straight to the lobby, as a returning player's does.
      support::ServerProcess server(withClient ? WithoutGuide(fights) : fights);
      const auto login = [&](const char* account, const std::string& device) {
        try {
          return support::ProtocolClient(server, SchemeOf(players))
              .Ask<LoginRspMsg>(LoginReqMsg{.Account = account, .Password = "a-password", .Device = device})
              .ErrorCode;
        } catch (const std::exception&) {
          return -1;
        }
      };
      for (const char* returning : {"returning", "travelling"}) {
        support::ProtocolClient(server).Ask<RegistRspMsg>(RegistReqMsg{.Account = returning, .Password = "a-password"});
        if (login(returning, ReturningDevice) != 0) throw std::runtime_error("A returning player could not sign in.");
      }
      // The players' accounts are older than the crowd's, which a stranger makes in minutes: two days older.
      server.Stop();
      server.ShiftClock(TimeSpan::FromDays(2));
      server.Start();
      support::TemporaryFolder profiles;
      if (withClient) {
        const Launch first = LaunchClient(server.DeploymentFile(), profiles.Path() / "profile");
        if (!first.Failure.empty()) throw std::runtime_error("The client's first start failed: " + first.Failure);
      }
      // The throw-away accounts are made over TCP whatever the door of the crowd.
      const int32_t port = network::GatewayUrl::Parse(server.Url("tcp")).Port;
      const std::string url = server.Url(SchemeOf(door));
      const Gate gate{door, network::GatewayUrl::Parse(url).Port,
                      door == Door::Wss ? network::WsUrl::Parse(url).Target : std::string("/")};
      const std::string playersUrl = server.Url(SchemeOf(players));
      const Gate playersGate{players, network::GatewayUrl::Parse(playersUrl).Port,
                             players == Door::Wss ? network::WsUrl::Parse(playersUrl).Target : std::string("/")};
      const auto making = steady_clock::now();
      if (shape.ThrowAways > 0) made = MakeThrowAways(port, spread, shape.ThrowAways);
      makingSeconds = duration<double>(steady_clock::now() - making).count();
      support::FightFollower fighter(server, "Fighter");
      const cpu_set_t cores = FirstCores(CrowdCores);
      Pin(server.ProcessId(), cores);
      std::atomic<bool> done = false;
      std::atomic<int64_t> answered = 0;
      const auto start = steady_clock::now();
      std::vector<std::jthread> crowd;
      crowd.reserve(static_cast<size_t>(shape.Connections));
      for (int32_t member = 0; member < shape.Connections; ++member) {
        crowd.emplace_back([&, member] {
          sched_setaffinity(0, sizeof cores, &cores);
          answered += Spend(gate, habit, spread, shape, member, done);
        });
      }
      // Each second a newcomer registers and signs in, a returning player signs in on his known device, and another on
      // a device new to his account.
      std::jthread players([&] {
        for (; !done; ++rounds) {
          const auto began = steady_clock::now();
          Caller newcomer(playersGate.Port, NewcomerHost(spread, rounds), playersGate.Through, playersGate.Target);
          const String name = Format("newcomer-{0}", rounds);
          const std::optional<int32_t> registered =
              newcomer.Ask<RegistRspMsg>(RegistReqMsg{.Account = name, .Password = "a-password"});
          const std::optional<int32_t> signedIn =
              registered == 0 ? newcomer.Ask<LoginRspMsg>(LoginReqMsg{.Account = name, .Password = "a-password"})
                              : registered;
          if (signedIn != 0) ++failedNewcomers;
          if (!signedIn) ++closedNewcomers;  // his connection closed, or his answer never came
          newcomers.push_back(Milliseconds(began));
          auto asked = steady_clock::now();
          if (login("returning", ReturningDevice) != 0) ++failedKnown;
          knownDevice.push_back(Milliseconds(asked));
          asked = steady_clock::now();
          if (login("travelling", Format("hotel-{0}-0123456789abcdef0123456789", rounds)) != 0) ++failedNewDevice;
          newDevice.push_back(Milliseconds(asked));
          std::this_thread::sleep_until(began + Round);
        }
      });
      std::jthread starting([&] {
        for (int32_t started = 0; withClient && started < ClientStarts && !done; ++started) {
          const Launch launch = LaunchClient(server.DeploymentFile(), profiles.Path() / "profile");
          if (launch.Failure.empty())
            client.Lobby.push_back(launch.Lobby);
          else
            ++client.Failed;
        }
      });
      times = LinkTimes(fighter, start + CrowdTime(shape.Time), std::numeric_limits<size_t>::max(), milliseconds(50));
      done = true;
      crowd.clear();
      players.join();
      starting.join();
      peak = PeakMiB(server.ProcessId());
      floodPerSecond = static_cast<double>(answered) / duration<double>(steady_clock::now() - start).count();
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    for (auto* sorted : {&knownDevice, &newDevice, &newcomers, &client.Lobby}) std::ranges::sort(*sorted);
    state.counters["flood_per_s"] = floodPerSecond;
    state.counters["rounds"] = rounds;
    state.counters["failed_newcomers"] = failedNewcomers;
    state.counters["closed_newcomers"] = closedNewcomers;
    state.counters["failed_known_device"] = failedKnown;
    state.counters["failed_new_device"] = failedNewDevice;
    state.counters["known_device_median_ms"] = Median(knownDevice);
    state.counters["worst_known_device_ms"] = Worst(knownDevice);
    state.counters["new_device_median_ms"] = Median(newDevice);
    state.counters["worst_new_device_ms"] = Worst(newDevice);
    state.counters["newcomer_median_ms"] = Median(newcomers);
    state.counters["worst_newcomer_ms"] = Worst(newcomers);
    if (shape.ThrowAways > 0) {
      state.counters["throw_aways"] = made;
      state.counters["making_s"] = makingSeconds;
    }
    if (withClient) {
      state.counters["client_starts"] = static_cast<double>(client.Lobby.size()) + client.Failed;
      state.counters["failed_client_starts"] = client.Failed;
      state.counters["worst_client_lobby_ms"] = Worst(client.Lobby);
    }
    const bool met = failedNewcomers + failedKnown + failedNewDevice + client.Failed == 0 && !knownDevice.empty() &&
                     knownDevice.back() < MostKnownDeviceMs && newDevice.back() < MostNewDeviceMs;
    ReportLinks(state, times, peak,
                Format("{0} newcomers, {1} known and {2} new devices failed of {3}{4}{5}", failedNewcomers, failedKnown,
                       failedNewDevice, rounds,
                       withClient ? Format(", {0} client starts of {1}", client.Failed,
                                           client.Lobby.size() + static_cast<size_t>(client.Failed))
                                  : std::string(),
                       met ? "" : "; honest sign-ins missed their target"));
  }
}

// Rows of `FloodedFight`, beside those of the other crowds. The known devices' crowds of 48 sign in to 48 accounts;
// the crowds of throw-away accounts keep 600 connections on 1,200 of them.
[[maybe_unused]] const bool registered = [] {
  constexpr CrowdShape Few{48, 48}, ThrowAways{600, 1'200, seconds(60)};
  for (const auto& [name, habit, spread, shape, withClient, door] :
       {std::tuple{"RegistrationsFromEveryGroup", Habit::Registering, Spread::EveryGroup, CrowdShape{}, false,
                   Door::Tcp},
        std::tuple{"RegistrationsInThePlayersGroup", Habit::Registering, Spread::PlayersGroup, CrowdShape{}, false,
                   Door::Tcp},
        std::tuple{"RegistrationsAtThePlayersAddress", Habit::Registering, Spread::PlayersAddress, CrowdShape{}, false,
                   Door::Tcp},
        std::tuple{"KnownDevicesFromEveryGroup", Habit::KnownDevices, Spread::EveryGroup, Few, false, Door::Tcp},
        std::tuple{"KnownDevicesInThePlayersGroup", Habit::KnownDevices, Spread::PlayersGroup, Few, false, Door::Tcp},
        std::tuple{"ThrowAwaysKnownDevices", Habit::KnownDevices, Spread::EveryGroup, ThrowAways, true, Door::Tcp},
        std::tuple{"ThrowAwaysWorstMix", Habit::Mixed, Spread::EveryGroup, ThrowAways, false, Door::Tcp},
        std::tuple{"ThrowAwaysWorstMixOverWss", Habit::Mixed, Spread::EveryGroup, ThrowAways, false, Door::Wss},
        std::tuple{"ThrowAwaysWorstMixOverKcp", Habit::Mixed, Spread::EveryGroup, ThrowAways, false, Door::Kcp},
        std::tuple{"ThrowAwaysWrongPasswords", Habit::WrongPasswords, Spread::EveryGroup, ThrowAways, false,
                   Door::Tcp}}) {
    benchmark::RegisterBenchmark(Format("FloodedFight/{0}", name).c_str(), CrowdedSignIns, habit, spread, shape,
                                 withClient, door, door)
        ->Iterations(1)
        ->UseManualTime();
  }
  // 150 connections at once over KCP, the honest players over TCP, whose connections the crowd's must not end.
  benchmark::RegisterBenchmark("FloodedFight/ThrowAwaysWorstMixOverKcpPlayersOverTcp", CrowdedSignIns, Habit::Mixed,
                               Spread::EveryGroup, CrowdShape{150, 1'200, seconds(60)}, false, Door::Kcp, Door::Tcp)
      ->Iterations(1)
      ->UseManualTime();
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

// A stranger who knows only an account's name guesses its password as fast as he is answered, each guess from an
// address and a device of its own. Beside him its owner signs in once a second for 12 s from his known phone and from a
// laptop new to the account, with his right password; then, on the laptop's connection, he resets his password with the
// number's code and signs in with the new one, and signs in again from the laptop every 3 s for 30 s, each time on a
// connection of its own, as the guesses go on.
void OwnerResetsWhileAStrangerGuesses(benchmark::State& state) {
  constexpr int32_t Guessers = 16;
  constexpr auto Before = seconds(12), After = seconds(30);
  const String phone = "86_13800000000", phoneDevice = "3c4d5e6f708192a3b4c5d6e7f8091a2b",
               laptop = "9a8b7c6d5e4f30211203f4e5d6c7b8a9";
  for (auto _ : state) {
    std::atomic<int64_t> checked = 0, refusedAtOnce = 0;
    int32_t knownIn = 0, knownTries = 0, laptopRefused = 0, laptopTries = 0, afterIn = 0, afterTries = 0;
    int32_t refusal = 0, afterRefusal = 0, resetCode = -1;
    std::vector<double> after;
    try {
      support::ShippedTables tables;
      // The reset's code comes sooner after the registration's than a number's minute allows.
      support::ServerProcess server(
          std::map<std::string, std::string>{{"Server/AccountTuning.json", R"({"SmsCodeInterval": 0})"}});
      network::NetMessageManager::Instance().Start();  // the catalogue that frames a message
      const int32_t port = network::GatewayUrl::Parse(server.Url("tcp")).Port;
      const auto login = [&](support::ProtocolClient& from, const String& password, const String& device) {
        return from.Ask<LoginRspMsg>(LoginReqMsg{.Account = phone, .Password = password, .Device = device}).ErrorCode;
      };
      {
        support::ProtocolClient owner(server);
        owner.Ask<SendSmsAuthCodeRspMsg>(SendSmsAuthCodeReqMsg{"86", "13800000000"});
        owner.Ask<RegistRspMsg>(
            RegistReqMsg{.Account = phone, .Password = "a-password", .AuthCode = server.LastSmsCode()});
        if (login(owner, "a-password", phoneDevice) != 0) throw std::runtime_error("The owner could not sign in.");
      }
      Pin(server.ProcessId(), FirstCores(CrowdCores));
      std::atomic<bool> done = false;
      std::atomic<int32_t> next = 0;
      std::vector<std::jthread> guessing;
      guessing.reserve(Guessers);
      for (int32_t guesser = 0; guesser < Guessers; ++guesser) {
        guessing.emplace_back([&] {
          while (!done) {
            const int32_t guess = next++;
            Caller caller(port, CrowdHost(Spread::EveryGroup, guess % CrowdAddresses));
            const auto answer =
                caller.Ask<LoginRspMsg>(LoginReqMsg{.Account = phone,
                                                    .Password = Format("guess-{0}", guess),
                                                    .Device = Format("guess-device-{0}-0123456789abcdef", guess)});
            if (answer == models::EC::AccountOrPasswordError)
              ++checked;
            else if (answer)
              ++refusedAtOnce;
          }
        });
      }
      const auto start = steady_clock::now();
      for (int32_t second = 0; steady_clock::now() < start + Before; ++second) {
        support::ProtocolClient fromPhone(server), fromLaptop(server);
        ++knownTries;
        if (login(fromPhone, "a-password", phoneDevice) == 0) ++knownIn;
        ++laptopTries;
        if (const int32_t code = login(fromLaptop, "a-password", laptop); code != 0) {
          ++laptopRefused;
          refusal = code;
        }
        std::this_thread::sleep_until(start + (second + 1) * seconds(1));
      }
      support::ProtocolClient resetting(server);
      login(resetting, "a-password", laptop);  // refused, as on the sign-in screen
      resetting.Ask<SendSmsAuthCodeRspMsg>(SendSmsAuthCodeReqMsg{"86", "13800000000"});
      resetCode = resetting
                      .Ask<ModifyPasswordRspMsg>(ModifyPasswordReqMsg{
                          .Account = phone, .NewPassword = "a-new-password", .AuthCode = server.LastSmsCode()})
                      .ErrorCode;
      const auto resetAt = steady_clock::now();
      for (int32_t round = 0; steady_clock::now() < resetAt + After; ++round) {
        const auto asked = steady_clock::now();
        support::ProtocolClient fresh(server);
        const int32_t code = login(round == 0 ? resetting : fresh, "a-new-password", laptop);
        after.push_back(Milliseconds(asked));
        ++afterTries;
        if (code == 0)
          ++afterIn;
        else
          afterRefusal = code;
        std::this_thread::sleep_until(resetAt + (round + 1) * seconds(3));
      }
      done = true;
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    std::ranges::sort(after);
    state.SetIterationTime(0);
    state.counters["guesses_checked"] = static_cast<double>(checked.load());
    state.counters["guesses_refused_at_once"] = static_cast<double>(refusedAtOnce.load());
    state.counters["known_device_in"] = knownIn;
    state.counters["new_device_refused"] = laptopRefused;
    state.counters["reset_code"] = resetCode;
    state.counters["after_reset_in"] = afterIn;
    state.counters["worst_after_reset_ms"] = Worst(after);
    Report(
        state, "after_reset_refused", afterTries - afterIn, 0, true,
        Format("known device {0} of {1} in; new device {2} of {3} refused ({4}); reset {5}; after it {6} of {7} in{8}",
               knownIn, knownTries, laptopRefused, laptopTries, refusal, resetCode, afterIn, afterTries,
               afterIn == afterTries ? std::string() : Format(", refused with {0}", afterRefusal)));
  }
}
BENCHMARK(OwnerResetsWhileAStrangerGuesses)
    ->Name("PasswordGuesses/OwnerResetsWhileAStrangerGuesses")
    ->Iterations(1)
    ->UseManualTime();

}  // namespace
}  // namespace bench
