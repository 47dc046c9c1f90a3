// Throw-away players in the game who hold every descriptor that the server may open, the server on two cores of its
// own and the crowd on the others: beside them newcomers register, sign in and enter and a returning player signs in on
// his known device, or honest players of seasoned accounts enter from 127.0.0.1 after a crowd there.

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

constexpr int32_t ServerCores = GivingWayServerCores;
// One of the crowd in the game: its connection, and what the server sent it last before it was let go.
struct InGame {
  std::unique_ptr<Caller> Connection;
  std::string Unread;
  std::string Last;
  steady_clock::time_point NextPing, GoneAt;
  bool Gone = false;
};

// Reads what has come, and keeps the type of the last whole package; false once the server has closed the connection.
bool ReadWhatCame(InGame& member) {
  char bytes[65536];
  ssize_t read = 0;
  while ((read = recv(member.Connection->Socket(), bytes, sizeof bytes, MSG_DONTWAIT)) > 0) {
    member.Unread.append(bytes, static_cast<size_t>(read));
    while (member.Unread.size() >= sizeof(uint32_t)) {
      uint32_t size = 0;
      std::memcpy(&size, member.Unread.data(), sizeof size);
      if (member.Unread.size() < sizeof size + size) break;
      const auto package =
          network::NetPackage::FromBytes(AsBytes(std::string_view(member.Unread).substr(sizeof size, size)), true);
      if (package && package->MessageType() != &TableOf<PingRspMsg>()) member.Last = package->MessageType()->Name;
      member.Unread.erase(0, sizeof size + size);
    }
  }
  return read != 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

// A throw-away player, registered unless his account exists, signed in and entered on a connection that he then holds;
// empty when it failed.
std::unique_ptr<Caller> MakePlayer(int32_t port, uint32_t host, int32_t member) {
  auto caller = std::make_unique<Caller>(port, host);
  const String account = Format("in-the-game-{0}", member);
  if (!caller->AskPast<RegistRspMsg>(RegistReqMsg{.Account = account, .Password = "a-password"})) return nullptr;
  const auto signedIn = caller->AskPast<LoginRspMsg>(LoginReqMsg{.Account = account, .Password = "a-password"});
  if (!signedIn || signedIn->ErrorCode != 0) return nullptr;
  auto entered = caller->AskPast<EnterGameRspMsg>(EnterGameReqMsg{"Game1"});
  if (entered && entered->ErrorCode == 0 && !entered->Player) {
    const auto player = caller->AskPast<CreatePlayerRspMsg>(CreatePlayerReqMsg{Format("Crowd{0}", member)});
    if (!player || player->ErrorCode != 0 || !caller->AskPast<TakeDefaultRoleRspMsg>(TakeDefaultRoleReqMsg{}))
      return nullptr;
    entered = caller->AskPast<EnterGameRspMsg>(EnterGameReqMsg{"Game1"});
  }
  if (!entered || entered->ErrorCode != 0 || !entered->Player) return nullptr;
  return caller;
}

// Throw-away players, 32 from each address of 127.7.0.0/16, registered, signed in and entered by 48 makers at once
// beside the server's two cores, each of them then pinging every 20 s until `done`, as a client in the game does. Those
// that the server lets go are counted by what it said last before it closed their connections.
struct InTheGameCrowd {
  std::vector<InGame> Members;
  std::map<std::string, int32_t> LastSaid;
  int32_t LetGo = 0;

  void Make(int32_t port, int32_t count, const cpu_set_t& cores) {
    constexpr int32_t PerAddress = 32;
    Make(port, count, cores, [](int32_t member) {
      return static_cast<uint32_t>(7 << 16 | (1 + member / PerAddress / 250) << 8 | (1 + member / PerAddress % 250));
    });
  }
  // The same, from the hosts that `hostOf` gives each member.
  void Make(int32_t port, int32_t count, const cpu_set_t& cores, const Hosts& hostOf) {
    constexpr int32_t Makers = 48;
    std::mutex made;
    std::vector<std::jthread> making;
    making.reserve(Makers);
    for (int32_t maker = 0; maker < Makers; ++maker) {
      making.emplace_back([&, maker] {
        sched_setaffinity(0, sizeof cores, &cores);
        for (int32_t member = maker; member < count; member += Makers) {
          const uint32_t host = hostOf(member);
          std::unique_ptr<Caller> caller;
          // A try that the server refused, or whose connection it closed, is made again, a few times at most.
          for (int32_t tries = 0; tries < 4 && !caller; ++tries) caller = MakePlayer(port, host, member);
          if (!caller) continue;
          const std::lock_guard lock(made);
          Members.push_back({.Connection = std::move(caller)});
        }
      });
    }
  }

  void Hold(const std::atomic<bool>& done) {
    constexpr auto PingEvery = seconds(20);
    const std::string ping = Framed(PingReqMsg{1});
    const auto start = steady_clock::now();
    for (size_t i = 0; i < Members.size(); ++i)
      Members[i].NextPing = start + PingEvery * static_cast<int64_t>(i) / static_cast<int64_t>(Members.size());
    std::vector<pollfd> polls;
    std::vector<InGame*> polled;
    while (!done) {
      polls.clear();
      polled.clear();
      const auto now = steady_clock::now();
      for (InGame& member : Members) {
        if (member.Gone) continue;
        if (now >= member.NextPing) {
          member.NextPing = now + PingEvery;
          send(member.Connection->Socket(), ping.data(), ping.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        polls.push_back({member.Connection->Socket(), POLLIN, 0});
        polled.push_back(&member);
      }
      if (poll(polls.data(), polls.size(), 100) <= 0) continue;
      for (size_t i = 0; i < polls.size(); ++i) {
        if (polls[i].revents == 0 || ReadWhatCame(*polled[i])) continue;
        polled[i]->Gone = true;
        polled[i]->GoneAt = steady_clock::now();
        ++LetGo;
        ++LastSaid[polled[i]->Last.empty() ? "nothing" : polled[i]->Last];
      }
    }
  }
};

// The throw-away players fill the server's descriptors, 2,048 by `prlimit` or the machine's own, but those that the
// server keeps for itself (`FileReserve`); then for 40 s every half second a newcomer registers, signs in and enters,
// and the returning player signs in, both from 127.0.0.1 over TCP.
void PlayersInTheGame(benchmark::State& state, rlim_t serverFiles) {
  constexpr int32_t FileReserve = 128;
  for (auto _ : state) {
    Honest honest;
    InTheGameCrowd crowd;
    double makingSeconds = 0, peak = 0;
    int32_t asked = 0, inTheGame = 0;
    try {
      support::ShippedTables tables;
      rlimit files{};
      getrlimit(RLIMIT_NOFILE, &files);
      files.rlim_cur = files.rlim_max;  // for a crowd, as the server raises its own
      setrlimit(RLIMIT_NOFILE, &files);
      if (serverFiles == 0) serverFiles = files.rlim_max;
      asked = static_cast<int32_t>(serverFiles) - FileReserve;
      support::ServerProcess server(OpenRegistrations());
      const rlimit bounded{serverFiles, serverFiles};
      if (prlimit(server.ProcessId(), RLIMIT_NOFILE, &bounded, nullptr) != 0)
        throw std::runtime_error("The server's files cannot be bounded.");
      const int32_t port = network::GatewayUrl::Parse(server.Url("tcp")).Port;
      const LoginReqMsg returning = MakeReturning(server);
      Pin(server.ProcessId(), FirstCores(ServerCores));
      const cpu_set_t others = CoresBut(ServerCores);
      const auto making = steady_clock::now();
      crowd.Make(port, asked, others);
      makingSeconds = duration<double>(steady_clock::now() - making).count();
      std::atomic<bool> done = false;
      {
        std::jthread holding([&] {
          sched_setaffinity(0, sizeof others, &others);
          crowd.Hold(done);
        });
        std::jthread players([&] {
          sched_setaffinity(0, sizeof others, &others);
          honest = BesideACrowd(
              port, [](int32_t) { return 1U; }, Hosts(), returning, done);
        });
        std::this_thread::sleep_for(CrowdTime(seconds(40)));
        done = true;
      }
      peak = PeakMiB(server.ProcessId());
      inTheGame = static_cast<int32_t>(crowd.Members.size());
      crowd.Members.clear();
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    state.SetIterationTime(0);
    ReportTries(state, "newcomers", honest.Newcomers);
    ReportTries(state, "returning", honest.Returning);
    state.counters["crowd_in_the_game"] = inTheGame;
    state.counters["crowd_asked"] = asked;
    state.counters["making_s"] = makingSeconds;
    state.counters["crowd_let_go"] = crowd.LetGo;
    state.counters["crowd_told_why"] =
        crowd.LetGo - (crowd.LastSaid.contains("nothing") ? crowd.LastSaid["nothing"] : 0);
    state.counters["peak_mib"] = peak;
    std::string said;
    for (const auto& [name, count] : crowd.LastSaid)
      said += Format("{0}{1} {2}", said.empty() ? "" : ", ", count, name);
    const bool met = honest.Newcomers.Failed + honest.Returning.Failed == 0 && !honest.Returning.Times.empty() &&
                     honest.Returning.Worst() < MostKnownDeviceMs;
    Report(state, "failed_newcomers", honest.Newcomers.Failed, 0, true,
           Format("{0} of {1} newcomers and {2} of {3} returning failed beside {4} of {5} in the game; {6} let go, "
                  "each last told: {7}{8}",
                  honest.Newcomers.Failed, honest.Newcomers.Times.size(), honest.Returning.Failed,
                  honest.Returning.Times.size(), inTheGame, asked, crowd.LetGo, said.empty() ? "-" : said,
                  met ? "" : "; missed its target"));
  }
}

// Every local player comes from 127.0.0.1, so a few of a crowd there make it the largest address of the players'
// group, and the players who come after the crowd are its youngest. The server's descriptors are 512 (by `prlimit`),
// and three honest players, whose accounts were made two days before (the server's clock moved on), come from
// 127.0.0.1: one enters before the crowd, then 360 throw-away players from 127.0.x.y, one an address, and 10 from
// 127.0.0.1 enter, then the two others, then 30 more throw-away players, one a second, from 127.0.3.x; all ping every
// 20 s. Those of the honest players that the server lets go are counted, with how long after their entry.
void HonestAfterACrowdAtTheirAddress(benchmark::State& state) {
  constexpr rlim_t ServerFiles = 512;
  constexpr int32_t Strangers = 360, AtTheirAddress = 10, Later = 30, Honest = 3, FirstHonest = 100'000;
  for (auto _ : state) {
    InTheGameCrowd crowd, later, honest;
    std::vector<steady_clock::time_point> enteredAt;
    double peak = 0;
    try {
      support::ShippedTables tables;
      rlimit files{};
      getrlimit(RLIMIT_NOFILE, &files);
      files.rlim_cur = files.rlim_max;  // for a crowd, as the server raises its own
      setrlimit(RLIMIT_NOFILE, &files);
      support::ServerProcess server(OpenRegistrations());
      network::NetMessageManager::Instance().Start();  // the catalogue that frames a message
      for (int32_t player = 0; player < Honest; ++player) {
        if (!MakePlayer(network::GatewayUrl::Parse(server.Url("tcp")).Port, 1, FirstHonest + player))
          throw std::runtime_error("An honest player could not be made.");
      }
      server.Stop();
      server.ShiftClock(TimeSpan::FromDays(2));
      server.Start();
      const int32_t port = network::GatewayUrl::Parse(server.Url("tcp")).Port;
      const rlimit bounded{ServerFiles, ServerFiles};
      if (prlimit(server.ProcessId(), RLIMIT_NOFILE, &bounded, nullptr) != 0)
        throw std::runtime_error("The server's files cannot be bounded.");
      Pin(server.ProcessId(), FirstCores(ServerCores));
      const cpu_set_t others = CoresBut(ServerCores);
      const auto enter = [&](int32_t player) {
        auto caller = MakePlayer(port, 1, FirstHonest + player);
        if (!caller) throw std::runtime_error("An honest player could not enter.");
        honest.Members.push_back({.Connection = std::move(caller)});
        enteredAt.push_back(steady_clock::now());
      };
      enter(0);
      crowd.Make(port, Strangers + AtTheirAddress, others, [](int32_t member) {
        if (member < AtTheirAddress) return 1U;
        const int32_t own = member - AtTheirAddress;
        return static_cast<uint32_t>((1 + own / 250) << 8 | (1 + own % 250));
      });
      for (int32_t player = 1; player < Honest; ++player) enter(player);
      std::atomic<bool> done = false;
      {
        std::jthread holding([&] {
          sched_setaffinity(0, sizeof others, &others);
          crowd.Hold(done);
        });
        std::jthread watching([&] {
          sched_setaffinity(0, sizeof others, &others);
          honest.Hold(done);
        });
        for (int32_t member = 0; member < Later; ++member) {
          const auto next = steady_clock::now() + seconds(1);
          if (auto caller = MakePlayer(port, static_cast<uint32_t>(3 << 8 | (1 + member)), 200'000 + member))
            later.Members.push_back({.Connection = std::move(caller)});
          std::this_thread::sleep_until(next);
        }
        std::this_thread::sleep_for(seconds(10));
        done = true;
      }
      for (InGame& member : later.Members) {
        if (!ReadWhatCame(member)) ++later.LetGo;
      }
      peak = PeakMiB(server.ProcessId());
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    state.SetIterationTime(0);
    std::string gone;
    for (size_t player = 0; player < honest.Members.size(); ++player) {
      const InGame& member = honest.Members[player];
      if (member.Gone)
        gone += Format("{0}the {1} after {2:F1} s ({3})", gone.empty() ? "" : ", ", player == 0 ? "first" : "later",
                       duration<double>(member.GoneAt - enteredAt[player]).count(), member.Last);
    }
    state.counters["honest_let_go"] = honest.LetGo;
    state.counters["crowd_in_the_game"] = static_cast<double>(crowd.Members.size() + later.Members.size());
    state.counters["crowd_let_go"] = crowd.LetGo + later.LetGo;
    state.counters["peak_mib"] = peak;
    Report(
        state, "honest_let_go", honest.LetGo, 0, true,
        Format("{0} of {1} honest players let go{2}{3}, beside {4} of the crowd of {5}", honest.LetGo, Honest,
               gone.empty() ? "" : ": ", gone, crowd.LetGo + later.LetGo, crowd.Members.size() + later.Members.size()));
  }
}

[[maybe_unused]] const bool registered = [] {
  for (const auto& [name, files] : {std::pair{"PlayersInTheGameAt2048Files", rlim_t{2'048}},
                                    std::pair{"PlayersInTheGameAtTheMachinesFiles", rlim_t{0}}})
    benchmark::RegisterBenchmark(Format("HeldGateway/{0}", name).c_str(), PlayersInTheGame, files)
        ->Iterations(1)
        ->UseManualTime();
  benchmark::RegisterBenchmark("HeldGateway/HonestAfterAnInGameCrowdAtTheirAddressAt512Files",
                               HonestAfterACrowdAtTheirAddress)
      ->Iterations(1)
      ->UseManualTime();
  return true;
}();

}  // namespace
}  // namespace bench
