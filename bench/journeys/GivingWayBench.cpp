// Crowds that the gateway must let go before an honest newcomer, the server on two cores of its own and the crowd on
// the others: connections inside the players' own 127.0.0.0/16 that ping once and then say nothing, coming back at
// once or 5 s after each close; connections with no account in every /16 of loopback but 127.255.0.0/16, each opened
// again the moment the server lets it go; and throw-away players in the game who hold every descriptor that the server
// may open. Beside them newcomers register, sign in and enter, each on a connection of his own, and a returning player
// signs in on his known device.

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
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
#include "Measures.h"
#include "common/core/Format.h"
#include "common/records/RecordTable.h"
#include "models/player/Player.h"
#include "network/service/GatewayUrl.h"
#include "network/service/NetMessageManager.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"
#include "support/network/TableOverrides.h"

namespace bench {
namespace {

using namespace common;
using namespace serialisation;
using namespace std::chrono;

constexpr int32_t ServerCores = 2, CrowdThreads = 4;
constexpr auto Round = milliseconds(500);

// As long as the row says, or as many seconds as TWINPATH_CROWD_SECONDS says, for a shorter try.
seconds CrowdTime(seconds row) {
  const char* asked = std::getenv("TWINPATH_CROWD_SECONDS");
  return asked ? seconds(std::max(1, std::atoi(asked))) : row;
}

double Milliseconds(steady_clock::time_point since) {
  return duration<double, std::milli>(steady_clock::now() - since).count();
}

// The server's registrations are bounded by address, and every honest newcomer of a row may come from 127.0.0.1.
std::map<std::string, std::string> Overrides() {
  std::map<std::string, std::string> overrides;
  support::Patch(overrides, "Server/AccountTuning.json", R"({"HashesPerAddress": 100000})");
  return overrides;
}

// What became of one honest player's try.
enum class Outcome { In, Refused, Closed };

// Registers, signs in and enters from `host` on one connection, making the player when the account has none.
Outcome Enter(int32_t port, uint32_t host, const std::string& account, const std::string& nickName) {
  Caller caller(port, host);
  const auto registered = caller.AskPast<RegistRspMsg>(RegistReqMsg{.Account = account, .Password = "a-password"});
  if (!registered) return Outcome::Closed;
  if (registered->ErrorCode != 0) return Outcome::Refused;
  const auto signedIn = caller.AskPast<LoginRspMsg>(LoginReqMsg{.Account = account, .Password = "a-password"});
  if (!signedIn) return Outcome::Closed;
  if (signedIn->ErrorCode != 0) return Outcome::Refused;
  auto entered = caller.AskPast<EnterGameRspMsg>(EnterGameReqMsg{"Game1"});
  if (entered && entered->ErrorCode == 0 && !entered->Player) {
    const auto made = caller.AskPast<CreatePlayerRspMsg>(CreatePlayerReqMsg{nickName});
    if (!made) return Outcome::Closed;
    if (made->ErrorCode != 0) return Outcome::Refused;
    if (!caller.AskPast<TakeDefaultRoleRspMsg>(TakeDefaultRoleReqMsg{})) return Outcome::Closed;
    entered = caller.AskPast<EnterGameRspMsg>(EnterGameReqMsg{"Game1"});
  }
  if (!entered) return Outcome::Closed;
  return entered->ErrorCode == 0 && entered->Player ? Outcome::In : Outcome::Refused;
}

// One kind of honest player's tries: each one's time in milliseconds, and how many failed, of them how many because the
// connection was closed or went unanswered.
struct Tries {
  std::vector<double> Times;
  int32_t Failed = 0, Closed = 0;

  void Add(Outcome outcome, double ms) {
    Times.push_back(ms);
    Failed += outcome == Outcome::In ? 0 : 1;
    Closed += outcome == Outcome::Closed ? 1 : 0;
  }
  double Worst() {
    std::ranges::sort(Times);
    return Times.empty() ? 0 : Times.back();
  }
};

struct Honest {
  Tries Newcomers, Elsewhere, Returning;
};

// Whence a round's newcomer comes.
using Hosts = std::function<uint32_t(int32_t round)>;

// Every half second until `done`: a newcomer from `newcomerHost`, another from `elsewhere` if there is one, and the
// returning player from 127.0.0.1 if there is one, each on a connection of his own.
Honest BesideACrowd(int32_t port, const Hosts& newcomerHost, const Hosts& elsewhere,
                    const std::optional<LoginReqMsg>& returning, const std::atomic<bool>& done) {
  Honest honest;
  for (int32_t round = 0; !done; ++round) {
    const auto began = steady_clock::now();
    const Outcome newcomer =
        Enter(port, newcomerHost(round), Format("newcomer-{0}", round), Format("Newcomer{0}", round));
    honest.Newcomers.Add(newcomer, Milliseconds(began));
    if (elsewhere) {
      const auto asked = steady_clock::now();
      const Outcome outcome =
          Enter(port, elsewhere(round), Format("elsewhere-{0}", round), Format("Elsewhere{0}", round));
      honest.Elsewhere.Add(outcome, Milliseconds(asked));
    }
    if (returning) {
      const auto asked = steady_clock::now();
      Caller caller(port, 1);
      const auto answer = caller.AskPast<LoginRspMsg>(*returning);
      const Outcome outcome = !answer ? Outcome::Closed : answer->ErrorCode == 0 ? Outcome::In : Outcome::Refused;
      honest.Returning.Add(outcome, Milliseconds(asked));
    }
    std::this_thread::sleep_until(began + Round);
  }
  return honest;
}
// A player who has played before, and whose account knows his device: an id as long as the client's, as the server
// checks only such a device without the slow hash.
LoginReqMsg MakeReturning(const support::ServerProcess& server) {
  LoginReqMsg returning{
      .Account = "test-Returning", .Password = "secret-Returning", .Device = "9d4f2a7c1e8b3065f1a2b3c4d5e6f708"};
  support::ProtocolClient(server).EnterAs("Returning");
  if (support::ProtocolClient(server).Ask<LoginRspMsg>(returning).ErrorCode != 0)
    throw std::runtime_error("The returning player could not sign in.");
  return returning;
}

void ReportTries(benchmark::State& state, const std::string& name, Tries& tries) {
  state.counters[name] = static_cast<double>(tries.Times.size());
  state.counters["failed_" + name] = tries.Failed;
  state.counters["closed_" + name] = tries.Closed;
  state.counters["worst_" + name + "_ms"] = tries.Worst();
  state.counters[name + "_median_ms"] = tries.Times.empty() ? 0 : tries.Times[tries.Times.size() / 2];
}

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
};

std::vector<uint32_t> CrowdHosts(Crowd crowd) {
  std::vector<uint32_t> hosts;
  if (crowd == Crowd::ChurnersInEveryGroup) {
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
  const bool churners = crowd == Crowd::ChurnersInEveryGroup;
  for (auto _ : state) {
    Honest honest;
    std::atomic<int64_t> opened = 0;
    double crowdSeconds = 0, peak = 0;
    try {
      support::ShippedTables tables;
      rlimit files{};
      getrlimit(RLIMIT_NOFILE, &files);
      files.rlim_cur = files.rlim_max;  // for a crowd, as the server raises its own
      setrlimit(RLIMIT_NOFILE, &files);
      support::ServerProcess server(Overrides());
      network::NetMessageManager::Instance().Start();  // the catalogue that frames a message
      const int32_t port = network::GatewayUrl::Parse(server.Url("tcp")).Port;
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
        std::jthread players([&] {
          sched_setaffinity(0, sizeof others, &others);
          const Hosts outside = [](int32_t round) { return 255U << 16 | InThePlayersGroup(round); };
          const Hosts playersAddress = [](int32_t) { return 1U; };
          honest = BesideACrowd(port, InThePlayersGroup, churners ? outside : playersAddress, std::nullopt, done);
        });
        std::this_thread::sleep_until(start + CrowdTime(seconds(60)));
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
    const bool met = honest.Newcomers.Failed + honest.Elsewhere.Failed == 0 &&
                     (!churners || tries >= 100 || CrowdTime(seconds(60)) < seconds(60));
    Report(state, "failed_newcomers", honest.Newcomers.Failed, 0, true,
           Format("{0} of {1} newcomers from 127.0.1xx.y failed ({2} closed), {3} of {4} from {5}{6}",
                  honest.Newcomers.Failed, tries, honest.Newcomers.Closed, honest.Elsewhere.Failed,
                  honest.Elsewhere.Times.size(), churners ? "127.255.1xx.y" : "127.0.0.1",
                  met ? "" : "; missed its target"));
  }
}

// One of the crowd in the game: its connection, and what the server sent it last before it was let go.
struct InGame {
  std::unique_ptr<Caller> Connection;
  std::string Unread;
  std::string Last;
  steady_clock::time_point NextPing;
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
    constexpr int32_t Makers = 48, PerAddress = 32;
    std::mutex made;
    std::vector<std::jthread> making;
    making.reserve(Makers);
    for (int32_t maker = 0; maker < Makers; ++maker) {
      making.emplace_back([&, maker] {
        sched_setaffinity(0, sizeof cores, &cores);
        for (int32_t member = maker; member < count; member += Makers) {
          const auto host =
              static_cast<uint32_t>(7 << 16 | (1 + member / PerAddress / 250) << 8 | (1 + member / PerAddress % 250));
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
      support::ServerProcess server(Overrides());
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

[[maybe_unused]] const bool registered = [] {
  for (const auto& [name, crowd] : {std::pair{"OnePingRushInThePlayersGroup", Crowd::OnePingRushInThePlayersGroup},
                                    std::pair{"OnePingWavesInThePlayersGroup", Crowd::OnePingWavesInThePlayersGroup},
                                    std::pair{"ChurnersInEveryGroup", Crowd::ChurnersInEveryGroup}})
    benchmark::RegisterBenchmark(Format("HeldGateway/{0}", name).c_str(), CrowdOutside, crowd)
        ->Iterations(1)
        ->UseManualTime();
  for (const auto& [name, files] : {std::pair{"PlayersInTheGameAt2048Files", rlim_t{2'048}},
                                    std::pair{"PlayersInTheGameAtTheMachinesFiles", rlim_t{0}}})
    benchmark::RegisterBenchmark(Format("HeldGateway/{0}", name).c_str(), PlayersInTheGame, files)
        ->Iterations(1)
        ->UseManualTime();
  return true;
}();

}  // namespace
}  // namespace bench
