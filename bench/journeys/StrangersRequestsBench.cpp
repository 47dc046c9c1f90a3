// 1,500 throw-away players, 32 from each address of 127.7.0.0/16, each register, enter with a name and a motto as
// long as they may be, of letters at random so that their entries do not compress, and ask the same player to be
// friends, 48 at once beside the server's two cores, while a fighter links every 50 ms. Then the one whom they asked,
// who is in the game over KCP with one friend of his own, enters again ten times, every half second, while she links
// on; and then he refuses each of them, one after another. Beside the fighter's round trips in both spells: how many
// requests were answered as done, whether his list came and what it held, his entry's time from his request to the
// answer of the ping that follows it, and how many of his refusals his own pushes refused.

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Crowd.h"
#include "Measures.h"
#include "Newcomers.h"
#include "common/core/Format.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "models/social/friends/Friend.h"
#include "network/service/GatewayUrl.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "serialisation/social/MessageBoardMessages.h"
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

constexpr int32_t ServerCores = GivingWayServerCores, Strangers = 1'500, Makers = 48, PerAddress = 32, Entries = 10;
constexpr double MostEntryMs = 50;

// Han letters at random, three bytes each.
std::string RandomLetters(std::minstd_rand& random, int32_t count) {
  std::string letters;
  for (int32_t i = 0; i < count; ++i) {
    const auto letter = static_cast<uint32_t>(0x4E00 + random() % 0x5000);
    letters += static_cast<char>(0xE0 | letter >> 12);
    letters += static_cast<char>(0x80 | (letter >> 6 & 0x3F));
    letters += static_cast<char>(0x80 | (letter & 0x3F));
  }
  return letters;
}

// A throw-away player who registers, signs in, enters and asks something of `victimId`, to be friends unless `ask` says
// otherwise: the answer's code and his user id, or empty when a step failed.
std::optional<std::pair<int32_t, int32_t>> AskAsStranger(
    int32_t port, int32_t member, int32_t victimId,
    const std::function<std::optional<int32_t>(Caller&, int32_t)>& ask = {}) {
  const auto host =
      static_cast<uint32_t>(7 << 16 | (1 + member / PerAddress / 250) << 8 | (1 + member / PerAddress % 250));
  Caller caller(port, host);
  const String account = Format("stranger-{0}", member);
  std::minstd_rand random(static_cast<uint32_t>(member + 1));
  if (!caller.AskPast<RegistRspMsg>(RegistReqMsg{.Account = account, .Password = "a-password"})) return std::nullopt;
  const auto signedIn = caller.AskPast<LoginRspMsg>(LoginReqMsg{.Account = account, .Password = "a-password"});
  if (!signedIn || signedIn->ErrorCode != 0) return std::nullopt;
  auto entered = caller.AskPast<EnterGameRspMsg>(EnterGameReqMsg{"Game1"});
  if (entered && entered->ErrorCode == 0 && !entered->Player) {
    const auto player = caller.AskPast<CreatePlayerRspMsg>(CreatePlayerReqMsg{RandomLetters(random, 20)});
    if (!player || player->ErrorCode != 0 || !caller.AskPast<TakeDefaultRoleRspMsg>(TakeDefaultRoleReqMsg{}))
      return std::nullopt;
    entered = caller.AskPast<EnterGameRspMsg>(EnterGameReqMsg{"Game1"});
  }
  if (!entered || entered->ErrorCode != 0 || !entered->Player) return std::nullopt;
  const auto motto = caller.AskPast<ModifySignatureRspMsg>(ModifySignatureReqMsg{RandomLetters(random, 30)});
  if (!motto || motto->ErrorCode != 0) return std::nullopt;
  if (ask) {
    const auto code = ask(caller, victimId);
    return code ? std::optional(std::pair(*code, entered->Player->UserId())) : std::nullopt;
  }
  const auto asked = caller.AskPast<AddFriendRspMsg>(AddFriendReqMsg{victimId});
  if (!asked) return std::nullopt;
  return std::pair(asked->ErrorCode, entered->Player->UserId());
}

// What the one they asked met as he entered again.
struct Entered {
  std::vector<double> Times;
  int32_t Lists = 0, Listed = 0, Asking = 0, FriendListed = 0;
};

Entered EnterAgain(support::ProtocolClient& victim, int32_t friendId) {
  Entered entered;
  for (int32_t entry = 0; entry < Entries; ++entry) {
    victim.ForgetUnread();
    const auto asked = steady_clock::now();
    victim.Send(EnterGameReqMsg{"Game1"});
    victim.Ask<PingRspMsg>(PingReqMsg{});
    entered.Times.push_back(duration<double, std::milli>(steady_clock::now() - asked).count());
    const auto names = victim.UnreadNames();
    if (std::ranges::count(names, "NotifyInitFriendsMsg") > 0) {
      const auto list = victim.Await<NotifyInitFriendsMsg>().Friends;
      ++entered.Lists;
      entered.Listed = static_cast<int32_t>(list.size());
      entered.Asking = static_cast<int32_t>(std::ranges::count_if(
          list, [](const auto& entry) { return entry->State() == models::FriendState::ExpectAdd; }));
      entered.FriendListed = static_cast<int32_t>(
          std::ranges::count_if(list, [&](const auto& entry) { return entry->FriendId() == friendId; }));
    }
    std::this_thread::sleep_for(milliseconds(500));
  }
  std::ranges::sort(entered.Times);
  return entered;
}

double P99(std::vector<double>& links) {
  std::ranges::sort(links);
  return links.empty() ? 0 : links[links.size() * 99 / 100];
}

void StrangersFriendRequests(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<double> crowdLinks, entryLinks;
    Entered entered;
    int32_t done = 0, failed = 0, cleared = 0, refusedByPushes = 0;
    double makingSeconds = 0, clearingSeconds = 0, peak = 0;
    try {
      support::ShippedTables tables;
      auto overrides = support::BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 300})");
      for (const auto& [table, patch] : OpenRegistrations()) overrides[table] = patch;
      support::ServerProcess server(overrides);
      const int32_t port = network::GatewayUrl::Parse(server.Url("tcp")).Port;
      Pin(server.ProcessId(), FirstCores(ServerCores));
      const cpu_set_t others = CoresBut(ServerCores);
      sched_setaffinity(0, sizeof others, &others);

      support::ProtocolClient victim(server, "kcp"), pal(server);
      const int32_t victimId = victim.EnterAs("Victim")->UserId();
      pal.EnterAs("Pal");
      if (pal.Ask<AddFriendRspMsg>(AddFriendReqMsg{victimId}).ErrorCode != 0 ||
          victim.Ask<AcceptAddFriendRspMsg>(AcceptAddFriendReqMsg{pal.UserId()}).ErrorCode != 0)
        throw std::runtime_error("The victim has no friend.");
      support::FightFollower fighter(server, "Fighter");

      std::mutex made;
      std::vector<int32_t> askers;
      std::atomic<bool> crowdDone = false;
      std::atomic<int32_t> next = 0;
      const auto making = steady_clock::now();
      {
        std::vector<std::jthread> asking;
        asking.reserve(Makers);
        for (int32_t maker = 0; maker < Makers; ++maker) {
          asking.emplace_back([&] {
            for (int32_t member = next++; member < Strangers; member = next++) {
              const auto answer = AskAsStranger(port, member, victimId);
              const std::lock_guard lock(made);
              if (!answer) {
                ++failed;
                continue;
              }
              if (answer->first == EC::Success) ++done;
              askers.push_back(answer->second);
            }
          });
        }
        std::jthread watching([&] {
          for (auto& maker : asking) maker.join();
          crowdDone = true;
        });
        // Heard from often enough that the server keeps them, as a client in the game is.
        std::jthread pinging([&] {
          for (auto last = steady_clock::now(); !crowdDone; std::this_thread::sleep_for(milliseconds(100))) {
            if (steady_clock::now() - last < seconds(10)) continue;
            last = steady_clock::now();
            for (support::ProtocolClient* client : {&victim, &pal}) {
              client->Ask<PingRspMsg>(PingReqMsg{});
              client->ForgetUnread();
            }
          }
        });
        crowdLinks = LinkTimes(fighter, crowdDone, milliseconds(50));
      }
      makingSeconds = duration<double>(steady_clock::now() - making).count();

      std::atomic<bool> entriesDone = false;
      {
        std::jthread entering([&] {
          entered = EnterAgain(victim, pal.UserId());
          entriesDone = true;
        });
        entryLinks = LinkTimes(fighter, entriesDone, milliseconds(50));
      }

      const auto clearing = steady_clock::now();
      for (const int32_t askerId : askers) {
        const int32_t code = victim.Ask<RejectAddFriendRspMsg>(RejectAddFriendReqMsg{askerId, true}).ErrorCode;
        cleared += code == EC::Success ? 1 : 0;
        refusedByPushes += code == EC::ChatSendTooFrequently ? 1 : 0;
      }
      clearingSeconds = duration<double>(steady_clock::now() - clearing).count();
      peak = PeakMiB(server.ProcessId());
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    state.SetIterationTime(0);
    state.counters["asked_done"] = done;
    state.counters["asked_failed"] = failed;
    state.counters["making_s"] = makingSeconds;
    state.counters["crowd_links"] = static_cast<double>(crowdLinks.size());
    state.counters["crowd_p99_ms"] = P99(crowdLinks);
    state.counters["entry_links"] = static_cast<double>(entryLinks.size());
    state.counters["entry_p99_ms"] = P99(entryLinks);
    state.counters["lists_received"] = entered.Lists;
    state.counters["list_entries"] = entered.Listed;
    state.counters["list_asking"] = entered.Asking;
    state.counters["list_has_friend"] = entered.FriendListed;
    state.counters["entry_median_ms"] = entered.Times.empty() ? 0 : entered.Times[entered.Times.size() / 2];
    state.counters["cleared"] = cleared;
    state.counters["refused_by_own_pushes"] = refusedByPushes;
    state.counters["clearing_s"] = clearingSeconds;
    state.counters["peak_mib"] = peak;
    const double worstEntry = entered.Times.empty() ? 0 : entered.Times.back();
    const bool met = entered.Lists == Entries && entered.FriendListed == 1 && P99(crowdLinks) < MostP99Ms &&
                     P99(entryLinks) < MostP99Ms && refusedByPushes == 0;
    Report(state, "entry_worst_ms", worstEntry, MostEntryMs, true,
           Format("{0} of {1} asked as done; {2} of {3} lists came, the last of {4} entries, {5} others' requests; the "
                  "fighter's p99 {6:F1} ms while they asked, {7:F1} ms while he entered{8}",
                  done, Strangers, entered.Lists, Entries, entered.Listed, entered.Asking, P99(crowdLinks),
                  P99(entryLinks), met ? "" : "; missed a target"));
  }
}
BENCHMARK(StrangersFriendRequests)->Name("StrangersKept/FriendRequests")->Iterations(1)->UseManualTime();

// 1,000 throw-away players, as above, each leave a note on one player's board, after his friend has left one. Then he
// reads his board to its end: how many notes it keeps, and whether his friend's is among them.
void StrangersBoardNotes(benchmark::State& state) {
  constexpr int32_t Writers = 1'000;
  for (auto _ : state) {
    std::atomic<int32_t> done = 0, failed = 0;
    int32_t kept = 0, palKept = 0;
    double makingSeconds = 0;
    try {
      support::ShippedTables tables;
      support::ServerProcess server(OpenRegistrations());
      const int32_t port = network::GatewayUrl::Parse(server.Url("tcp")).Port;
      Pin(server.ProcessId(), FirstCores(ServerCores));
      const cpu_set_t others = CoresBut(ServerCores);
      sched_setaffinity(0, sizeof others, &others);

      support::ProtocolClient victim(server, "kcp"), pal(server);
      const int32_t victimId = victim.EnterAs("Victim")->UserId();
      pal.EnterAs("Pal");
      if (pal.Ask<AddFriendRspMsg>(AddFriendReqMsg{victimId}).ErrorCode != 0 ||
          victim.Ask<AcceptAddFriendRspMsg>(AcceptAddFriendReqMsg{pal.UserId()}).ErrorCode != 0 ||
          pal.Ask<MessageBoardSendRspMsg>(MessageBoardSendReqMsg{victimId, "from a friend"}).ErrorCode != 0)
        throw std::runtime_error("The victim's friend left no note.");
      const auto note = [](Caller& caller, int32_t ownerId) -> std::optional<int32_t> {
        const auto written = caller.AskPast<MessageBoardSendRspMsg>(MessageBoardSendReqMsg{ownerId, "hello"});
        return written ? std::optional(written->ErrorCode) : std::nullopt;
      };
      std::atomic<int32_t> next = 0;
      const auto making = steady_clock::now();
      {
        std::vector<std::jthread> writing;
        writing.reserve(Makers);
        for (int32_t maker = 0; maker < Makers; ++maker)
          writing.emplace_back([&] {
            for (int32_t member = next++; member < Writers; member = next++) {
              const auto answer = AskAsStranger(port, member, victimId, note);
              ++(!answer ? failed : answer->first == EC::Success ? done : failed);
            }
          });
        std::jthread pinging([&] {
          for (auto last = steady_clock::now(); next < Writers + Makers;
               std::this_thread::sleep_for(milliseconds(100))) {
            if (steady_clock::now() - last < seconds(10)) continue;
            last = steady_clock::now();
            for (support::ProtocolClient* client : {&victim, &pal}) {
              client->Ask<PingRspMsg>(PingReqMsg{});
              client->ForgetUnread();
            }
          }
        });
      }
      makingSeconds = duration<double>(steady_clock::now() - making).count();
      victim.ForgetUnread();
      auto page =
          victim.Ask<MessageBoardGetLatestReceivedItemsRspMsg>(MessageBoardGetLatestReceivedItemsReqMsg{}).Items;
      while (!page.empty()) {
        kept += static_cast<int32_t>(page.size());
        palKept += static_cast<int32_t>(
            std::ranges::count_if(page, [&](const auto& item) { return item->UserId == pal.UserId(); }));
        page =
            victim.Ask<MessageBoardGetMoreReceivedItemsRspMsg>(MessageBoardGetMoreReceivedItemsReqMsg{page.back()->Id})
                .Items;
      }
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    state.SetIterationTime(0);
    state.counters["notes_done"] = done.load();
    state.counters["notes_failed"] = failed.load();
    state.counters["making_s"] = makingSeconds;
    state.counters["notes_kept"] = kept;
    Report(state, "friends_note_kept", palKept, 1, false,
           Format("{0} of {1} strangers' notes answered as done in {2:F0} s; the board keeps {3}, his friend's {4}",
                  done.load(), Writers, makingSeconds, kept, palKept == 1 ? "among them" : "gone"));
  }
}
BENCHMARK(StrangersBoardNotes)->Name("StrangersKept/BoardNotes")->Iterations(1)->UseManualTime();

}  // namespace
}  // namespace bench
