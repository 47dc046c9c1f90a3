// Throw-away players in the game who each ask for one kind of answer 200 times a second, without waiting for it, and
// read whatever comes, from one /16 or each from his own, the server on two cores of its own: beside them a fighter
// links at a player's pace and honest newcomers register, sign in and enter every half second. The fighter's round
// trips and the newcomers' times show whether the main thread takes their requests up in turn with the crowd's. Some
// rows send fewer, from more /16s, and some on a store of 10,000 throw-away players made before: made once by a crowd
// and kept in the folder that TWINPATH_BENCH_STORE names, for the rows of either server, or made for the row alone.

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Crowd.h"
#include "Measures.h"
#include "Newcomers.h"
#include "common/core/Format.h"
#include "common/records/RecordTable.h"
#include "network/service/GatewayUrl.h"
#include "network/service/NetMessageManager.h"
#include "network/transports/ws/WsUrl.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "serialisation/progression/RankMessages.h"
#include "serialisation/social/CommunityMessages.h"
#include "serialisation/social/FamilyMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "serialisation/social/MailMessages.h"
#include "serialisation/social/MessageBoardMessages.h"
#include "support/common/Folders.h"
#include "support/models/ShippedTables.h"
#include "support/network/FightFollower.h"
#include "support/network/ServerProcess.h"
#include "support/network/TableOverrides.h"

namespace bench {
namespace {

using namespace common;
using namespace serialisation;
using namespace std::chrono;

// Whence the crowd comes: each from his own address of one /16, 127.9.0.0/16, or from a /16 of his own.
enum class Spread : uint8_t { OneGroup, EveryGroup };

constexpr double MostNewcomerMs = 5000;
constexpr int32_t StoredPlayers = 10'000;

// The crowd of a row: how many, each sending how many a second, from where, on what store.
struct Flood {
  int32_t Crowd = 30, PerSecond = 200;
  Spread From = Spread::OneGroup;
  bool LargeStore = false;
};

// One kind of request that the crowd floods with, framed, and the type of its answer.
struct Kind {
  std::string Framed;
  const RecordTable* Answer;
};
using Kinds = std::function<Kind(int32_t fighterId)>;

template <class Request, class Answer>
Kinds KindOf(std::function<Request(int32_t)> request) {
  return [request](int32_t fighterId) { return Kind{Framed(request(fighterId)), &TableOf<Answer>()}; };
}

// A throw-away player, made over TCP, then signed in and entered through `door` (a WebSocket's at `target`); empty
// when it failed.
std::unique_ptr<Caller> MakePlayer(int32_t tcpPort, int32_t port, Door door, const std::string& target, Spread spread,
                                   int32_t member) {
  // Of 127.1.0.0/16 to 127.254.0.0/16 in turn, beside the players' 127.0.0.0/16.
  const auto host = spread == Spread::OneGroup ? static_cast<uint32_t>(9 << 16 | (1 + member))
                                               : static_cast<uint32_t>((1 + member % 254) << 16 | (1 + member / 254));
  const String account = Format("flooder-{0}", member);
  {
    Caller maker(tcpPort, host);
    if (!maker.AskPast<RegistRspMsg>(RegistReqMsg{.Account = account, .Password = "a-password"})) return nullptr;
    const auto signedIn = maker.AskPast<LoginRspMsg>(LoginReqMsg{.Account = account, .Password = "a-password"});
    if (!signedIn || signedIn->ErrorCode != 0) return nullptr;
    const auto entered = maker.AskPast<EnterGameRspMsg>(EnterGameReqMsg{"Game1"});
    if (!entered || entered->ErrorCode != 0) return nullptr;
    if (!entered->Player) {
      const auto made = maker.AskPast<CreatePlayerRspMsg>(CreatePlayerReqMsg{Format("Flooder{0}", member)});
      if (!made || made->ErrorCode != 0 || !maker.AskPast<TakeDefaultRoleRspMsg>(TakeDefaultRoleReqMsg{}))
        return nullptr;
    }
  }
  auto caller = std::make_unique<Caller>(port, host, door, target);
  if (caller->Ask<LoginRspMsg>(LoginReqMsg{.Account = account, .Password = "a-password"}) != 0) return nullptr;
  if (!caller->Post(Framed(EnterGameReqMsg{"Game1"}))) return nullptr;
  return caller;
}

// The processor time of the server's main thread so far, in seconds.
double MainThreadSeconds(pid_t server) {
  std::ifstream stat(Format("/proc/{0}/task/{0}/stat", server));
  std::string line;
  std::getline(stat, line);
  // The fields after the thread's name, which may hold spaces: utime and stime are the 12th and 13th of them.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int32_t i = 0; i < 13 && fields >> field; ++i)
    if (i >= 11) ticks += std::stod(field);
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A store of `StoredPlayers` throw-away players, each made as a crowd makes them, from `Makers` addresses at once.
void MakeStore(const std::filesystem::path& folder) {
  constexpr int32_t Makers = 32;
  support::ServerProcess maker(OpenRegistrations());
  const int32_t port = network::GatewayUrl::Parse(maker.Url("tcp")).Port;
  std::atomic<int32_t> next = 0, in = 0;
  {
    std::vector<std::jthread> makers;
    makers.reserve(Makers);
    for (int32_t thread = 0; thread < Makers; ++thread) {
      makers.emplace_back([&, thread] {
        for (int32_t made = next++; made < StoredPlayers; made = next++) {
          const Outcome outcome = Enter(port, static_cast<uint32_t>(200 << 16 | (1 + thread)),
                                        Format("stored-{0}", made), Format("Stored{0}", made));
          in += outcome == Outcome::In ? 1 : 0;
        }
      });
    }
  }
  maker.Stop();
  if (in < StoredPlayers * 9 / 10) throw std::runtime_error(Format("Only {0} stored players were made.", in.load()));
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(maker.DataFolder() / "server.db", folder / "server.db",
                             std::filesystem::copy_options::overwrite_existing);
}

// The server's data in place of its own, the store of `StoredPlayers` made once for every row that asks.
void OnTheLargeStore(support::ServerProcess& server) {
  const char* kept = std::getenv("TWINPATH_BENCH_STORE");
  const std::optional<support::TemporaryFolder> own =
      kept && *kept ? std::nullopt : std::optional<support::TemporaryFolder>(std::in_place);
  const std::filesystem::path folder = own ? own->Path() : std::filesystem::path(kept);
  if (!std::filesystem::exists(folder / "server.db")) MakeStore(folder);
  server.Stop();
  for (const char* made : {"server.db-wal", "server.db-shm"}) std::filesystem::remove(server.DataFolder() / made);
  std::filesystem::copy_file(folder / "server.db", server.DataFolder() / "server.db",
                             std::filesystem::copy_options::overwrite_existing);
  server.Start();
}

void FloodInTheGame(benchmark::State& state, Door door, const Kinds& kinds, Flood flood) {
  for (auto _ : state) {
    std::vector<double> links;
    Honest honest;
    std::atomic<int64_t> answered = 0;
    int32_t made = 0;
    double seconds = 0, mainSeconds = 0, serverMiB = 0;
    try {
      support::ShippedTables tables;
      network::NetMessageManager::Instance().Start();  // the catalogue that frames a message
      auto overrides = support::BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 300})");
      for (const auto& [table, patch] : OpenRegistrations()) support::Patch(overrides, table, patch);
      support::ServerProcess server(overrides);
      if (flood.LargeStore) OnTheLargeStore(server);
      Pin(server.ProcessId(), FirstCores(GivingWayServerCores));
      const cpu_set_t others = CoresBut(GivingWayServerCores);
      const int32_t tcpPort = network::GatewayUrl::Parse(server.Url("tcp")).Port;
      const std::string url = server.Url(door == Door::Kcp ? "kcp" : door == Door::Wss ? "wss" : "tcp");
      const int32_t port = network::GatewayUrl::Parse(url).Port;
      const std::string target = door == Door::Wss ? network::WsUrl::Parse(url).Target : std::string("/");
      support::FightFollower fighter(server, "Fighter");
      const Kind kind = kinds(fighter.UserId());
      std::vector<std::unique_ptr<Caller>> crowd;
      for (int32_t member = 0; member < flood.Crowd; ++member)
        if (auto caller = MakePlayer(tcpPort, port, door, target, flood.From, member))
          crowd.push_back(std::move(caller));
      made = static_cast<int32_t>(crowd.size());
      std::atomic<bool> done = false;
      const auto start = steady_clock::now();
      const double mainBefore = MainThreadSeconds(server.ProcessId());
      {
        std::vector<std::jthread> flooding;
        flooding.reserve(crowd.size());
        for (const auto& caller : crowd) {
          flooding.emplace_back([&, member = caller.get()] {
            sched_setaffinity(0, sizeof others, &others);
            auto next = steady_clock::now();
            while (!done) {
              if (steady_clock::now() >= next) {
                next += microseconds(1'000'000 / flood.PerSecond);
                if (!member->Post(kind.Framed)) break;
              }
              const auto read = member->Drain(*kind.Answer);
              if (!read) break;
              answered += *read;
              std::this_thread::sleep_for(milliseconds(1));
            }
          });
        }
        std::jthread newcomers([&] {
          sched_setaffinity(0, sizeof others, &others);
          honest = BesideACrowd(
              tcpPort, [](int32_t) { return 1U; }, Hosts(), std::nullopt, done);
        });
        links = LinkTimes(fighter, start + CrowdTime(std::chrono::seconds(20)), std::numeric_limits<size_t>::max(),
                          milliseconds(50));
        done = true;
      }
      seconds = duration<double>(steady_clock::now() - start).count();
      mainSeconds = MainThreadSeconds(server.ProcessId()) - mainBefore;
      serverMiB = PeakMiB(server.ProcessId(), "VmRSS:");
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    if (links.empty()) {
      state.SkipWithError("The fighter made no link.");
      break;
    }
    std::ranges::sort(links);
    state.SetIterationTime(0);
    state.counters["crowd"] = made;
    state.counters["answers_per_s"] = static_cast<double>(answered) / seconds;
    // What the main thread spent, over all that it did meanwhile, for each answer to the crowd: about what one costs.
    state.counters["main_busy"] = mainSeconds / seconds;
    state.counters["main_us_an_answer"] = answered > 0 ? mainSeconds * 1e6 / static_cast<double>(answered) : 0;
    state.counters["server_mib"] = serverMiB;
    state.counters["links"] = static_cast<double>(links.size());
    state.counters["median_ms"] = links[links.size() / 2];
    state.counters["p99_ms"] = links[links.size() * 99 / 100];
    state.counters["worst_ms"] = links.back();
    ReportTries(state, "newcomers", honest.Newcomers);
    const double worstNewcomer = honest.Newcomers.Times.empty() ? 0 : honest.Newcomers.Worst();
    const bool met = links[links.size() * 99 / 100] < MostP99Ms && honest.Newcomers.Failed == 0 &&
                     !honest.Newcomers.Times.empty() && worstNewcomer < MostNewcomerMs;
    Report(state, "p99_ms", links[links.size() * 99 / 100], MostP99Ms, true,
           Format("{0} of {1} newcomers failed, the worst in {2:F0} ms{3}", honest.Newcomers.Failed,
                  honest.Newcomers.Times.size(), worstNewcomer, met ? "" : "; missed its target"));
  }
}

[[maybe_unused]] const bool registered = [] {
  const std::pair<const char*, Kinds> kinds[] = {
      {"ScoreRanks", KindOf<GetScoreRanksReqMsg, GetScoreRanksRspMsg>([](int32_t) {
         return GetScoreRanksReqMsg{ScoreRankType::ThisWeek, 0};
       })},
      {"Searches",
       KindOf<SearchFriendsReqMsg, SearchFriendsRspMsg>([](int32_t) { return SearchFriendsReqMsg{"Fighter"}; })},
      {"SearchesForNobody",
       KindOf<SearchFriendsReqMsg, SearchFriendsRspMsg>([](int32_t) { return SearchFriendsReqMsg{"Nobody-x7q"}; })},
      {"Profiles",
       KindOf<GetPlayerInfoReqMsg, GetPlayerInfoRspMsg>([](int32_t fighter) { return GetPlayerInfoReqMsg{fighter}; })},
      {"Recommendations", KindOf<GetRecommendPlayerInfosReqMsg, GetRecommendPlayerInfosRspMsg>(
                              [](int32_t) { return GetRecommendPlayerInfosReqMsg{}; })},
      {"FamilySearches", KindOf<SearchFamiliesReqMsg, SearchFamiliesRspMsg>([](int32_t) {
         return SearchFamiliesReqMsg{"", 0};
       })},
      {"BoardPages", KindOf<MessageBoardGetMoreOtherReceivedItemsReqMsg, MessageBoardGetMoreOtherReceivedItemsRspMsg>(
                         [](int32_t fighter) {
                           return MessageBoardGetMoreOtherReceivedItemsReqMsg{fighter, 0};
                         })},
      {"Mails", KindOf<ReadMailReqMsg, ReadMailRspMsg>([](int32_t) { return ReadMailReqMsg{1}; })},
  };
  const auto kindOf = [&](std::string_view name) {
    return std::ranges::find(kinds, name, [](const auto& kind) { return std::string_view(kind.first); })->second;
  };
  const auto add = [](const std::string& name, Door door, const Kinds& kind, Flood flood) {
    benchmark::RegisterBenchmark(name.c_str(), FloodInTheGame, door, kind, flood)->Iterations(1)->UseManualTime();
  };
  for (const auto& [name, kind] : kinds) add(Format("InTheGameFlood/Tcp/{0}", name), Door::Tcp, kind, {});
  for (const auto& [name, door] : {std::pair{"Kcp", Door::Kcp}, std::pair{"Wss", Door::Wss}})
    add(Format("InTheGameFlood/{0}/ScoreRanks", name), door, kindOf("ScoreRanks"), {});
  // Past what all groups together may spend, the crowd's 30 groups and the players' take their turns.
  add("InTheGameFlood/Tcp/ScoreRanksFromEveryGroup", Door::Tcp, kindOf("ScoreRanks"), {.From = Spread::EveryGroup});
  // A round of the turns is a request of each of 250 groups, each a board kept whole, served at a fraction of its
  // kind's estimate.
  add("InTheGameFlood/Tcp/ScoreRanksFrom250Groups", Door::Tcp, kindOf("ScoreRanks"),
      {.Crowd = 250, .PerSecond = 24, .From = Spread::EveryGroup});
  // Searches that read the names of a large store, 120 groups of them.
  add("InTheGameFlood/Tcp/SearchesForNobodyOnALargeStore", Door::Tcp, kindOf("SearchesForNobody"),
      {.Crowd = 120, .PerSecond = 50, .From = Spread::EveryGroup, .LargeStore = true});
  add("InTheGameFlood/Tcp/SearchesForNobodyOnALargeStoreFromOneGroup", Door::Tcp, kindOf("SearchesForNobody"),
      {.LargeStore = true});
  return true;
}();

}  // namespace
}  // namespace bench
