// A fighter links on a brisk board over the protocol while another connection floods the server with one kind of
// request: the round trip of each link shows what the flood costs the fight.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "Crowd.h"
#include "HttpsCrowd.h"
#include "Measures.h"
#include "common/bytes/TextCodes.h"
#include "common/core/Format.h"
#include "common/crypto/Hash.h"
#include "common/records/Json.h"
#include "models/fight/FightStateId.h"
#include "models/social/ImageUpload.h"
#include "network/kcp/KcpEngine.h"
#include "network/kcp/KcpHeader.h"
#include "network/service/GatewayUrl.h"
#include "network/service/NetMessageSerializer.h"
#include "network/transports/kcp/KcpNetProtocol.h"
#include "network/transports/tcp/TcpNetProtocol.h"
#include "network/web/HttpClient.h"
#include "serialisation/account/BindingMessages.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "serialisation/fight/BoardMessages.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/progression/AchievementMessages.h"
#include "serialisation/progression/RankMessages.h"
#include "serialisation/social/ChatMessages.h"
#include "serialisation/social/FamilyAdministrationMessages.h"
#include "serialisation/social/FamilyMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "support/common/Folders.h"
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

constexpr size_t Links = 200;          // as `LinkTimes` plays by default
constexpr int32_t StoredPeople = 300;  // for searches and boards, each with settings as large as they may be
constexpr double MostMedianMs = 20;

enum class Flood { None, Registrations, Bindings, Searches, Leaderboards, PrivateLines };

// The fighter's round trips while a flood ran, beside how many of the flood's requests went through in a second.
void ReportLinks(benchmark::State& state, std::vector<double> times, const char* rateName, double rate) {
  std::ranges::sort(times);
  state.SetIterationTime(0);
  state.counters["links"] = static_cast<double>(times.size());
  state.counters[rateName] = rate;
  state.counters["p90_ms"] = times[times.size() * 9 / 10];
  state.counters["worst_ms"] = times.back();
  Report(state, "median_ms", times[times.size() / 2], MostMedianMs);
}

// The fighter's round trips and the honest players' sign-ins while a crowd ran, each sorted, beside how many of the
// crowd's requests were answered in a second.
void CountLinksBesideSignIns(benchmark::State& state, std::vector<double>& times, std::vector<double>& signIns,
                             double floodPerSecond) {
  std::ranges::sort(times);
  std::ranges::sort(signIns);
  state.SetIterationTime(0);
  state.counters["links"] = static_cast<double>(times.size());
  state.counters["flood_per_s"] = floodPerSecond;
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p90_ms"] = times[times.size() * 9 / 10];
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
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
    ReportLinks(state, std::move(times), "flood_per_s", floodPerSecond);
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
    ReportLinks(state, std::move(times), "invited_per_s", invitedPerSecond);
  }
}
BENCHMARK(FloodedFightByInvitations)->Name("FloodedFight/Invitations")->Iterations(1)->UseManualTime();

// Floods that speak the wire itself, over TCP, as a stranger's program would: requests pipelined without waiting for
// their answers, connections that read nothing and are dropped, and crowds from many addresses that never enter the
// game, either sending frames that they never end or pinging now and then.
enum class WireFlood {
  PipelinedRefusals,
  PipelinedPings,
  DeafDrops,
  UnfinishedFrames,
  PingingCrowd,
  // The pinging crowd with each connection's first ping as soon as it is open, coming back 5 s after a close; the same
  // coming back at once; and one that sends one ping and then nothing, coming back at once.
  PingingWaves,
  PingingRush,
  OnePingRush,
  // No crowd at all: the same honest players and fighter for as long, what the server would hold without a crowd.
  NoCrowd,
};

constexpr bool IsLongCrowd(WireFlood flood) {
  return flood == WireFlood::PingingWaves || flood == WireFlood::PingingRush || flood == WireFlood::OnePingRush ||
         flood == WireFlood::NoCrowd;
}

// Two from each of 2,048 addresses; 16, as many as an address may hold before entering, from each of 1,244.
constexpr CrowdSize UnfinishedCrowd{2048, 2}, PingingCrowd{1244, 16};
// The server's files while the pinging crowd comes: fewer than the crowd, which must fit in this process's own.
constexpr rlim_t CrowdedServerFiles = 16'384;

constexpr auto WireFloodTime = seconds(20);
// The long crowds last two minutes, and the server's size is read again half a minute after they have gone: within
// twice its size before they came.
constexpr auto LongCrowdTime = seconds(120), AfterCrowd = seconds(30);
constexpr double MostAfterCrowdRatio = 2;
constexpr double MostPeakMiB = 500, MostWorstMs = 1000;
// Past this the flood stops, so that a server that does not hold it does not take the machine.
constexpr double FloodStopMiB = 2048;

// A blocking loopback connection whose sends say whether the server still takes them.
class Pipe {
 public:
  explicit Pipe(int32_t port, int receiveBuffer = 0) {
    if (receiveBuffer > 0) setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    const timeval patience{.tv_sec = 2};
    setsockopt(m_socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    m_open = connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  ~Pipe() { close(m_socket); }

  bool Send(std::string_view bytes) {
    while (m_open && !bytes.empty()) {
      const ssize_t sent = send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      m_open = sent > 0;
      if (m_open) bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return m_open;
  }
  // Reads and drops what has come.
  void Skim() {
    for (char unread[65536]; recv(m_socket, unread, sizeof unread, MSG_DONTWAIT) > 0;) {
    }
  }

 private:
  int m_socket = socket(AF_INET, SOCK_STREAM, 0);
  bool m_open = false;
};

// Pipes that the server has dropped are opened again, after a pause that keeps a refused one from spinning.
void Flooding(WireFlood flood, int32_t port, const std::atomic<bool>& done, std::atomic<int64_t>& sent) {
  const std::string refusals = Framed(ReportStandbyMsg{}, 1000), pings = Framed(PingReqMsg{1}, 1000);
  const std::string garbage = std::string("\x20\0\0\0", 4) + std::string(32, '\x5A');
  const auto pause = [] { std::this_thread::sleep_for(milliseconds(10)); };
  switch (flood) {
    case WireFlood::PipelinedRefusals:
      while (!done) {
        Pipe pipe(port);
        for (; !done && pipe.Send(refusals); sent += 1000) {
        }
        pause();
      }
      break;
    case WireFlood::PipelinedPings: {
      std::vector<std::jthread> pipes;
      pipes.reserve(8);
      for (int32_t i = 0; i < 8; ++i) {
        pipes.emplace_back([&] {
          while (!done) {
            Pipe pipe(port);
            for (; !done && pipe.Send(pings); sent += 1000) pipe.Skim();
            pause();
          }
        });
      }
      break;
    }
    // What the server closes comes back a second later, or the pinging crowd's after 5 s.
    case WireFlood::UnfinishedFrames:
      sent = RunCrowd(port, CrowdHabit::UnfinishedFrame, UnfinishedCrowd, {}, seconds(1), done);
      break;
    case WireFlood::PingingCrowd:
    case WireFlood::PingingWaves:
    case WireFlood::PingingRush:
    case WireFlood::OnePingRush: {
      rlimit files{};
      getrlimit(RLIMIT_NOFILE, &files);
      const CrowdSize size{std::min<int32_t>(PingingCrowd.Addresses,
                                             static_cast<int32_t>((files.rlim_cur - 512) / PingingCrowd.PerAddress)),
                           PingingCrowd.PerAddress};
      const CrowdHabit habit = flood == WireFlood::PingingCrowd  ? CrowdHabit::Pinging
                               : flood == WireFlood::OnePingRush ? CrowdHabit::OnePing
                                                                 : CrowdHabit::PingingAtOnce;
      const seconds comeBack(flood == WireFlood::PingingCrowd || flood == WireFlood::PingingWaves ? 5 : 0);
      sent = RunCrowd(port, habit, size, Framed(PingReqMsg{1}), comeBack, done);
      break;
    }
    case WireFlood::NoCrowd:
      while (!done) std::this_thread::sleep_for(milliseconds(100));
      break;
    case WireFlood::DeafDrops: {
      // Four at a time ask for large answers that they never read, which the server refuses with an echo of the
      // request, at a pace that it keeps up with: about 3 MB each, in letters at random that do not compress, more
      // than the system's buffers take from a peer that reads nothing and less than the server lets wait. Then they
      // send what is no package, for which they are dropped, and stay open and silent until the next four.
      std::minstd_rand random;
      std::string letters(60'000, 'a');
      for (char& letter : letters) letter = static_cast<char>('a' + random() % 26);
      const std::string bulky = Framed(TakeAchievementAwardReqMsg{letters});
      while (!done) {
        std::vector<std::unique_ptr<Pipe>> deaf;
        deaf.reserve(4);
        for (int32_t i = 0; i < 4; ++i) deaf.push_back(std::make_unique<Pipe>(port, 4096));
        for (int32_t round = 0; round < 50 && !done; ++round, sent += 4) {
          for (const auto& pipe : deaf) pipe->Send(bulky);
          std::this_thread::sleep_for(milliseconds(10));
        }
        for (const auto& pipe : deaf) pipe->Send(garbage);
        for (int32_t tenth = 0; tenth < 35 && !done; ++tenth) std::this_thread::sleep_for(milliseconds(100));
      }
      break;
    }
  }
}

void WireFloodedFight(benchmark::State& state, WireFlood flood) {
  for (auto _ : state) {
    std::vector<double> times, signIns;
    double floodPerSecond = 0, peak = 0, quiet = 0, after = 0;
    std::atomic<int32_t> failedSignIns = 0;
    try {
      support::ShippedTables tables;
      rlimit files{};
      getrlimit(RLIMIT_NOFILE, &files);
      files.rlim_cur = files.rlim_max;  // for a crowd, as the server raises its own
      setrlimit(RLIMIT_NOFILE, &files);
      auto overrides = support::BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 300})");
      // The honest players all come from loopback's one address, which would spend its registrations within a minute.
      if (IsLongCrowd(flood)) overrides["Server/AccountTuning.json"] = R"({"HashesPerAddress": 100000})";
      support::ServerProcess server(overrides);
      const rlimit crowded{CrowdedServerFiles, CrowdedServerFiles};
      if ((flood == WireFlood::PingingCrowd || IsLongCrowd(flood)) &&
          prlimit(server.ProcessId(), RLIMIT_NOFILE, &crowded, nullptr) != 0)
        throw std::runtime_error("The server's files cannot be bounded.");
      FightFollower fighter(server, "Fighter");
      quiet = PeakMiB(server.ProcessId(), "VmRSS:");
      const int32_t port = network::GatewayUrl::Parse(server.Url("tcp")).Port;
      std::atomic<bool> done = false;
      std::atomic<int64_t> sent = 0;
      const auto start = steady_clock::now();
      std::jthread flooding([&] { Flooding(flood, port, done, sent); });
      // Whether an honest player still signs in, every half second, newcomers and, in every third round, a player
      // coming back; and the server's size.
      std::jthread signingIn([&] {
        for (int32_t round = 0; !done; ++round) {
          const auto asked = steady_clock::now();
          try {
            ProtocolClient honest(server);
            if (!honest.EnterAs(round % 3 == 2 ? "Returning" : Format("Honest{0}", round)))
              throw std::runtime_error("The player did not enter the game.");
          } catch (const std::exception&) {
            ++failedSignIns;
          }
          signIns.push_back(duration<double, std::milli>(steady_clock::now() - asked).count());
          std::this_thread::sleep_for(milliseconds(500));
        }
      });
      std::jthread watching([&] {
        for (; !done; std::this_thread::sleep_for(milliseconds(100)))
          if (PeakMiB(server.ProcessId()) > FloodStopMiB) done = true;
      });
      // At a player's pace, for as long as the flood lasts.
      times = LinkTimes(fighter, start + (IsLongCrowd(flood) ? LongCrowdTime : WireFloodTime),
                        std::numeric_limits<size_t>::max(), milliseconds(50));
      done = true;
      flooding.join();
      signingIn.join();
      watching.join();
      peak = PeakMiB(server.ProcessId());
      if (IsLongCrowd(flood)) {
        std::this_thread::sleep_for(AfterCrowd);
        after = PeakMiB(server.ProcessId(), "VmRSS:");
      }
      floodPerSecond = static_cast<double>(sent) / duration<double>(steady_clock::now() - start).count();
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    CountLinksBesideSignIns(state, times, signIns, floodPerSecond);
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["sign_ins"] = static_cast<double>(signIns.size());
    state.counters["failed_sign_ins"] = failedSignIns.load();
    state.counters["worst_sign_in_ms"] = signIns.empty() ? 0 : signIns.back();
    state.counters["peak_mib"] = peak;
    if (IsLongCrowd(flood)) {
      state.counters["quiet_mib"] = quiet;
      state.counters["after_mib"] = after;
      Report(state, "after_to_quiet", after / quiet, MostAfterCrowdRatio, true,
             Format("worst link {0:F0} ms; server's peak {1:F0} MiB against {2:F0}", times.back(), peak, MostPeakMiB));
      continue;
    }
    Report(state, "worst_ms", times.back(), MostWorstMs, true,
           Format("server's peak {0:F0} MiB against {1:F0}", peak, MostPeakMiB));
  }
}
// Rows of `FloodedFight`, beside the floods of whole requests.
const bool WireFloodsRegistered = [] {
  const std::pair<const char*, WireFlood> rows[] = {{"PipelinedRefusals", WireFlood::PipelinedRefusals},
                                                    {"PipelinedPings", WireFlood::PipelinedPings},
                                                    {"DeafDrops", WireFlood::DeafDrops},
                                                    {"UnfinishedFrames", WireFlood::UnfinishedFrames},
                                                    {"PingingCrowd", WireFlood::PingingCrowd}};
  for (const auto& [name, flood] : rows)
    benchmark::RegisterBenchmark(Format("FloodedFight/{0}", name).c_str(), WireFloodedFight, flood)
        ->Iterations(1)
        ->UseManualTime();
  return true;
}();

// Crowds from many addresses that come back as soon as they may, for two minutes each, and the same two minutes with
// no crowd, whose size after is what the honest load alone leaves.
const bool LongCrowdsRegistered = [] {
  const std::pair<const char*, WireFlood> rows[] = {{"PingingWaves", WireFlood::PingingWaves},
                                                    {"OnePingRush", WireFlood::OnePingRush},
                                                    {"PingingRush", WireFlood::PingingRush},
                                                    {"NoCrowd", WireFlood::NoCrowd}};
  for (const auto& [name, flood] : rows)
    benchmark::RegisterBenchmark(Format("FloodedFight/{0}", name).c_str(), WireFloodedFight, flood)
        ->Iterations(1)
        ->UseManualTime();
  return true;
}();

// Strangers at the doors, where no request is made: datagrams from ever new endpoints at the KCP port, handshakes
// answered there without reading the server's side, or connections that say nothing, each from a loopback address of
// its own, at the HTTPS one. Or a stranger allowed to forge datagrams, who speaks for a player over KCP. Or strangers
// who send a request's body at the HTTPS port and never end it, with the server on their cores (`HttpsCrowd.h`). Or
// strangers who ask once for the largest bundle and never read its answer, from 20 addresses or from one. Or strangers
// who ask for the largest picture that a throw-away account could upload: 200 who each take it at 9 KiB a second, or 64
// keep-alive connections from 4 addresses with 16 requests each in flight. Or 256 keep-alive connections from 256
// addresses with 16 requests each in flight for a kept replay or for the client configuration, text answers that the
// server makes; or 2,000 readers of 64 addresses that each ask 16 times for a kept replay at once and never read, or
// 4,000 of 128 addresses. Or a file flood: 1,000 keep-alive connections from 1,000 addresses, each with 16 requests in
// flight for that picture or for the largest bundle, half for each.
enum class Strangers {
  Datagrams,
  BlindHandshakes,
  Connections,
  ForgedDatagrams,
  HalfSentBodies,
  NearlyWholeBodies,
  SlowReaders,
  SlowReadersFromOneAddress,
  PictureReaders,
  PictureAskers,
  ReplayAskers,
  ConfigAskers,
  DeafReplayReaders,
  ManyDeafReplayReaders,
  DeafBundleReaders,
  FileFlood
};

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

// The segments of a conversation's first messages, as a client in the conversation that every stranger opens in
// would send them: each message one segment, its sequence to be set.
std::vector<Bytes> Segments(const std::vector<std::pair<KcpNetCommandId, Bytes>>& commands) {
  std::vector<Bytes> segments;
  KcpEngine kcp({}, [&](ByteSpan datagram) {
    for (ByteSpan rest = datagram; const auto header = KcpHeader::Read(rest);) {
      segments.emplace_back(rest.begin(), rest.begin() + KcpHeader::Size + header->Length);
      rest = rest.subspan(KcpHeader::Size + header->Length);
    }
  });
  for (const auto& [id, body] : commands) KcpNetProtocol::SendCommand(kcp, id, body);
  kcp.Flush(0);
  return segments;
}

void Resequence(Bytes& segment, uint32_t sequence) {
  KcpHeader header = KcpHeader::Read(segment).value();
  header.Sequence = sequence;
  Bytes written;
  header.AppendTo(written);
  std::ranges::copy(written, segment.begin());
}

// As many loopback addresses as the unentered connections of each allow: from each endpoint a `Connect`, then, without
// reading the server's answer, the acknowledgement of the one segment that it sends first, the `ConnectAck`, and then
// 63 pushes of about 1,000 bytes behind a missing one, which the server would keep until that came. Returns how many
// handshakes were answered so. Each of the `Flooders` threads answers from addresses of its own.
constexpr uint32_t Flooders = 3;
int64_t AnswerBlindly(int32_t port, uint32_t flooder, const std::atomic<bool>& done) {
  const std::vector<Bytes> opening = Segments({{KcpNetCommandId::Connect, {}}});
  Bytes answer;
  KcpHeader{.Conversation = KcpSettings{}.Conversation, .Command = KcpCommand::Ack, .Window = 64, .Unacknowledged = 1}
      .AppendTo(answer);
  std::vector<Bytes> early(7);  // of nine segments each, which the system's buffers take more readily than one
  uint32_t sequence = 2;
  for (Bytes& segment : Segments({63, {KcpNetCommandId::Transfer, Bytes(990, 'x')}})) {
    Resequence(segment, sequence);
    std::ranges::copy(segment, back_inserter(early.at((sequence++ - 2) / 9)));
  }

  const sockaddr_in server = Loopback(1, port);
  const auto send = [&](int udp, const Bytes& datagram) {
    return sendto(udp, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&server), sizeof server) >
           0;
  };
  constexpr uint32_t Addresses = 2'000 / Flooders, EachAddress = 16, Batch = 64;
  int64_t answered = 0;
  for (uint32_t endpoint = 0; !done; endpoint += Batch) {
    std::vector<int> batch;
    for (uint32_t next = endpoint; next < endpoint + Batch; ++next) {
      const uint32_t address = flooder * Addresses + next / EachAddress % Addresses;
      const sockaddr_in from = Loopback((2 + address / 250) << 8 | (1 + address % 250));
      const int udp = socket(AF_INET, SOCK_DGRAM, 0);
      if (bind(udp, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0 && send(udp, opening.at(0))) {
        batch.push_back(udp);
      } else {
        close(udp);
      }
    }
    std::this_thread::sleep_for(1ms);  // for the server to have sent what is answered
    for (const int udp : batch) {
      if (send(udp, answer)) ++answered;
      for (const Bytes& datagram : early) send(udp, datagram);
      close(udp);
    }
  }
  return answered;
}

// The local port of the one socket that is connected to the KCP port, from the system's table of sockets.
std::optional<int32_t> PortTalkingTo(int32_t port) {
  std::ifstream table("/proc/net/udp");
  std::string line;
  std::getline(table, line);
  std::optional<int32_t> found;
  for (std::string slot, local, remote; table >> slot >> local >> remote && std::getline(table, line);) {
    if (remote == Format("0100007F:{0:X4}", port)) found = std::stoi(local.substr(local.find(':') + 1), nullptr, 16);
  }
  return found;
}

// From the player's own address and port, as only a raw socket can send: requests to change his motto, in the
// conversation that every stranger opens in, each a segment of its own, at sequence numbers sprayed over the first
// few thousand, 40 to a datagram. Returns how many datagrams were sent.
int64_t ForgeDatagrams(int32_t port, int32_t victimPort, const std::atomic<bool>& done) {
  const int raw = socket(AF_INET, SOCK_RAW, IPPROTO_RAW);
  if (raw < 0) throw std::runtime_error("Forging datagrams needs a raw socket, which only root may open.");
  const PooledBytes body = NetMessageSerializer::Serialize(ModifySignatureReqMsg{"forged"});
  Bytes package;
  NetPackage::ToBytes(TableOf<ModifySignatureReqMsg>(), body.Span(), 0, true, [&](ByteSpan bytes) {
    package.assign(bytes.begin(), bytes.end());
    return true;
  });
  const Bytes request = Segments({{KcpNetCommandId::Transfer, package}}).at(0);

  constexpr uint32_t PerDatagram = 40, Sprayed = 1'000;
  const sockaddr_in server = Loopback(1, port);
  int64_t sent = 0;
  for (uint32_t first = 0; !done; first = (first + PerDatagram / 2) % Sprayed) {
    Bytes datagram(28);  // the IP header, which the system completes, and the UDP one, without a checksum
    for (uint32_t sequence = first; sequence < first + PerDatagram; ++sequence) {
      Bytes segment = request;
      Resequence(segment, sequence);
      std::ranges::copy(segment, back_inserter(datagram));
    }
    const auto put16 = [&](size_t offset, uint32_t value) {
      datagram[offset] = static_cast<uint8_t>(value >> 8);
      datagram[offset + 1] = static_cast<uint8_t>(value);
    };
    datagram[0] = 0x45;
    put16(2, static_cast<uint32_t>(datagram.size()));
    datagram[8] = 64;
    datagram[9] = IPPROTO_UDP;
    std::memcpy(&datagram[12], &server.sin_addr, 4);
    std::memcpy(&datagram[16], &server.sin_addr, 4);
    put16(20, static_cast<uint32_t>(victimPort));
    put16(22, static_cast<uint32_t>(port));
    put16(24, static_cast<uint32_t>(datagram.size() - 20));
    if (sendto(raw, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&server), sizeof server) > 0)
      ++sent;
    std::this_thread::sleep_for(1ms);
  }
  close(raw);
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
// The bodies' crowds: four threads on four cores, which they share with the server, holding 20,000 half-sent
// bodies, as many as the process may, or 48 nearly whole ones, for a minute.
constexpr int32_t BodySenders = 4, NearlyWholeBodies = 48;
constexpr seconds BodiesTime{60};
// 200 readers from 20 addresses, 10 to each, within the bound of an address; or 64 from one, twice that bound.
constexpr int32_t SlowReaders = 200, SlowReaderAddresses = 20, SlowReadersFromOne = 64;
constexpr size_t PictureReaderRate = 9 << 10;
constexpr int32_t PictureAskers = 64, PictureRequestsInFlight = 16;
// On two cores, which the server shares with them.
constexpr int32_t TextAskers = 256, TextCrowdCores = 2;
// 32 to an address, its bound, each with a window of 2 KiB.
constexpr int32_t DeafReaders = 2'000, DeafReaderAddresses = 64, DeafRequests = 16;
constexpr int DeafWindow = 2048;
constexpr int32_t ManyDeafReaders = 4'000, ManyDeafReaderAddresses = 128;
constexpr int32_t FileFlooders = 1'000;
// The honest web user's client configuration, over a connection of its own, within that beside a file flood.
constexpr double MostConfigMs = 2'000;
// Beside a file flood, the honest web user also uploads a picture of 200 kB, within his ten a minute.
constexpr size_t HonestPictureSize = 200'000;
constexpr seconds HonestUploadEvery{7};
// What the system's TCP may hold beside them, of every program on the machine: its pressure mark here is 1.5 GiB.
constexpr double MostSystemTcpMiB = 400;

// A PNG of 4,194,204 bytes, just under the album's 4 MiB, whole as the server checks it; its thumbnail is small. Its
// checksums are not what a decoder would want, which the server does not read. Each `seed` makes other bytes.
Bytes Png(size_t size, uint32_t seed = 0) {
  const auto chunk = [](Bytes& png, std::string_view type, const Bytes& data) {
    const auto length = static_cast<uint32_t>(data.size());
    for (const int shift : {24, 16, 8, 0}) png.push_back(static_cast<uint8_t>(length >> shift));
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    png.insert(png.end(), 4, 0);
  };
  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  chunk(png, "IHDR", Bytes{0, 0, 4, 0, 0, 0, 4, 0, 8, 6, 0, 0, 0});
  Bytes data(size - png.size() - 12 - 12);
  for (size_t at = 0; at < data.size(); ++at) data[at] = static_cast<uint8_t>(at * 131 + at / 4099 + seed);
  chunk(png, "IDAT", data);
  chunk(png, "IEND", {});
  return png;
}

// Uploads a picture as a signed-in player would, and gives the answer's code; throws if it was not answered.
int32_t UploadPicture(const support::ServerProcess& server, const std::string& token, const Bytes& image) {
  const UploadRequest upload{
      .Name = Hash::Md5(image), .Image = Base64::Encode(image), .SmallImage = Base64::Encode(Png(1'000))};
  HttpRequest request{.Url = server.Url("https") + "/upload-image", .Body = ToJsonText(upload), .Timeout = 30};
  request.Headers.Set("Token", token);
  request.Headers.Set("Content-Type", "application/json");
  const HttpResponse response = HttpClient::SendAsync(request).Get();
  response.EnsureSuccess();
  return ParseJson<UploadResult>(response.Body).ErrorCode;
}

// Uploads the largest picture, and gives its path on the HTTPS port.
std::string UploadLargestPicture(const support::ServerProcess& server) {
  ProtocolClient uploader(server, "tcp");
  uploader.EnterAs("Uploader");
  const Bytes image = Png(4'194'204);
  if (const int32_t code = UploadPicture(server, uploader.Token(), image); code != 0)
    throw std::runtime_error(Format("The picture was refused: {0}", code));
  return "/images/" + Hash::Md5(image);
}

// The kept replay that says the most, of the fights played so far, as its path on the HTTPS port and the length of its
// answer's body; asking for it takes a player's token.
std::pair<std::string, size_t> LongestKeptReplay(const support::ServerProcess& server, const std::string& token) {
  std::string longest;
  size_t most = 0;
  for (int64_t id = 1; id <= 64; ++id) {
    HttpRequest request{.Url = Format("{0}/replay?id={1}", server.Url("https"), id), .Timeout = 30};
    request.Headers.Set("Token", token);
    const HttpResponse response = HttpClient::SendAsync(request).Get();
    if (response.Status != 200 || ParseJsonTree(response.Body)->at("ErrorCode") != 0 || response.Body.size() <= most)
      continue;
    most = response.Body.size();
    longest = Format("/replay?id={0}", id);
  }
  if (longest.empty()) throw std::runtime_error("No replay is kept.");
  return {longest, most};
}

// The largest bundle that the server offers, as its path on the HTTPS port.
std::string LargestBundle() {
  const std::filesystem::path remote = support::BuildFolder() / "content/remote";
  std::filesystem::path largest;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(remote)) {
    if (entry.is_regular_file() && (largest.empty() || entry.file_size() > file_size(largest))) largest = entry.path();
  }
  if (largest.empty()) throw std::runtime_error("No bundle has been packed.");
  return "/bundles/" + relative(largest, remote).generic_string();
}

// The fighter's links in quiet, then while strangers come; meanwhile a player signs in again and again, each time from
// the client configuration over a new HTTPS connection, over the gateway of the door that is flooded (over TCP while
// KCP handshakes are answered blindly, as it was TCP that they shut). Where datagrams are forged, a player over KCP
// counts the answers to requests that he never made, and asks one of his own at the end.
void StrangersAtTheDoor(benchmark::State& state, Strangers strangers) {
  for (auto _ : state) {
    std::vector<double> quiet, times, signIns;
    int32_t failedSignIns = 0;
    double worstConfig = 0, worstHandshake = 0, worstFirstAnswer = 0;
    std::vector<double> honestUploads;  // the honest web user's, answered Success
    int32_t honestUploadsFailed = 0;
    double peak = 0, floodPerSecond = 0, forgedServed = 0, victimAnswered = 0, quietMiB = 0, afterMiB = 0;
    int32_t heldAtEnd = 0;
    const bool readers = strangers == Strangers::SlowReaders || strangers == Strangers::SlowReadersFromOneAddress;
    const bool fileFlood = strangers == Strangers::FileFlood;
    const bool pictures = strangers == Strangers::PictureReaders || strangers == Strangers::PictureAskers || fileFlood;
    const bool texts = strangers == Strangers::ReplayAskers || strangers == Strangers::ConfigAskers ||
                       strangers == Strangers::DeafReplayReaders || strangers == Strangers::ManyDeafReplayReaders ||
                       strangers == Strangers::DeafBundleReaders;
    const bool bodies = strangers == Strangers::HalfSentBodies || strangers == Strangers::NearlyWholeBodies ||
                        readers || pictures || texts;
    TcpTotals quietTcp, peakTcp;
    size_t answerBytes = 0;
    try {
      support::ShippedTables tables;
      rlimit descriptors{};
      getrlimit(RLIMIT_NOFILE, &descriptors);
      descriptors.rlim_cur = descriptors.rlim_max;  // for the flood, as the server raises its own
      setrlimit(RLIMIT_NOFILE, &descriptors);
      support::ServerProcess server(support::BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 300})"));
      const bool atKcp = strangers != Strangers::Connections && !bodies;
      const std::string scheme =
          strangers == Strangers::Datagrams || strangers == Strangers::ForgedDatagrams ? "kcp" : "tcp";
      support::ProtocolClient(server, scheme).EnterAs("Honest");
      FightFollower fighter(server, "Fighter");
      quiet = LinkTimes(fighter);
      std::optional<support::ProtocolClient> victim;
      if (strangers == Strangers::ForgedDatagrams) victim.emplace(server, "kcp").EnterAs("Victim");
      const std::string picture = pictures ? UploadLargestPicture(server) : "";
      const std::string token = "Token: " + fighter.Token() + "\r\n";
      const auto kept = texts ? LongestKeptReplay(server, fighter.Token()) : std::pair<std::string, size_t>{};
      const std::string replay = kept.first;
      answerBytes = kept.second;
      quietTcp = SystemTcp();
      const cpu_set_t cores = FirstCores(texts || fileFlood ? TextCrowdCores : BodySenders);
      if (bodies) Pin(server.ProcessId(), cores);
      quietMiB = PeakMiB(server.ProcessId(), "VmRSS:");

      std::atomic<bool> done = false;
      std::atomic<int64_t> flooded = 0;
      const int32_t port = GatewayUrl::Parse(server.Url(atKcp ? "kcp" : "https")).Port;
      const std::optional<int32_t> victimPort = victim ? PortTalkingTo(port) : std::nullopt;
      if (victim && !victimPort) throw std::runtime_error("The player's port is not in the table of sockets.");
      std::jthread flooding([&] {
        switch (strangers) {
          case Strangers::Datagrams:
            flooded = SendDatagrams(port, done);
            break;
          case Strangers::BlindHandshakes: {
            std::vector<std::jthread> flooders;
            for (uint32_t flooder = 0; flooder < Flooders; ++flooder)
              flooders.emplace_back([&, flooder] { flooded += AnswerBlindly(port, flooder, done); });
            break;
          }
          case Strangers::Connections:
            flooded = HoldConnections(port, std::min<size_t>(HeldConnections, descriptors.rlim_max - 1000), done);
            break;
          case Strangers::ForgedDatagrams:
            flooded = ForgeDatagrams(port, *victimPort, done);
            break;
          case Strangers::HalfSentBodies:
          case Strangers::NearlyWholeBodies: {
            const bool half = strangers == Strangers::HalfSentBodies;
            const auto most =
                half ? static_cast<int32_t>(std::min<rlim_t>(20'000, descriptors.rlim_max - 1000)) : NearlyWholeBodies;
            std::vector<std::jthread> senders;
            senders.reserve(BodySenders);
            for (int32_t sender = 0; sender < BodySenders; ++sender)
              senders.emplace_back([&, sender, most, half] {
                sched_setaffinity(0, sizeof cores, &cores);
                flooded += RunHttpsCrowd(port, half ? HttpsHabit::HalfSentBody : HttpsHabit::NearlyWholeBody,
                                         most / BodySenders, sender * 15'000, done);
              });
            break;
          }
          case Strangers::SlowReaders:
          case Strangers::SlowReadersFromOneAddress: {
            const bool one = strangers == Strangers::SlowReadersFromOneAddress;
            const std::string target = LargestBundle();
            std::vector<std::jthread> readers;
            readers.reserve(BodySenders);
            for (int32_t sender = 0; sender < BodySenders; ++sender)
              readers.emplace_back([&, sender, one, target] {
                sched_setaffinity(0, sizeof cores, &cores);
                const int32_t addresses = one ? 1 : SlowReaderAddresses / BodySenders;
                flooded += RunSlowReaders(port, target, (one ? SlowReadersFromOne : SlowReaders) / BodySenders,
                                          one ? 0 : sender * addresses, addresses, done);
              });
            break;
          }
          case Strangers::PictureReaders: {
            std::vector<std::jthread> readers;
            readers.reserve(BodySenders);
            for (int32_t sender = 0; sender < BodySenders; ++sender)
              readers.emplace_back([&, sender] {
                sched_setaffinity(0, sizeof cores, &cores);
                const int32_t addresses = SlowReaderAddresses / BodySenders;
                flooded += RunPacedReaders(port, picture, SlowReaders / BodySenders, sender * addresses, addresses,
                                           PictureReaderRate, done);
              });
            break;
          }
          case Strangers::PictureAskers: {
            std::vector<std::jthread> askers;
            askers.reserve(PictureAskers);
            for (int32_t asker = 0; asker < PictureAskers; ++asker)
              askers.emplace_back([&, asker] {
                sched_setaffinity(0, sizeof cores, &cores);
                flooded += RunPipelinedAsker(port, picture, PictureRequestsInFlight, asker % BodySenders, done);
              });
            break;
          }
          case Strangers::ReplayAskers:
          case Strangers::ConfigAskers: {
            const std::string target =
                strangers == Strangers::ReplayAskers ? replay : "/config?platform=0&channel=0&system=0&version=0";
            std::vector<std::jthread> askers;
            askers.reserve(TextAskers);
            for (int32_t asker = 0; asker < TextAskers; ++asker)
              askers.emplace_back([&, asker, target] {
                sched_setaffinity(0, sizeof cores, &cores);
                flooded += RunPipelinedAsker(port, target, PictureRequestsInFlight, asker, done, token);
              });
            break;
          }
          case Strangers::DeafReplayReaders:
          case Strangers::ManyDeafReplayReaders:
          case Strangers::DeafBundleReaders: {
            const bool many = strangers == Strangers::ManyDeafReplayReaders;
            const std::string target = strangers == Strangers::DeafBundleReaders ? LargestBundle() : replay;
            std::vector<std::jthread> readers;
            readers.reserve(BodySenders);
            for (int32_t sender = 0; sender < BodySenders; ++sender)
              readers.emplace_back([&, sender, many] {
                sched_setaffinity(0, sizeof cores, &cores);
                const int32_t addresses = (many ? ManyDeafReaderAddresses : DeafReaderAddresses) / BodySenders;
                flooded += RunDeafReaders(port, target, token, DeafRequests, DeafWindow,
                                          (many ? ManyDeafReaders : DeafReaders) / BodySenders, sender * addresses,
                                          addresses, done);
              });
            break;
          }
          case Strangers::FileFlood: {
            const std::string bundle = LargestBundle();
            std::vector<std::jthread> askers;
            askers.reserve(FileFlooders);
            for (int32_t asker = 0; asker < FileFlooders; ++asker)
              askers.emplace_back([&, asker] {
                sched_setaffinity(0, sizeof cores, &cores);
                const sched_param normal{};
                sched_setscheduler(0, SCHED_OTHER, &normal);
                flooded +=
                    RunPipelinedAsker(port, asker % 2 == 0 ? picture : bundle, PictureRequestsInFlight, asker, done);
              });
            break;
          }
        }
      });
      std::jthread sampling([&] {
        for (; !done; std::this_thread::sleep_for(100ms)) {
          const TcpTotals now = SystemTcp();
          peakTcp = {std::max(peakTcp.MiB, now.MiB), std::max(peakTcp.Orphans, now.Orphans)};
        }
      });
      std::jthread signingIn([&] {
        const std::string config = server.Url("https") + "/config?platform=0&channel=0&system=0&version=0";
        auto nextUpload = steady_clock::now();
        for (; !done; std::this_thread::sleep_for(100ms)) {
          if (fileFlood) {
            // A newcomer's own handshake and first answer, apart from the client's.
            const auto [shaken, answered] = TimedAsk(port, "/config?platform=0&channel=0&system=0&version=0");
            worstHandshake = std::max(worstHandshake, shaken < 0 ? 1e9 : shaken);
            worstFirstAnswer = std::max(worstFirstAnswer, answered < 0 ? 1e9 : answered);
          }
          const auto start = steady_clock::now();
          try {
            HttpClient::SendAsync({.Url = config, .Headers = {{"Connection", "close"}}, .Timeout = 30})
                .Get()
                .EnsureSuccess();
            worstConfig = std::max(worstConfig, duration<double, std::milli>(steady_clock::now() - start).count());
            support::ProtocolClient honest(server, scheme);
            honest.EnterAs("Honest");
            signIns.push_back(duration<double, std::milli>(steady_clock::now() - start).count());
            if (fileFlood && steady_clock::now() >= nextUpload) {
              nextUpload = steady_clock::now() + HonestUploadEvery;
              const auto began = steady_clock::now();
              try {
                const Bytes image = Png(HonestPictureSize, static_cast<uint32_t>(honestUploads.size() + 1));
                if (UploadPicture(server, honest.Token(), image) == 0)
                  honestUploads.push_back(duration<double, std::milli>(steady_clock::now() - began).count());
                else
                  ++honestUploadsFailed;
              } catch (const std::exception&) {
                ++honestUploadsFailed;
              }
            }
          } catch (const std::exception&) {
            ++failedSignIns;
          }
        }
      });
      const auto start = steady_clock::now();
      while (times.size() < Links || steady_clock::now() < start + (bodies ? BodiesTime : StrangersTime))
        std::ranges::copy(LinkTimes(fighter), back_inserter(times));
      heldAtEnd = EstablishedAt(port);
      done = true;
      flooding.join();
      sampling.join();
      floodPerSecond = static_cast<double>(flooded) / duration<double>(steady_clock::now() - start).count();
      signingIn.join();
      peak = PeakMiB(server.ProcessId());
      if (bodies && !texts && !fileFlood) {
        std::this_thread::sleep_for(AfterCrowd);
        afterMiB = PeakMiB(server.ProcessId(), "VmRSS:");
      }
      if (victim) {
        for (const std::string& name : victim->UnreadNames()) forgedServed += name == "ModifySignatureRspMsg" ? 1 : 0;
        try {
          victim->Ask<PingRspMsg>(PingReqMsg{1});
          victimAnswered = 1;
        } catch (const std::exception&) {
        }
      }
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    std::ranges::sort(quiet);
    CountLinksBesideSignIns(state, times, signIns, floodPerSecond);
    state.counters["quiet_median_ms"] = quiet[quiet.size() / 2];
    state.counters["quiet_worst_ms"] = quiet.back();
    state.counters["sign_ins"] = static_cast<double>(signIns.size());
    state.counters["failed_sign_ins"] = failedSignIns;
    state.counters["worst_sign_in_ms"] = signIns.empty() ? 0 : signIns.back();
    state.counters["worst_config_ms"] = worstConfig;
    state.counters["peak_mib"] = peak;
    if (strangers == Strangers::ForgedDatagrams) {
      state.counters["forged_served"] = forgedServed;
      state.counters["victim_answered"] = victimAnswered;
    }
    if (readers || pictures || texts) state.counters["held_at_end"] = heldAtEnd;
    if (texts) {
      state.counters["quiet_tcp_mib"] = quietTcp.MiB;
      state.counters["peak_tcp_mib"] = peakTcp.MiB;
      state.counters["peak_orphans"] = peakTcp.Orphans;
      state.counters["replay_bytes"] = static_cast<double>(answerBytes);
      Report(state, "p99_ms", times[times.size() * 99 / 100], MostP99Ms, true,
             Format("{0} sign-ins failed; the system's TCP at {1:F0} MiB against {2:F0}", failedSignIns, peakTcp.MiB,
                    MostSystemTcpMiB));
      continue;
    }
    if (fileFlood) {
      state.counters["worst_handshake_ms"] = worstHandshake;
      state.counters["worst_first_answer_ms"] = worstFirstAnswer;
      state.counters["honest_uploads"] = static_cast<double>(honestUploads.size());
      state.counters["honest_uploads_failed"] = honestUploadsFailed;
      state.counters["worst_honest_upload_ms"] = honestUploads.empty() ? 0 : std::ranges::max(honestUploads);
      Report(state, "worst_config_ms", worstConfig, MostConfigMs, true,
             Format("{0} sign-ins failed; the honest user's uploads {1} answered Success, {2} not, the slowest "
                    "{3:F0} ms; fighter's p99 {4:F1} ms",
                    failedSignIns, honestUploads.size(), honestUploadsFailed,
                    state.counters["worst_honest_upload_ms"].value, times[times.size() * 99 / 100]));
      continue;
    }
    if (bodies) {
      state.counters["quiet_mib"] = quietMiB;
      state.counters["after_mib"] = afterMiB;
      state.counters["after_to_quiet"] = afterMiB / quietMiB;
      Report(state, "peak_mib", peak, MostPeakMiB, true,
             Format("{0} sign-ins failed; 30 s after, {1:F2} times its quiet size against {2}", failedSignIns,
                    afterMiB / quietMiB, MostAfterCrowdRatio));
      continue;
    }
    Report(state, "worst_ms", times.back(), MostWorstMs, true,
           Format("server's peak {0:F0} MiB against {1:F0}", peak, MostPeakMiB));
  }
}
// Rows of `FloodedFight` too.
const bool StrangersRegistered = [] {
  for (const auto& [name, strangers] :
       {std::pair{"FloodedFight/KcpStrangers", Strangers::Datagrams},
        std::pair{"FloodedFight/KcpBlindHandshakes", Strangers::BlindHandshakes},
        std::pair{"FloodedFight/KcpForgedDatagrams", Strangers::ForgedDatagrams},
        std::pair{"FloodedFight/IdleHttpsConnections", Strangers::Connections},
        std::pair{"FloodedFight/HalfSentHttpsBodies", Strangers::HalfSentBodies},
        std::pair{"FloodedFight/NearlyWholeHttpsBodies", Strangers::NearlyWholeBodies},
        std::pair{"FloodedFight/SlowBundleReaders", Strangers::SlowReaders},
        std::pair{"FloodedFight/SlowBundleReadersFromOneAddress", Strangers::SlowReadersFromOneAddress},
        std::pair{"FloodedFight/SlowPictureReaders", Strangers::PictureReaders},
        std::pair{"FloodedFight/KeptAlivePictureAskers", Strangers::PictureAskers},
        std::pair{"FloodedFight/KeptAliveReplayAskers", Strangers::ReplayAskers},
        std::pair{"FloodedFight/KeptAliveConfigAskers", Strangers::ConfigAskers},
        std::pair{"FloodedFight/DeafReplayReaders", Strangers::DeafReplayReaders},
        std::pair{"FloodedFight/ManyDeafReplayReaders", Strangers::ManyDeafReplayReaders},
        std::pair{"FloodedFight/DeafBundleReaders", Strangers::DeafBundleReaders},
        std::pair{"FloodedFight/FileFloodFromManyAddresses", Strangers::FileFlood}})
    benchmark::RegisterBenchmark(name, StrangersAtTheDoor, strangers)->Iterations(1)->UseManualTime();
  return true;
}();

// A crowd that registers throw-away accounts as fast as it is answered, from thousands of loopback addresses, with
// the server squeezed onto the crowd's own cores, as a hostile process on the same machine would leave it. Meanwhile a
// newcomer from an address of his own registers and signs in, and a returning player signs in on his known device, each
// every half second, and the fighter links at a player's pace.
constexpr int32_t Registrars = 48, RegistrarAddresses = 4'000;
constexpr auto RegistrationsTime = seconds(120);

// The crowd's addresses, from 127.2.0.1 on, 250 to a /16.
uint32_t CrowdHost(int32_t address) { return static_cast<uint32_t>(2 + address / 250) << 16 | (1 + address % 250); }

// One of the crowd: five registrations a connection, each from the next of its addresses. Returns how many were
// answered.
int64_t Register(int32_t port, int32_t registrar, const std::atomic<bool>& done) {
  int64_t answered = 0;
  for (int32_t connection = 0; !done; ++connection) {
    Caller caller(port, CrowdHost((registrar + connection * Registrars) % RegistrarAddresses));
    for (int32_t round = 0; round < 5 && !done; ++round, ++answered) {
      const auto name = Format("crowd-{0}-{1}-{2}", registrar, connection, round);
      if (!caller.Ask<RegistRspMsg>(RegistReqMsg{.Account = name, .Password = "a-password"})) break;
    }
  }
  return answered;
}

void RegistrationsFromManyAddresses(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<double> times, signIns;
    std::atomic<int32_t> failedNewcomers = 0, failedReturning = 0;
    double floodPerSecond = 0, peak = 0;
    try {
      support::ShippedTables tables;
      support::ServerProcess server(support::BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 300})"));
      ProtocolClient(server).Ask<RegistRspMsg>(RegistReqMsg{.Account = "returning", .Password = "a-password"});
      if (ProtocolClient(server)
              .Ask<LoginRspMsg>(LoginReqMsg{.Account = "returning", .Password = "a-password", .Device = "his-phone"})
              .ErrorCode != 0)
        throw std::runtime_error("The returning player could not sign in.");
      FightFollower fighter(server, "Fighter");
      const cpu_set_t cores = FirstCores(CrowdCores);
      Pin(server.ProcessId(), cores);
      const int32_t port = network::GatewayUrl::Parse(server.Url("tcp")).Port;
      std::atomic<bool> done = false;
      std::atomic<int64_t> answered = 0;
      const auto start = steady_clock::now();
      std::vector<std::jthread> crowd;
      crowd.reserve(Registrars);
      for (int32_t registrar = 0; registrar < Registrars; ++registrar) {
        crowd.emplace_back([&, registrar] {
          sched_setaffinity(0, sizeof cores, &cores);
          answered += Register(port, registrar, done);
        });
      }
      std::jthread signingIn([&] {
        for (int32_t round = 0; !done; ++round) {
          const auto asked = steady_clock::now();
          // Each newcomer from an address of his own, outside the crowd's networks.
          Caller newcomer(port, static_cast<uint32_t>(1 << 16 | (round / 250 % 250) << 8 | (1 + round % 250)));
          const String name = Format("newcomer-{0}", round);
          if (newcomer.Ask<RegistRspMsg>(RegistReqMsg{.Account = name, .Password = "a-password"}) != 0 ||
              newcomer.Ask<LoginRspMsg>(LoginReqMsg{.Account = name, .Password = "a-password"}) != 0)
            ++failedNewcomers;
          try {
            if (ProtocolClient(server)
                    .Ask<LoginRspMsg>(
                        LoginReqMsg{.Account = "returning", .Password = "a-password", .Device = "his-phone"})
                    .ErrorCode != 0)
              ++failedReturning;
          } catch (const std::exception&) {
            ++failedReturning;
          }
          signIns.push_back(duration<double, std::milli>(steady_clock::now() - asked).count());
          std::this_thread::sleep_for(milliseconds(500));
        }
      });
      times = LinkTimes(fighter, start + RegistrationsTime, std::numeric_limits<size_t>::max(), milliseconds(50));
      done = true;
      crowd.clear();
      signingIn.join();
      peak = PeakMiB(server.ProcessId());
      floodPerSecond = static_cast<double>(answered) / duration<double>(steady_clock::now() - start).count();
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    CountLinksBesideSignIns(state, times, signIns, floodPerSecond);
    state.counters["worst_ms"] = times.back();
    state.counters["sign_in_rounds"] = static_cast<double>(signIns.size());
    state.counters["failed_newcomers"] = failedNewcomers.load();
    state.counters["failed_returning"] = failedReturning.load();
    state.counters["worst_round_ms"] = signIns.empty() ? 0 : signIns.back();
    state.counters["peak_mib"] = peak;
    Report(state, "p99_ms", times[times.size() * 99 / 100], MostP99Ms, true,
           Format("{0} newcomers and {1} returning players failed", failedNewcomers.load(), failedReturning.load()));
  }
}
BENCHMARK(RegistrationsFromManyAddresses)
    ->Name("FloodedFight/RegistrationsFromManyAddresses")
    ->Iterations(1)
    ->UseManualTime();

}  // namespace
}  // namespace bench
