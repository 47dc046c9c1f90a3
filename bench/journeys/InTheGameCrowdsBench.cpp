// Throw-away players in the game who hold every descriptor that the server may open, the server on two cores of its
// own and the crowd on the others: beside them newcomers register, sign in and enter and a returning player signs in on
// his known device, or honest players of seasoned accounts enter from 127.0.0.1 after a crowd there; or who each say a
// world line every 5 s and read slowly, beside a fighter and an honest listener and speaker.

#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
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
#include "serialisation/social/ChatMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "support/common/Folders.h"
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

  // Each sends `line` every `every`, and reads 1 KiB of what he is sent each 100 ms, above the slowest reader's rate,
  // through a window of 16 KiB.
  void Say(const std::string& line, milliseconds every, const std::atomic<bool>& done) {
    constexpr milliseconds ReadEvery{100};
    constexpr int Window = 16 << 10;
    const auto start = steady_clock::now();
    for (size_t i = 0; i < Members.size(); ++i) {
      Members[i].NextPing = start + every * static_cast<int64_t>(i) / static_cast<int64_t>(Members.size());
      setsockopt(Members[i].Connection->Socket(), SOL_SOCKET, SO_RCVBUF, &Window, sizeof Window);
    }
    std::array<char, 1024> bytes{};
    while (!done) {
      const auto round = steady_clock::now() + ReadEvery;
      for (InGame& member : Members) {
        if (member.Gone) continue;
        const int socket = member.Connection->Socket();
        if (steady_clock::now() >= member.NextPing) {
          member.NextPing += every;
          send(socket, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        const ssize_t read = recv(socket, bytes.data(), bytes.size(), MSG_DONTWAIT);
        if (read == 0 || (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
          member.Gone = true;
          ++LetGo;
        }
      }
      std::this_thread::sleep_until(round);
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

// A crowd of throw-away players in the game from 127.7.0.0/16, reading slowly (`Say`), for 20 s: each says a world
// line every 5 s, which reaches everyone that the server lets it go to, or a private line to the honest listener every
// 500 ms, as often as his own budget lets him. Beside them, from 127.0.0.1, a fighter links in a process of its own,
// the listener reads all that he is given, and an honest speaker, his friend, says a line of the same kind every 5.5 s
// (the world's pause, counted by the server from when it serves the line, with room for a late one) or every second,
// timed until the listener hears it; the server on two cores of its own.
void LinesOfACrowd(benchmark::State& state, int32_t crowdSize, bool privately) {
  constexpr int32_t CrowdSeconds = 20;
  for (auto _ : state) {
    InTheGameCrowd crowd;
    std::vector<double> links, heard;
    int32_t spoken = 0, refused = 0;
    int64_t strangersLines = 0;  // that the listener was given
    std::string refusals;        // their codes
    bool listenerDropped = false, speakerDropped = false;
    double makingSeconds = 0, peak = 0;
    try {
      support::ShippedTables tables;
      rlimit files{};
      getrlimit(RLIMIT_NOFILE, &files);
      files.rlim_cur = files.rlim_max;  // for a crowd, as the server raises its own
      setrlimit(RLIMIT_NOFILE, &files);
      auto overrides = support::BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 300})");
      for (const auto& [table, patch] : OpenRegistrations()) support::Patch(overrides, table, patch);
      support::ServerProcess server(overrides);
      const int32_t port = network::GatewayUrl::Parse(server.Url("tcp")).Port;
      Pin(server.ProcessId(), FirstCores(ServerCores));
      const cpu_set_t others = CoresBut(ServerCores);
      // The fighter's process, made while this one has no thread of its own, enters and waits for the crowd; then it
      // links for as many seconds as it is told, and hands back its links' times.
      std::array<int, 2> go{}, result{};
      if (pipe(go.data()) != 0 || pipe(result.data()) != 0) throw std::runtime_error("No pipes.");
      const pid_t fighting = fork();
      if (fighting == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        sched_setaffinity(0, sizeof others, &others);
        std::vector<double> times;
        try {
          support::FightFollower fighter(server, "Fighter");
          int32_t seconds = 0;
          if (read(go[0], &seconds, sizeof seconds) == sizeof seconds)
            times = LinkTimes(fighter, steady_clock::now() + std::chrono::seconds(seconds),
                              std::numeric_limits<size_t>::max(), milliseconds(50));
        } catch (const std::exception& failure) {
          std::fprintf(stderr, "The fighter failed: %s\n", failure.what());
        }
        const auto count = static_cast<uint32_t>(times.size());
        const bool written = write(result[1], &count, sizeof count) == sizeof count &&
                             write(result[1], times.data(), times.size() * sizeof(double)) >= 0;
        _exit(written ? 0 : 1);
      }
      close(go[0]);
      close(result[1]);

      network::NetMessageManager::Instance().Start();  // the catalogue that frames a message
      const auto making = steady_clock::now();
      crowd.Make(port, crowdSize, others);
      makingSeconds = duration<double>(steady_clock::now() - making).count();
      support::ProtocolClient listener(server), speaker(server);
      listener.EnterAs("Listener");
      speaker.EnterAs("Speaker");
      listener.Ask<AddFriendRspMsg>(AddFriendReqMsg{speaker.UserId()});
      speaker.Ask<AcceptAddFriendRspMsg>(AcceptAddFriendReqMsg{listener.UserId()});
      const std::string crowdsLine =
          privately ? Framed(SendChatToPlayerMsg{listener.UserId(), "a crowd's line", ChatMessageContentType::Text})
                    : Framed(SendChatToWorldMsg{"a crowd's line", ChatMessageContentType::Text});
      const milliseconds crowdEvery{privately ? 500 : 5'000}, speakerEvery{privately ? 1'000 : 5'500};
      std::atomic<bool> done = false;
      {
        std::jthread saying([&] {
          sched_setaffinity(0, sizeof others, &others);
          crowd.Say(crowdsLine, crowdEvery, done);
        });
        std::jthread speaking([&] {
          sched_setaffinity(0, sizeof others, &others);
          try {
            for (int32_t line = 0; !done; ++line) {
              const auto asked = steady_clock::now();
              const std::string text = Format("honest {0}", line);
              if (privately) {
                speaker.Send(SendChatToPlayerMsg{listener.UserId(), text, ChatMessageContentType::Text});
              } else {
                speaker.Send(SendChatToWorldMsg{text, ChatMessageContentType::Text});
              }
              ++spoken;
              // His own world line comes back to him once it has gone, or else its refusal.
              for (; !privately;) {
                const network::NetPackage next = speaker.Next();
                if (next.MessageType() == &TableOf<SendChatFailMsg>()) {
                  ++refused;
                  refusals += Format(" {0}", next.GetMessage<SendChatFailMsg>().ErrorCode);
                  break;
                }
                if (next.MessageType() != &TableOf<ReceiveChatMessageMsg>() ||
                    next.GetMessage<ReceiveChatMessageMsg>().Message->Content != text)
                  continue;
                break;
              }
              if (refused < spoken) {
                listener.Await<ReceiveChatMessageMsg>(
                    [&](const ReceiveChatMessageMsg& notice) { return notice.Message->Content == text; });
                heard.push_back(duration<double, std::milli>(steady_clock::now() - asked).count());
              }
              strangersLines += std::ranges::count(listener.UnreadNames(), "ReceiveChatMessageMsg");
              listener.ForgetUnread();
              std::this_thread::sleep_until(asked + speakerEvery);
            }
          } catch (const std::exception&) {
            speakerDropped = true;
          }
        });
        const int32_t seconds = CrowdSeconds;
        if (write(go[1], &seconds, sizeof seconds) != sizeof seconds) throw std::runtime_error("No fighter.");
        std::this_thread::sleep_for(std::chrono::seconds(CrowdSeconds));
        done = true;
      }
      uint32_t count = 0;
      if (read(result[0], &count, sizeof count) == sizeof count) {
        links.resize(count);
        size_t got = 0;
        while (got < count * sizeof(double)) {
          const ssize_t part =
              read(result[0], reinterpret_cast<char*>(links.data()) + got, count * sizeof(double) - got);
          if (part <= 0) break;
          got += static_cast<size_t>(part);
        }
        links.resize(got / sizeof(double));
      }
      waitpid(fighting, nullptr, 0);
      close(go[1]);
      close(result[0]);
      const auto answers = [](support::ProtocolClient& client) {
        try {
          client.ForgetUnread();
          client.Ask<PingRspMsg>(PingReqMsg{1});
          return true;
        } catch (const std::exception&) {
          return false;
        }
      };
      listenerDropped = !answers(listener);
      speakerDropped = speakerDropped || !answers(speaker);
      peak = PeakMiB(server.ProcessId());
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    if (links.empty()) {
      state.SkipWithError("The fighter made no link.");
      break;
    }
    std::ranges::sort(heard);
    state.counters["crowd_in_the_game"] = static_cast<double>(crowd.Members.size());
    state.counters["making_s"] = makingSeconds;
    state.counters["crowd_let_go"] = crowd.LetGo;
    state.counters["honest_spoken"] = spoken;
    state.counters["honest_refused"] = refused;
    state.counters["honest_worst_heard_ms"] = heard.empty() ? 0 : heard.back();
    state.counters["honest_dropped"] = (listenerDropped ? 1 : 0) + (speakerDropped ? 1 : 0);
    state.counters["strangers_lines_a_second"] = static_cast<double>(strangersLines) / CrowdSeconds;
    ReportLinks(
        state, links, peak,
        Format("{0} of the crowd in the game, {1} let go; the listener {2}, the speaker {3}; {4} of {5} honest "
               "lines heard, the worst after {6:F0} ms, {7} refused{8}; given {9:F0} of the crowd's lines a second",
               crowd.Members.size(), crowd.LetGo, listenerDropped ? "dropped" : "kept",
               speakerDropped ? "dropped" : "kept", heard.size(), spoken, heard.empty() ? 0 : heard.back(), refused,
               refusals, static_cast<double>(strangersLines) / CrowdSeconds));
  }
}

[[maybe_unused]] const bool registered = [] {
  for (const auto& [name, files] : {std::pair{"PlayersInTheGameAt2048Files", rlim_t{2'048}},
                                    std::pair{"PlayersInTheGameAtTheMachinesFiles", rlim_t{0}}})
    benchmark::RegisterBenchmark(Format("HeldGateway/{0}", name).c_str(), PlayersInTheGame, files)
        ->Iterations(1)
        ->UseManualTime();
  for (const auto& [kind, privately] : {std::pair{"World", false}, std::pair{"Private", true}})
    for (const int32_t crowd : {1'000, 600})
      benchmark::RegisterBenchmark(Format("HeldGateway/{0}LinesOf{1}SlowReaders", kind, crowd).c_str(), LinesOfACrowd,
                                   crowd, privately)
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
