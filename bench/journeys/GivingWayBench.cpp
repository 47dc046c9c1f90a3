// Crowds that the gateway must let go before an honest newcomer, the server on two cores of its own and the crowd on
// the others: connections inside the players' own 127.0.0.0/16 that ping once and then say nothing, coming back at
// once or 5 s after each close; connections with no account in every /16 of loopback but 127.255.0.0/16, each opened
// again the moment the server lets it go, alone or beside holders of signed-in connections and registrants. Beside them
// newcomers register, sign in and enter, each on a connection of his own. The crowds in the game are in
// `InTheGameCrowdsBench.cpp`.

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Crowd.h"
#include "HeadlessClient.h"
#include "Launch.h"
#include "Measures.h"
#include "Newcomers.h"
#include "common/core/Format.h"
#include "common/records/RecordTable.h"
#include "models/player/Player.h"
#include "network/service/GatewayUrl.h"
#include "network/service/NetMessageManager.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "support/common/Folders.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"
#include "support/network/TableOverrides.h"

namespace bench {
namespace {

using namespace common;
using namespace serialisation;
using namespace std::chrono;

constexpr int32_t ServerCores = GivingWayServerCores, CrowdThreads = 4;
// The crowds that never enter the game, 1,400 to 8,000 connections from a few hundred addresses, each opened again at
// once or 5 s after the server closes it.
enum class Crowd {
  // 16 from each of 500 addresses of the players' 127.0.0.0/16 (127.0.1.1 on), each sending one ping and then nothing.
  OnePingRushInThePlayersGroup,
  OnePingWavesInThePlayersGroup,
  // 1,400, five or six in every /16 but 127.255.0.0/16, each from an address of its own (127.N.200.1 on), each sending
  // one ping and then nothing; the newcomers come from 127.0.1xx.y, inside the crowd's groups, and from 127.255.1xx.y,
  // outside them.
  ChurnersInEveryGroup,
  // The same churners, beside 100 accounts whose devices are known that sign in at once and hold their connections
  // without entering, and 600 long-lived connections that each register fresh names, up to their connection's five a
  // minute, and never sign in; all over the same /16s, each from an address of its own (127.N.201.1
  // and 127.N.202.1 on). The newcomers, as beside the churners, each kind on a thread of its own.
  RegistrantsBesideChurnersAndHolders,
};

constexpr int32_t Holders = 100, Registrants = 600;
uint32_t HolderHost(int32_t member) {
  return static_cast<uint32_t>((member % 255) << 16 | 201 << 8 | (1 + member / 255));
}
uint32_t RegistrantHost(int32_t member) {
  return static_cast<uint32_t>((member % 255) << 16 | 202 << 8 | (1 + member / 255));
}
// A device as long as the client's, which the server checks without the slow hash once the account knows it.
LoginReqMsg HolderSignIn(int32_t member) {
  return {.Account = Format("holder-{0}", member),
          .Password = "a-password",
          .Device = Format("holder-{0}-0123456789abcdef0123456789", member)};
}

// The holders' accounts, each made and signed in once from its own address, so that its device is known.
void MakeHolders(int32_t port) {
  constexpr int32_t Makers = 16;
  std::atomic<int32_t> failed = 0;
  {
    std::vector<std::jthread> making;
    making.reserve(Makers);
    for (int32_t maker = 0; maker < Makers; ++maker) {
      making.emplace_back([&, maker] {
        for (int32_t member = maker; member < Holders; member += Makers) {
          Caller caller(port, HolderHost(member));
          caller.Ask<RegistRspMsg>(RegistReqMsg{.Account = HolderSignIn(member).Account, .Password = "a-password"});
          if (caller.Ask<LoginRspMsg>(HolderSignIn(member)) != 0) ++failed;
        }
      });
    }
  }
  if (failed > 0) throw std::runtime_error("A holder's account could not be made.");
}

// What the holders and the registrants did.
struct Beside {
  std::atomic<int64_t> SignIns = 0, Registered = 0, Refused = 0, Closed = 0;
};

// Signs in at once and holds the connection without a word until the server closes it, then again.
void HoldSignedIn(int32_t port, int32_t member, Beside& beside, const std::atomic<bool>& done) {
  while (!done) {
    Caller caller(port, HolderHost(member));
    if (caller.Ask<LoginRspMsg>(HolderSignIn(member)) == 0) ++beside.SignIns;
    caller.Hold(done);
  }
}

// Registers fresh names on one connection as fast as they are answered, up to its five a minute from the first, the
// first at an offset of its own, so that the registrants come evenly; a connection that the server closes is opened
// again at once, and registers at once, its budget being its own.
void RegisterAgainAndAgain(int32_t port, int32_t member, Beside& beside, const std::atomic<bool>& done) {
  constexpr int32_t PerMinute = 5;
  constexpr auto Window = milliseconds(60'500);
  const auto wait = [&](steady_clock::time_point until) {
    while (!done && steady_clock::now() < until) std::this_thread::sleep_for(milliseconds(100));
  };
  wait(steady_clock::now() + milliseconds(12'000) * member / Registrants);
  for (int32_t made = 0; !done;) {
    Caller caller(port, RegistrantHost(member));
    for (bool open = true; open && !done;) {
      const auto window = steady_clock::now();
      for (int32_t registered = 0; registered < PerMinute && !done; ++registered) {
        const auto answer = caller.AskPast<RegistRspMsg>(
            RegistReqMsg{.Account = Format("registrant-{0}-{1}", member, made++), .Password = "a-password"});
        if (!answer) {
          ++beside.Closed;
          open = false;
          break;
        }
        ++(answer->ErrorCode == 0 ? beside.Registered : beside.Refused);
      }
      if (open) wait(window + Window);
    }
  }
}

std::vector<uint32_t> CrowdHosts(Crowd crowd) {
  std::vector<uint32_t> hosts;
  if (crowd == Crowd::ChurnersInEveryGroup || crowd == Crowd::RegistrantsBesideChurnersAndHolders) {
    for (uint32_t member = 0; member < 1'400; ++member)
      hosts.push_back((member % 255) << 16 | 200 << 8 | (1 + member / 255));
    return hosts;
  }
  for (uint32_t address = 0; address < 500; ++address) hosts.push_back((1 + address / 250) << 8 | (1 + address % 250));
  return hosts;
}

uint32_t InThePlayersGroup(int32_t round) {
  return static_cast<uint32_t>((100 + round / 250 % 100) << 8 | (1 + round % 250));
}

void CrowdOutside(benchmark::State& state, Crowd crowd) {
  const bool registrants = crowd == Crowd::RegistrantsBesideChurnersAndHolders;
  const bool churners = crowd == Crowd::ChurnersInEveryGroup || registrants;
  for (auto _ : state) {
    Honest honest;
    Beside beside;
    Launch firstStart;
    support::TemporaryFolder profiles;
    std::atomic<int64_t> opened = 0;
    double crowdSeconds = 0, peak = 0;
    try {
      support::ShippedTables tables;
      rlimit files{};
      getrlimit(RLIMIT_NOFILE, &files);
      files.rlim_cur = files.rlim_max;  // for a crowd, as the server raises its own
      setrlimit(RLIMIT_NOFILE, &files);
      // Beside the registrants the real client starts for the first time, and goes straight to the lobby.
      support::ServerProcess server(registrants ? WithoutGuide(OpenRegistrations()) : OpenRegistrations());
      network::NetMessageManager::Instance().Start();  // the catalogue that frames a message
      const int32_t port = network::GatewayUrl::Parse(server.Url("tcp")).Port;
      if (registrants) MakeHolders(port);
      Pin(server.ProcessId(), FirstCores(ServerCores));
      const cpu_set_t others = CoresBut(ServerCores);
      const milliseconds comeBack(crowd == Crowd::OnePingWavesInThePlayersGroup ? 5'000 : 0);
      const std::vector<uint32_t> hosts = CrowdHosts(crowd);
      const std::string ping = Framed(PingReqMsg{1});
      // The churners as fast as the crowd's cores make them, the others as one thread opens them.
      const int32_t threads = churners ? CrowdThreads : 1;
      std::atomic<bool> done = false;
      const auto start = steady_clock::now();
      {
        std::vector<std::jthread> crowding;
        crowding.reserve(static_cast<size_t>(threads));
        for (int32_t thread = 0; thread < threads; ++thread) {
          crowding.emplace_back([&, thread] {
            sched_setaffinity(0, sizeof others, &others);
            std::vector<uint32_t> own;
            for (size_t i = static_cast<size_t>(thread); i < hosts.size(); i += static_cast<size_t>(threads))
              own.push_back(hosts[i]);
            opened += RunCrowd(port, churners ? CrowdHabit::Silent : CrowdHabit::OnePing, own, churners ? 1 : 16, ping,
                               comeBack, done);
          });
        }
        const Hosts outside = [](int32_t round) { return 255U << 16 | InThePlayersGroup(round); };
        if (registrants) {
          for (int32_t member = 0; member < Holders + Registrants; ++member) {
            crowding.emplace_back([&, member] {
              sched_setaffinity(0, sizeof others, &others);
              if (member < Holders) return HoldSignedIn(port, member, beside, done);
              RegisterAgainAndAgain(port, member - Holders, beside, done);
            });
          }
        }
        // Beside the registrants, each kind of newcomer on a thread of its own, as either may wait for a round, and
        // 20 s in, once the crowd has filled the queue, the real client's first start on a fresh folder.
        std::jthread elsewhere([&] {
          if (!registrants) return;
          sched_setaffinity(0, sizeof others, &others);
          honest.Elsewhere = BesideACrowd(port, outside, Hosts(), std::nullopt, done, 100'000).Newcomers;
        });
        std::jthread client([&] {
          if (!registrants) return;
          sched_setaffinity(0, sizeof others, &others);
          std::this_thread::sleep_until(start + seconds(20));
          firstStart = LaunchClient(server.DeploymentFile(), profiles.Path() / "profile");
        });
        std::jthread players([&] {
          sched_setaffinity(0, sizeof others, &others);
          const Hosts playersAddress = [](int32_t) { return 1U; };
          const Hosts second = registrants ? Hosts() : churners ? outside : playersAddress;
          Honest met = BesideACrowd(port, InThePlayersGroup, second, std::nullopt, done);
          honest.Newcomers = std::move(met.Newcomers);
          if (!registrants) honest.Elsewhere = std::move(met.Elsewhere);
        });
        std::this_thread::sleep_until(start + CrowdTime(seconds(registrants ? 90 : 60)));
        done = true;
      }
      crowdSeconds = duration<double>(steady_clock::now() - start).count();
      peak = PeakMiB(server.ProcessId());
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    state.SetIterationTime(0);
    ReportTries(state, "newcomers", honest.Newcomers);
    const char* second = churners ? "outside_the_crowd" : "at_the_players_address";
    ReportTries(state, second, honest.Elsewhere);
    state.counters["crowd_opened_per_s"] = static_cast<double>(opened) / crowdSeconds;
    state.counters["peak_mib"] = peak;
    const int32_t tries = static_cast<int32_t>(honest.Newcomers.Times.size());
    bool met = honest.Newcomers.Failed + honest.Elsewhere.Failed == 0 &&
               (registrants || !churners || tries >= 100 || CrowdTime(seconds(60)) < seconds(60));
    if (registrants) {
      state.counters["holder_sign_ins"] = static_cast<double>(beside.SignIns);
      state.counters["registered"] = static_cast<double>(beside.Registered);
      state.counters["registrations_refused"] = static_cast<double>(beside.Refused);
      state.counters["registrants_closed"] = static_cast<double>(beside.Closed);
      state.counters["first_start_lobby_ms"] = firstStart.Lobby;
      state.counters["failed_first_start"] = firstStart.Failure.empty() ? 0 : 1;
      // At least ten of each, each in under 10 s, and the client in.
      met = met && tries >= 10 && honest.Elsewhere.Times.size() >= 10 && honest.Newcomers.Worst() < 10'000 &&
            honest.Elsewhere.Worst() < 10'000 && firstStart.Failure.empty();
    }
    Report(state, "failed_newcomers", honest.Newcomers.Failed, 0, true,
           Format("{0} of {1} newcomers from 127.0.1xx.y failed ({2} closed), {3} of {4} from {5}{6}{7}",
                  honest.Newcomers.Failed, tries, honest.Newcomers.Closed, honest.Elsewhere.Failed,
                  honest.Elsewhere.Times.size(), churners ? "127.255.1xx.y" : "127.0.0.1",
                  !registrants                 ? ""
                  : firstStart.Failure.empty() ? Format("; the client's first start in at {0:F0} ms", firstStart.Lobby)
                                               : "; the client's first start failed: " + firstStart.Failure,
                  met ? "" : "; missed its target"));
  }
}

[[maybe_unused]] const bool registered = [] {
  for (const auto& [name, crowd] :
       {std::pair{"OnePingRushInThePlayersGroup", Crowd::OnePingRushInThePlayersGroup},
        std::pair{"OnePingWavesInThePlayersGroup", Crowd::OnePingWavesInThePlayersGroup},
        std::pair{"ChurnersInEveryGroup", Crowd::ChurnersInEveryGroup},
        std::pair{"RegistrantsBesideChurnersAndHolders", Crowd::RegistrantsBesideChurnersAndHolders}})
    benchmark::RegisterBenchmark(Format("HeldGateway/{0}", name).c_str(), CrowdOutside, crowd)
        ->Iterations(1)
        ->UseManualTime();
  return true;
}();

}  // namespace
}  // namespace bench
