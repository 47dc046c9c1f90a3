#include "HeadlessClient.h"
#include "Measures.h"
#include "appcore/fight/FightManager.h"
#include "appcore/managers/play/FightMatchManager.h"
#include "client/ui/views/UIViewManager.h"
#include "support/network/TableOverrides.h"
#include "views/Lobby.h"
#include "views/Season.h"

namespace bench {
namespace {

using namespace client;

constexpr int Fights = 50, WarmUpFights = 5;
// What the first fights unlock is announced over their results, and the season's preview, which greets a new player,
// may come over them too: the player closes each.
const std::array Announcements{&views::UISubsystemUnlockHintView, &views::UISubsystemUnlockProgressView,
                               &views::UISeasonAwardPreviewView};
// What the allocator may keep back between fights without that being growth.
constexpr double MostGrowthMiB = 2;

// Robots that link at every tick of the server, and a short final phase once one of them has finished.
std::map<std::string, std::string> QuickRivals() {
  return support::BriskFights("Board_Picnic", 1, R"({"SeriousDuration": 1500})");
}

bool IsBackInTheLobby() { return !FightManager::Instance().Controller() && HeadlessClient::LobbyTakesInput(); }

// A casual solo fight that the robots win while the player waits, then each result view left by its way on.
void LoseAFight(HeadlessClient& game) {
  FightMatchManager::Instance().StartQuickMatch("Map_Fun_Solo");
  game.Await([] { return static_cast<bool>(FightManager::Instance().Controller()); }, "the fight");
  game.Await(
      [&] {
        if (IsBackInTheLobby()) return true;
        if (HeadlessClient::IsCovered()) return false;
        for (const ViewName* announcement : Announcements) {
          if (!UIViewManager::ViewIsShow(*announcement)) continue;
          UIViewManager::HidView(*announcement);
          return false;
        }
        for (const char* wayOn : {"lobby", "continue"}) {
          if (const auto button = game.driver->Find(wayOn)) {
            game.driver->Click(button);
            break;
          }
        }
        return false;
      },
      "the way back to the lobby");
}

// The resident memory after a few fights, against that after the last: what fights leave behind.
void FiftyFights(benchmark::State& state) {
  for (auto _ : state) {
    double afterWarmUp = 0, last = 0;
    std::vector<std::string> errors;
    try {
      HeadlessClient game(QuickRivals());
      for (int fight = 1; fight <= Fights; ++fight) {
        LoseAFight(game);
        game.driver->Advance(1);
        if (fight == WarmUpFights) afterWarmUp = ResidentMiB();
      }
      last = ResidentMiB();
      errors = game.log.Errors();
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    state.SetIterationTime(0);
    state.counters["after_warm_up_MiB"] = afterWarmUp;
    state.counters["after_last_MiB"] = last;
    Report(state, "growth_MiB", last - afterWarmUp, MostGrowthMiB);
    if (!errors.empty()) state.SetLabel("MISSED: an error: " + errors.front());
  }
}
BENCHMARK(FiftyFights)->Iterations(1)->UseManualTime();

}  // namespace
}  // namespace bench
