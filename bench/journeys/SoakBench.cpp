// Busy players for a long while: what the server holds should not grow with the time that they have played. Each of
// them chats, makes and drops friends (a robot of his own, a robot that the recommendations offer, and the next player,
// whose request he takes in turn), gives them power, buys, pays an order and fights robots, over and over, signed in
// throughout, as what a session keeps must not grow with its age either; a bystander only looks on.

#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>

#include "Measures.h"
#include "common/core/Format.h"
#include "models/fight/FightStateId.h"
#include "serialisation/economy/ShopMessages.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/social/ChatMessages.h"
#include "serialisation/social/CommunityMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "serialisation/social/FriendPowerMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/FightFollower.h"
#include "support/network/ServerProcess.h"

namespace bench {
namespace {

using namespace common;
using namespace models;
using namespace serialisation;
using namespace std::chrono;
using support::FightFollower;

constexpr int32_t BusyPlayers = 50;
constexpr auto Pace = milliseconds(100);  // between two requests of one player, and two links
// The row's length in minutes: `TWINPATH_SOAK_MINUTES`, or six by default, which `./check bench` runs. The
// first reading is at a sixth of it, ten minutes of an hour's.
constexpr int32_t DefaultSoakMinutes = 6;
// What the server may have grown by from its first reading to its last.
constexpr double MostGrowthMiB = 4;

// What the environment asks of the row's load, or the default: `TWINPATH_SOAK_TUNING=shipped` plays fights of the
// shipped tuning (robots that link, scores that count), `TWINPATH_SOAK_MAP` another map, and `TWINPATH_SOAK_SCHEME`
// another door (kcp, wss).
std::string Asked(const char* variable, const char* otherwise) {
  const char* asked = std::getenv(variable);
  return asked ? asked : otherwise;
}

double ResidentMiBOf(pid_t process) {
  std::ifstream status(Format("/proc/{0}/status", process));
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  return 0;
}

// One session's rounds until the end, each of them every kind of request once. Besides a robot of its own, each has
// the next player as a friend: asks him, takes the request of the one before, and gives and takes power.
void PlayBusily(FightFollower& player, int32_t index, int32_t nextId, int32_t previousId,
                steady_clock::time_point until) {
  const int32_t robotId = 100 + index;  // a friend of its own
  const auto pause = [] { std::this_thread::sleep_for(Pace); };
  int32_t stranger = 0;  // a robot that the recommendations offered, befriended for a round
  for (int64_t round = 0; steady_clock::now() < until; ++round) {
    player.Send(SendChatToWorldMsg{Format("Round {0} of mine", round), ChatMessageContentType::Text});
    player.Send(SendChatToPlayerMsg{robotId, "Hello there", ChatMessageContentType::Text});
    player.Send(SendChatToPlayerMsg{nextId, Format("Round {0} to you", round), ChatMessageContentType::Text});
    const auto offered = player.Do<GetRecommendPlayerInfosRspMsg>(GetRecommendPlayerInfosReqMsg{});
    if (stranger != 0) player.Do<RemoveFriendRspMsg>(RemoveFriendReqMsg{stranger});
    stranger = 0;
    for (const auto& info : offered.PlayerInfos)
      if (info && info->Tag == RecommendPlayerTag::Other && stranger == 0) stranger = info->UserId;
    if (stranger != 0) player.Do<AddFriendRspMsg>(AddFriendReqMsg{stranger});
    pause();
    // The robot takes the request a moment later; the power goes to him once he has.
    player.Do<RemoveFriendRspMsg>(RemoveFriendReqMsg{robotId});
    player.Do<AddFriendRspMsg>(AddFriendReqMsg{robotId});
    player.Do<RemoveFriendRspMsg>(RemoveFriendReqMsg{nextId});
    player.Do<AddFriendRspMsg>(AddFriendReqMsg{nextId});
    player.Do<AcceptAddFriendRspMsg>(AcceptAddFriendReqMsg{previousId});
    player.Do<GivePowerToFriendRspMsg>(GivePowerToFriendReqMsg{previousId});
    player.Do<AcceptPowerFromFriendRspMsg>(AcceptPowerFromFriendReqMsg{previousId});
    pause();
    player.Do<BuyGoodsRspMsg>(BuyGoodsReqMsg{"Goods_Hammer"});
    pause();
    const auto order = player.Do<AddPayOrderRspMsg>(AddPayOrderReqMsg{1, "", "Goods_Diamond_330", ""});
    player.Do<ConfirmPayOrderRspMsg>(ConfirmPayOrderReqMsg{1, "", order.RawResult});
    pause();
    player.Do<GivePowerToFriendRspMsg>(GivePowerToFriendReqMsg{robotId});
    if (stranger != 0) player.Do<GivePowerToFriendRspMsg>(GivePowerToFriendReqMsg{stranger});
    player.StartMatch(Asked("TWINPATH_SOAK_MAP", "Map_Fun_Solo"));
    while (!player.Context()->CompletedBattle() && steady_clock::now() < until) {
      const auto move = player.FindMove();
      if (!move || player.Link(*move) != 0) player.Until<NotifyStalemateChongLieMsg>();
      pause();
    }
    if (!player.Context()->CompletedBattle()) break;
    player.UntilState(PVPFightStateId::WaitFinalSettleState);
    player.Do<QuitFightRspMsg>(QuitFightReqMsg{});
    player.Until<NotifyQuitFightMsg>();
  }
}

void BusyPlayersSoak(benchmark::State& state, int32_t minutes) {
  for (auto _ : state) {
    double first = 0, last = 0, restartCount = 0;
    std::string firstFailure;
    try {
      support::ShippedTables tables;
      auto overrides = Asked("TWINPATH_SOAK_TUNING", "") == "shipped"
                           ? std::map<std::string, std::string>()
                           : support::BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 300})");
      const std::string scheme = Asked("TWINPATH_SOAK_SCHEME", "tcp");
      // All of them come from one loopback address.
      overrides["Server/GatewayTuning.json"] = R"({"ConnectionsPerAddress": 128, "UnenteredPerAddress": 128})";
      overrides["Server/AccountTuning.json"] = R"({"HashesPerAddress": 1000})";
      support::ServerProcess server(overrides);
      // One after another, as the password checks that may wait are fewer than the players.
      std::vector<std::unique_ptr<FightFollower>> followers;
      followers.reserve(BusyPlayers);
      for (int32_t index = 0; index < BusyPlayers; ++index)
        followers.push_back(std::make_unique<FightFollower>(server, Format("Busy{0}", index), scheme));
      std::vector<int32_t> userIds;
      userIds.reserve(BusyPlayers);
      for (const auto& follower : followers) userIds.push_back(follower->UserId());
      // One more who only looks on, now and then, and hears the world's lines.
      FightFollower bystander(server, "Bystander", scheme);
      const auto start = steady_clock::now(), until = start + minutes * 1min;
      std::vector<std::jthread> players;
      players.reserve(BusyPlayers + 1);
      std::atomic<int32_t> restarts = 0;
      std::mutex lock;
      for (int32_t index = 0; index < BusyPlayers; ++index) {
        players.emplace_back([&, index] {
          // One who waits too long for a fight shared with slower players, or is refused, signs in again a second
          // later and goes on.
          while (steady_clock::now() < until) {
            try {
              PlayBusily(*followers[index], index, userIds[(index + 1) % BusyPlayers],
                         userIds[(index + BusyPlayers - 1) % BusyPlayers], until);
            } catch (const std::exception& failure) {
              if (steady_clock::now() >= until) break;  // a fight that the end cut short
              {
                const std::lock_guard held(lock);
                if (restarts++ == 0) firstFailure = failure.what();
              }
              std::this_thread::sleep_for(1s);
            }
            if (steady_clock::now() >= until) break;
            try {
              followers[index] = std::make_unique<FightFollower>(server, Format("Busy{0}", index), scheme);
            } catch (const std::exception&) {
            }
          }
        });
      }
      players.emplace_back([&] {
        try {
          while (steady_clock::now() < until) {
            bystander.Do<GetRecommendPlayerInfosRspMsg>(GetRecommendPlayerInfosReqMsg{});
            std::this_thread::sleep_for(2s);
          }
        } catch (const std::exception&) {
        }
      });
      // The first reading at a sixth of the time, and one each minute for a long run's curve.
      const auto firstAt = start + minutes * 10s;
      const auto readFirst = [&] {
        std::this_thread::sleep_until(firstAt);
        first = ResidentMiBOf(server.ProcessId());
      };
      for (int32_t minute = 1; minute < minutes; ++minute) {
        if (first == 0 && start + minute * 1min >= firstAt) readFirst();
        std::this_thread::sleep_until(start + minute * 1min);
        std::fprintf(stderr, "BusyPlayersSoak: %.1f MiB at %d minutes, the bench %.1f MiB, %d restarts\n",
                     ResidentMiBOf(server.ProcessId()), minute, ResidentMiB(), restarts.load());
      }
      if (first == 0) readFirst();
      players.clear();
      last = ResidentMiBOf(server.ProcessId());
      restartCount = restarts;
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    state.SetIterationTime(0);
    state.counters["minutes"] = minutes;
    state.counters["first_mib"] = first;
    state.counters["last_mib"] = last;
    state.counters["restarts"] = restartCount;
    Report(state, "growth_mib", last - first, MostGrowthMiB, true,
           Format("{0:F1} MiB at {1:F1} minutes, {2:F1} at {3}{4}", first, minutes / 6.0, last, minutes,
                  firstFailure.empty() ? "" : "; the first restart after: " + firstFailure));
  }
}

// A row of `FloodedFight`, as it is the same server under a load that lasts.
const bool SoakRegistered = [] {
  const char* asked = std::getenv("TWINPATH_SOAK_MINUTES");
  const int32_t minutes = asked ? std::max(std::atoi(asked), 1) : DefaultSoakMinutes;
  benchmark::RegisterBenchmark("FloodedFight/BusyPlayersSoak", BusyPlayersSoak, minutes)
      ->Iterations(1)
      ->UseManualTime();
  return true;
}();

}  // namespace
}  // namespace bench
