// Crowds that fill what the server keeps of strangers: fresh connections from many addresses, each asking once, and
// crowds that never enter the game from inside 127.0.0.0/16, the players' own network. The server shares the crowd's
// cores, as a hostile process on the same machine would leave it, while honest players sign in from 127.0.0.1 and a
// fighter links at a player's pace.

#include <sys/resource.h>

#include <thread>

#include "Crowd.h"
#include "Measures.h"
#include "common/core/Format.h"
#include "network/service/GatewayUrl.h"
#include "serialisation/account/EnterGameMessages.h"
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

enum class Crowd {
  // 110,000 connections, each from the next of 16,000 addresses in 64 networks of /16, each asking once and closing,
  // from 48 threads as fast as they are answered: a registration of a new name, or a sign-in to an account that does
  // not exist. Then the two minutes go on without them, while what the crowd left is still kept.
  FreshRegistrations,
  FreshSignIns,
  // The crowds that never enter, 16 connections from each of some 1,200 addresses: pinging at once and then every 20 s,
  // coming back 5 s after a close or at once; or one ping, then silence, coming back at once.
  PingingWavesAtHome,
  PingingRushAtHome,
  OnePingRushAtHome,
};

constexpr auto CrowdTime = seconds(120);
constexpr int64_t FreshConnections = 110'000;
constexpr int32_t FreshAddresses = 16'000, FreshThreads = 48;
constexpr CrowdSize AtHome{1244, 16, 0};
constexpr rlim_t CrowdedServerFiles = 16'384;  // fewer than the crowd at home

// 250 addresses to a /16, from 127.2.0.1 on.
uint32_t FreshHost(int64_t address) { return static_cast<uint32_t>(2 + address / 250) << 16 | (1 + address % 250); }

// One of the fresh crowd, as fast as it is answered, until the crowd has made all its connections. Returns how many
// were answered.
int64_t AskOnce(Crowd crowd, int32_t port, std::atomic<int64_t>& next, const std::atomic<bool>& done) {
  int64_t answered = 0;
  for (int64_t i = next++; i < FreshConnections && !done; i = next++) {
    Caller caller(port, FreshHost(i % FreshAddresses));
    const String name = Format("crowd-{0}", i);
    const auto answer =
        crowd == Crowd::FreshRegistrations
            ? caller.Ask<RegistRspMsg>(RegistReqMsg{.Account = name, .Password = "a-password"})
            : caller.Ask<LoginRspMsg>(LoginReqMsg{.Account = name, .Password = "a-password", .Device = name});
    answered += answer.has_value() ? 1 : 0;
  }
  return answered;
}

int64_t Gather(Crowd crowd, int32_t port, const cpu_set_t& cores, const std::atomic<bool>& done) {
  if (crowd == Crowd::FreshRegistrations || crowd == Crowd::FreshSignIns) {
    std::atomic<int64_t> next = 0, answered = 0;
    std::vector<std::jthread> threads;
    threads.reserve(FreshThreads);
    for (int32_t thread = 0; thread < FreshThreads; ++thread) {
      threads.emplace_back([&] {
        sched_setaffinity(0, sizeof cores, &cores);
        answered += AskOnce(crowd, port, next, done);
      });
    }
    threads.clear();
    return answered;
  }
  sched_setaffinity(0, sizeof cores, &cores);
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  const CrowdSize size{std::min<int32_t>(AtHome.Addresses, static_cast<int32_t>((files.rlim_cur - 512) / 16)),
                       AtHome.PerAddress, AtHome.FirstNetwork};
  const CrowdHabit habit = crowd == Crowd::OnePingRushAtHome ? CrowdHabit::OnePing : CrowdHabit::PingingAtOnce;
  const seconds comeBack(crowd == Crowd::PingingWavesAtHome ? 5 : 0);
  return bench::RunCrowd(port, habit, size, Framed(PingReqMsg{1}), comeBack, done);
}

void CrowdedSignIns(benchmark::State& state, Crowd crowd) {
  for (auto _ : state) {
    std::vector<double> times;
    HonestRounds rounds;
    double crowdPerSecond = 0, crowdSeconds = 0, peak = 0;
    try {
      support::ShippedTables tables;
      rlimit files{};
      getrlimit(RLIMIT_NOFILE, &files);
      files.rlim_cur = files.rlim_max;  // for a crowd, as the server raises its own
      setrlimit(RLIMIT_NOFILE, &files);
      auto overrides = support::BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 300})");
      // The honest players all come from loopback's one address, which would spend its registrations within a minute.
      support::Patch(overrides, "Server/AccountTuning.json", R"({"HashesPerAddress": 100000})");
      support::ServerProcess server(overrides);
      const bool atHome = crowd != Crowd::FreshRegistrations && crowd != Crowd::FreshSignIns;
      const rlimit crowded{CrowdedServerFiles, CrowdedServerFiles};
      if (atHome && prlimit(server.ProcessId(), RLIMIT_NOFILE, &crowded, nullptr) != 0)
        throw std::runtime_error("The server's files cannot be bounded.");
      const LoginReqMsg returning{.Account = "returning", .Password = "a-password", .Device = "his-phone"};
      ProtocolClient(server).Ask<RegistRspMsg>(RegistReqMsg{.Account = returning.Account, .Password = "a-password"});
      if (ProtocolClient(server).Ask<LoginRspMsg>(returning).ErrorCode != 0)
        throw std::runtime_error("The returning player could not sign in.");
      support::FightFollower fighter(server, "Fighter");
      const cpu_set_t cores = FirstCores(CrowdCores);
      Pin(server.ProcessId(), cores);
      const int32_t port = network::GatewayUrl::Parse(server.Url("tcp")).Port;
      std::atomic<bool> done = false;
      std::atomic<int64_t> answered = 0;
      const auto start = steady_clock::now();
      std::jthread crowding([&] {
        answered = Gather(crowd, port, cores, done);
        crowdSeconds = duration<double>(steady_clock::now() - start).count();
      });
      // Every half second a newcomer registers, signs in and enters, and the returning player signs in on his phone.
      std::jthread signingIn([&] { rounds = SignInBesideACrowd(server, returning, done); });
      times = LinkTimes(fighter, start + CrowdTime, std::numeric_limits<size_t>::max(), milliseconds(50));
      done = true;
      crowding.join();
      signingIn.join();
      peak = PeakMiB(server.ProcessId());
      crowdPerSecond = static_cast<double>(answered) / crowdSeconds;
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    const bool passed = CountRounds(state, rounds);
    state.counters["crowd_per_s"] = crowdPerSecond;  // over the crowd's own time
    state.counters["crowd_s"] = crowdSeconds;
    ReportLinks(state, times, peak,
                Format("{0} newcomers and {1} returning players failed; {2}", rounds.FailedNewcomers,
                       rounds.FailedReturning, passed ? "all signed in" : "signing in fell short"));
  }
}

const bool Registered = [] {
  const std::pair<const char*, Crowd> rows[] = {{"FreshRegistrations", Crowd::FreshRegistrations},
                                                {"FreshSignIns", Crowd::FreshSignIns},
                                                {"PingingWavesAtHome", Crowd::PingingWavesAtHome},
                                                {"PingingRushAtHome", Crowd::PingingRushAtHome},
                                                {"OnePingRushAtHome", Crowd::OnePingRushAtHome}};
  for (const auto& [name, crowd] : rows)
    benchmark::RegisterBenchmark(Format("FloodedFight/{0}", name).c_str(), CrowdedSignIns, crowd)
        ->Iterations(1)
        ->UseManualTime();
  return true;
}();

}  // namespace
}  // namespace bench
