// A fighter links on a brisk board over the protocol while another connection floods the server with one kind of
// request: the round trip of each link shows what the flood costs the fight.

#include <thread>

#include "Measures.h"
#include "common/core/Format.h"
#include "models/fight/FightStateId.h"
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
