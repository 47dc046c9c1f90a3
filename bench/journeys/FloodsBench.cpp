// A fighter links on a brisk board over the protocol while another connection floods the server with one kind of
// request: the round trip of each link shows what the flood costs the fight.

#include <arpa/inet.h>
#include <sys/resource.h>
#include <unistd.h>

#include <deque>
#include <fstream>
#include <thread>

#include "Measures.h"
#include "common/core/Format.h"
#include "models/fight/FightStateId.h"
#include "network/kcp/KcpEngine.h"
#include "network/service/GatewayUrl.h"
#include "network/transports/kcp/KcpNetProtocol.h"
#include "network/web/HttpClient.h"
#include "serialisation/account/BindingMessages.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "serialisation/fight/BoardMessages.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/progression/RankMessages.h"
#include "serialisation/social/ChatMessages.h"
#include "serialisation/social/FamilyAdministrationMessages.h"
#include "serialisation/social/FamilyMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/FightFollower.h"
#include "support/network/ServerProcess.h"

namespace bench {
namespace {

using namespace common;
using namespace models;
using namespace network;
using namespace serialisation;
using namespace std::chrono;
using support::FightFollower;
using support::ProtocolClient;

constexpr size_t Links = 200;
constexpr int32_t StoredPeople = 300;  // for searches and boards, each with settings as large as they may be
constexpr double MostMedianMs = 20;

enum class Flood { None, Registrations, Bindings, Searches, Leaderboards, PrivateLines };

// The links of fights played one after another, each timed from its request to its answer.
std::vector<double> LinkTimes(FightFollower& fighter) {
  std::vector<double> times;
  while (times.size() < Links) {
    fighter.StartMatch("Map_Fun_Solo");
    while (!fighter.Context()->CompletedBattle()) {
      const auto move = fighter.FindMove();
      if (!move) {
        fighter.Until<NotifyStalemateChongLieMsg>();
        continue;
      }
      const auto start = steady_clock::now();
      if (fighter.Link(*move) != 0) throw std::runtime_error("A link was refused.");
      times.push_back(duration<double, std::milli>(steady_clock::now() - start).count());
    }
    fighter.UntilState(PVPFightStateId::WaitFinalSettleState);
    fighter.Do<QuitFightRspMsg>(QuitFightReqMsg{});
    fighter.Until<NotifyQuitFightMsg>();
  }
  return times;
}

void FillStore(const support::ServerProcess& server) {
  ProtocolClient client(server);
  const std::string settings(32'000, 'x');
  for (int32_t i = 0; i < StoredPeople; ++i) {
    client.EnterAs(Format("Stored{0}", i));
    client.Ask<ModifySettingsRspMsg>(ModifySettingsReqMsg{settings});
    client.Ask<LeaveGameRspMsg>(LeaveGameReqMsg{});
  }
}

// Strangers at the doors, where no request is made: datagrams from ever new endpoints at the KCP port, or connections
// that say nothing, each from a loopback address of its own, at the HTTPS one.
enum class Strangers { Datagrams, Connections };

double ResidentMiBOf(pid_t process) {
  std::ifstream status(Format("/proc/{0}/status", process));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

sockaddr_in Loopback(uint32_t host, int32_t port = 0) {
  return {AF_INET, htons(static_cast<uint16_t>(port)), {htonl((127u << 24) | host)}};
}

// Each datagram is a window of pushes from a new endpoint; every other one begins with `Connect`, as a client's first
// datagram does. Returns how many were sent.
int64_t SendDatagrams(int32_t port, const std::atomic<bool>& done) {
  std::vector<Bytes> segments;
  KcpEngine kcp({}, [&](ByteSpan datagram) { segments.emplace_back(datagram.begin(), datagram.end()); });
  KcpNetProtocol::SendCommand(kcp, KcpNetCommandId::Connect);
  const Bytes filler(kcp.MaxMessageSize() / 64 - KcpNetProtocol::GetBufferSize(0), 'x');
  for (int32_t segment = 1; segment < 46; ++segment)
    KcpNetProtocol::SendCommand(kcp, KcpNetCommandId::Transfer, filler);
  kcp.Flush(0);
  Bytes window, opening = segments.at(0);
  for (size_t segment = 1; segment < segments.size(); ++segment)
    std::ranges::copy(segments[segment], back_inserter(window));
  std::ranges::copy(window, back_inserter(opening));

  const sockaddr_in server = Loopback(1, port);
  int64_t sent = 0;
  for (uint32_t endpoint = 0; !done; ++endpoint) {
    const int udp = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    const sockaddr_in from = Loopback((1 + endpoint / 250 % 250) << 8 | (2 + endpoint % 250));
    const Bytes& datagram = endpoint % 2 == 0 ? window : opening;
    if (bind(udp, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0 &&
        sendto(udp, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&server), sizeof server) > 0)
      ++sent;
    close(udp);
  }
  return sent;
}

// Connections that say nothing, up to `most` at a time; then one replaces the oldest each millisecond, so that the
// server keeps meeting new ones. Returns how many were made.
int64_t HoldConnections(int32_t port, size_t most, const std::atomic<bool>& done) {
  const sockaddr_in server = Loopback(1, port);
  std::deque<int> held;
  int64_t made = 0;
  for (uint32_t endpoint = 0; !done; ++endpoint) {
    if (held.size() >= most) {
      close(held.front());
      held.pop_front();
      std::this_thread::sleep_for(1ms);
    }
    const int tcp = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    const sockaddr_in from =
        Loopback((2 + endpoint / 62'500 % 200) << 16 | (endpoint / 250 % 250) << 8 | (1 + endpoint % 250));
    if (tcp < 0) continue;
    if (bind(tcp, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0 &&
        (connect(tcp, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0 || errno == EINPROGRESS)) {
      held.push_back(tcp);
      ++made;
    } else {
      close(tcp);
    }
  }
  for (const int tcp : held) close(tcp);
  return made;
}

constexpr size_t HeldConnections = 12'000;
// At the least: the floods took their toll within 8 s.
constexpr seconds StrangersTime{12};

// The fighter's links in quiet, then while strangers come; meanwhile a player signs in again and again, each time from
// the client configuration over a new HTTPS connection, over the gateway of the door that is flooded.
void StrangersAtTheDoor(benchmark::State& state, Strangers strangers) {
  for (auto _ : state) {
    std::vector<double> quiet, times, signIns;
    int32_t failedSignIns = 0;
    double mostMiB = 0, floodPerSecond = 0;
    try {
      support::ShippedTables tables;
      rlimit descriptors{};
      getrlimit(RLIMIT_NOFILE, &descriptors);
      descriptors.rlim_cur = descriptors.rlim_max;  // for the flood, as the server raises its own
      setrlimit(RLIMIT_NOFILE, &descriptors);
      support::ServerProcess server(support::BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 300})"));
      const std::string scheme = strangers == Strangers::Datagrams ? "kcp" : "tcp";
      support::ProtocolClient(server, scheme).EnterAs("Honest");
      FightFollower fighter(server, "Fighter");
      quiet = LinkTimes(fighter);

      std::atomic<bool> done = false;
      std::atomic<int64_t> flooded = 0;
      const int32_t port = GatewayUrl::Parse(server.Url(strangers == Strangers::Datagrams ? "kcp" : "https")).Port;
      std::jthread flooding([&] {
        flooded = strangers == Strangers::Datagrams
                      ? SendDatagrams(port, done)
                      : HoldConnections(port, std::min<size_t>(HeldConnections, descriptors.rlim_max - 1000), done);
      });
      std::jthread watching([&] {
        for (; !done; std::this_thread::sleep_for(50ms)) mostMiB = std::max(mostMiB, ResidentMiBOf(server.ProcessId()));
      });
      std::jthread signingIn([&] {
        const std::string config = server.Url("https") + "/config?platform=0&channel=0&system=0&version=0";
        for (; !done; std::this_thread::sleep_for(100ms)) {
          const auto start = steady_clock::now();
          try {
            HttpClient::SendAsync({.Url = config, .Headers = {{"Connection", "close"}}, .Timeout = 30})
                .Get()
                .EnsureSuccess();
            support::ProtocolClient(server, scheme).EnterAs("Honest");
            signIns.push_back(duration<double, std::milli>(steady_clock::now() - start).count());
          } catch (const std::exception&) {
            ++failedSignIns;
          }
        }
      });
      const auto start = steady_clock::now();
      while (times.size() < Links || steady_clock::now() < start + StrangersTime)
        std::ranges::copy(LinkTimes(fighter), back_inserter(times));
      done = true;
      flooding.join();
      floodPerSecond = static_cast<double>(flooded) / duration<double>(steady_clock::now() - start).count();
      signingIn.join();
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    std::ranges::sort(quiet);
    std::ranges::sort(times);
    std::ranges::sort(signIns);
    state.SetIterationTime(0);
    state.counters["quiet_median_ms"] = quiet[quiet.size() / 2];
    state.counters["quiet_worst_ms"] = quiet.back();
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["flood_per_s"] = floodPerSecond;
    state.counters["server_mib"] = mostMiB;
    state.counters["signins"] = static_cast<double>(signIns.size());
    state.counters["signins_failed"] = failedSignIns;
    state.counters["signin_worst_ms"] = signIns.empty() ? 0 : signIns.back();
    Report(state, "worst_ms", times.back(), 1000);
  }
}
const auto strangersRegistered = [] {
  for (const auto& [name, strangers] : {std::pair{"FloodedFight/KcpStrangers", Strangers::Datagrams},
                                        std::pair{"FloodedFight/IdleHttpsConnections", Strangers::Connections}})
    benchmark::RegisterBenchmark(name, StrangersAtTheDoor, strangers)->Iterations(1)->UseManualTime();
  return true;
}();

// One request of the flood, answered or not.
void Send(ProtocolClient& flooder, Flood flood, int64_t round, int32_t fighterId) {
  switch (flood) {
    case Flood::Registrations:
      flooder.Ask<RegistRspMsg>(RegistReqMsg{.Account = Format("flood-{0}", round), .Password = "a-password"});
      break;
    case Flood::Bindings:
      flooder.Ask<BindMobileRspMsg>(BindMobileReqMsg{"86", "13800000000", "a-password", "000000"});
      break;
    case Flood::Searches:
      flooder.Ask<SearchFriendsRspMsg>(SearchFriendsReqMsg{"nobody"});
      break;
    case Flood::Leaderboards:
      flooder.Ask<GetScoreRanksRspMsg>(GetScoreRanksReqMsg{ScoreRankType::ThisWeek, 0});
      break;
    case Flood::PrivateLines:
      flooder.Send(SendChatToPlayerMsg{fighterId, "flood", ChatMessageContentType::Text});
      if (round % 100 == 0) flooder.ForgetUnread();
      break;
    case Flood::None:
      break;
  }
}

void FloodedFight(benchmark::State& state, Flood flood) {
  for (auto _ : state) {
    std::vector<double> times;
    double floodPerSecond = 0;
    try {
      support::ShippedTables tables;
      auto overrides = support::BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 300})");
      if (flood == Flood::Searches || flood == Flood::Leaderboards)
        overrides["Server/AccountTuning.json"] = R"({"HashesPerConnection": 100000, "HashesPerAddress": 100000})";
      support::ServerProcess server(overrides);
      if (flood == Flood::Searches || flood == Flood::Leaderboards) FillStore(server);
      FightFollower fighter(server, "Fighter");
      ProtocolClient flooder(server);
      if (flood == Flood::Bindings) {
        flooder.Ask<RegistRspMsg>(RegistReqMsg{.Account = "a-device", .Password = "a-device", .Device = "a-device"});
        flooder.Ask<LoginRspMsg>(LoginReqMsg{.Account = "a-device", .Password = "a-device"});
      } else if (flood != Flood::Registrations && flood != Flood::None) {
        flooder.EnterAs("Flooder");
      }
      std::atomic<bool> done = flood == Flood::None;
      std::atomic<int64_t> sent = 0;
      std::jthread flooding([&] {
        for (int64_t round = 0; !done; ++round, ++sent) Send(flooder, flood, round, fighter.UserId());
      });
      const auto start = steady_clock::now();
      times = LinkTimes(fighter);
      done = true;
      floodPerSecond = static_cast<double>(sent) / duration<double>(steady_clock::now() - start).count();
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    std::ranges::sort(times);
    state.SetIterationTime(0);
    state.counters["links"] = static_cast<double>(times.size());
    state.counters["flood_per_s"] = floodPerSecond;
    state.counters["p90_ms"] = times[times.size() * 9 / 10];
    Report(state, "median_ms", times[times.size() / 2], MostMedianMs);
  }
}
BENCHMARK_CAPTURE(FloodedFight, Alone, Flood::None)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(FloodedFight, Registrations, Flood::Registrations)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(FloodedFight, Bindings, Flood::Bindings)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(FloodedFight, Searches, Flood::Searches)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(FloodedFight, Leaderboards, Flood::Leaderboards)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(FloodedFight, PrivateLines, Flood::PrivateLines)->Iterations(1)->UseManualTime();

// A stranger who invites the fighter to his family again and again, each invitation a push to her while she links:
// beside her round trips, how many of his invitations went through in a second.
void FloodedFightByInvitations(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<double> times;
    double invitedPerSecond = 0;
    try {
      support::ShippedTables tables;
      auto overrides = support::BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 300})");
      overrides["Misc.json"] = R"({"CreateFamilyCost": 50})";
      support::ServerProcess server(overrides);
      FightFollower fighter(server, "Fighter");
      ProtocolClient flooder(server);
      flooder.EnterAs("Flooder");
      if (!flooder.Ask<CreateFamilyRspMsg>(CreateFamilyReqMsg{"Floods"}).Family)
        throw std::runtime_error("The flooder has no family.");
      std::atomic<bool> done = false;
      std::atomic<int64_t> invited = 0;
      std::jthread flooding([&] {
        while (!done)
          if (flooder.Ask<InviteJoinMyFamilyRspMsg>(InviteJoinMyFamilyReqMsg{fighter.UserId()}).ErrorCode == 0)
            ++invited;
      });
      const auto start = steady_clock::now();
      times = LinkTimes(fighter);
      done = true;
      invitedPerSecond = static_cast<double>(invited) / duration<double>(steady_clock::now() - start).count();
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    std::ranges::sort(times);
    state.SetIterationTime(0);
    state.counters["links"] = static_cast<double>(times.size());
    state.counters["invited_per_s"] = invitedPerSecond;
    state.counters["p90_ms"] = times[times.size() * 9 / 10];
    state.counters["worst_ms"] = times.back();
    Report(state, "median_ms", times[times.size() / 2], MostMedianMs);
  }
}
BENCHMARK(FloodedFightByInvitations)->Name("FloodedFight/Invitations")->Iterations(1)->UseManualTime();

}  // namespace
}  // namespace bench
