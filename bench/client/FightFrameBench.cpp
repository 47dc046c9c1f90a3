#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "appcore/fight/FightManager.h"
#include "appcore/managers/play/FightMatchManager.h"
#include "client/fight/fight/views/BaseLineFightView.h"
#include "client/startup/AppLauncher.h"
#include "client/ui/settings/CustomConfig.h"
#include "client/ui/views/UIViewManager.h"
#include "engine/testing/Driver.h"
#include "models/board/LineGrid.h"
#include "models/fight/FightStateId.h"
#include "support/client/QuickHands.h"
#include "support/common/Folders.h"
#include "support/network/ServerProcess.h"
#include "support/network/TableOverrides.h"
#include "views/Common.h"
#include "views/Lobby.h"

namespace client {
namespace {

using namespace std::chrono;

// The game's own work within a millisecond, and the whole frame, drawn too, within less than a third of a 60 Hz frame.
constexpr double MainThreadTarget = 1.0, WholeFrameTarget = 5.0;

// The busiest fight that ships: six players on the largest board, with props, every effect on, and robots that
// link and fire skills at a quick human pace. The player knows the game: no guide or welcome covers the board.
std::map<std::string, std::string> BusiestFight() {
  auto overrides = support::BriskFights("Board_Maze", 1000, R"({"RobotSkillPercent": 40, "SeriousDuration": 600000})");
  support::Patch(overrides, "Server/ClientConfig.json",
                 R"({"ControlSwitches": {"GuideFight": false, "ShowChooseOldHandOrFresh": false, "SkipGuide": true}})");
  return overrides;
}

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(std::min(samples.size() - 1, static_cast<size_t>(share * static_cast<double>(samples.size()))));
}

// The real client, headless, against a real server, in the battle of that fight.
class Fight {
 public:
  Fight() : m_server(BusiestFight()) {
    m_launcher.emplace(LaunchOptions{.DataDir = m_profile.Path()}, Deployment::Load(m_server.DeploymentFile()));
    Logger::Instance().Masks = LogMask::Warning | LogMask::Error;
    CustomConfig::PingHint.Set(false);
    CustomConfig::Effect.Set(true);
    // The pop-ups of a first entry, the season's preview among them, are closed as a player closes them, and the fight
    // starts from a lobby that has stood clear for two seconds; otherwise they come over the board and take its taps.
    int clearFrames = 0;
    Await([&] {
      const bool shown = UIViewManager::ViewIsShow(views::UILobbyView) &&
                         !UIViewManager::ViewIsShow(views::PFBWaitingView) && !UIViewManager::IsFrozen();
      const bool clear = shown && !UIViewManager::TopDialogPanel();
      if (shown && !clear) UIViewManager::HidAllViewEX({views::UILobbyView});
      clearFrames = clear ? clearFrames + 1 : 0;
      return clearFrames >= 120;
    });
    appcore::FightMatchManager::Instance().StartQuickMatch("Map_Fun_Solo_Props");
    Await([] {
      const auto& fight = appcore::FightManager::Instance().Controller();
      return fight && fight->StateId() == models::PVPFightStateId::RelaxedBattlingState &&
             !UIViewManager::ViewIsShow(views::UIEffectSceneView) && !UIViewManager::IsFrozen();
    });
  }
  ~Fight() { m_launcher.reset(); }

  // Milliseconds of one frame in which the player does what quick hands do: a tap twice a second, which links a pair or
  // picks a target, and a skill every few seconds. With `draw`, the frame is drawn as well. Frames follow one another
  // at 60 Hz of real time, as the server's robots do.
  double PlayFrame(bool draw) {
    ++m_frame;
    const std::optional<Vec2> tap =
        m_frame % 30 == 0 ? std::optional(m_hands.NextTap(Board())) : std::nullopt;  // the player's eyes
    const auto start = steady_clock::now();
    if (m_frame % 200 == 100) {
      m_driver.PressKey(static_cast<Key>('1' + (m_frame / 200) % 3));
    } else if (tap) {
      m_driver.Press(*tap);
    } else if (m_frame % 30 == 1) {
      m_driver.Release();
    } else {
      m_driver.Step();
    }
    if (draw) (void)m_driver.ColorAt({0, 0});
    const auto end = steady_clock::now();
    std::this_thread::sleep_until(start + microseconds(16'667));
    return duration<double, std::milli>(end - start).count();
  }

  // Pieces cleared on all boards, and on the player's own.
  std::pair<int32_t, int32_t> Cleared() const {
    const auto& fight = *appcore::FightManager::Instance().Controller();
    int32_t all = 0;
    for (const auto& [side, team] : fight.FightTeams()) all += team->TotalDestroyedPieceCount();
    return {all, fight.FightTeams().at(fight.MyContext()->Union())->TotalDestroyedPieceCount()};
  }

  bool IsBattling() const {
    const auto& fight = appcore::FightManager::Instance().Controller();
    return fight && !fight->MyContext()->BattleEnded() && !fight->MyContext()->CompletedBattle();
  }

 private:
  CellCheckerboard& Board() const {
    return *UIViewManager::Layer(UIFormType::NormalUp)
                .GetComponentsInChildren<BaseLineFightView>()
                .at(0)
                ->MyCheckerboard();
  }

  void Await(const std::function<bool()>& condition) {
    for (const auto limit = steady_clock::now() + seconds(60); !condition(); m_driver.Step()) {
      if (steady_clock::now() > limit) throw std::runtime_error("The fight did not start");
      std::this_thread::sleep_for(milliseconds(2));
    }
  }

  support::ServerProcess m_server;
  support::TemporaryFolder m_profile;
  engine::Driver m_driver;
  std::optional<AppLauncher> m_launcher;
  support::QuickHands m_hands;
  int64_t m_frame = 0;
};

void Report(benchmark::State& state, const std::vector<double>& frames, double target) {
  const double p99 = Percentile(frames, 0.99);
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["median_ms"] = Percentile(frames, 0.5);
  state.counters["p99_ms"] = p99;
  state.counters["target_ms"] = target;
  state.SetLabel(p99 < target ? "met" : "missed");
}

// The frame time of the busiest fight, 99th percentile: first the main thread's work alone, then the whole frame as the
// software renderer draws it.
void BusiestFightFrame(benchmark::State& state) {
  const bool draw = state.range(0) != 0;
  for (auto _ : state) {
    Fight fight;
    std::vector<double> frames;
    for (int frame = 0; frame < 400; ++frame) fight.PlayFrame(draw);  // fills the pools, as a first minute of play does
    const auto [before, mineBefore] = fight.Cleared();
    while (frames.size() < (draw ? 600U : 1200U) && fight.IsBattling()) frames.push_back(fight.PlayFrame(draw));
    if (frames.size() < 300) state.SkipWithError("the battle ended too soon");
    if (frames.empty()) continue;
    Report(state, frames, draw ? WholeFrameTarget : MainThreadTarget);
    const auto [after, mineAfter] = fight.Cleared();
    state.counters["cleared_by_me"] = mineAfter - mineBefore;
    state.counters["cleared_by_rivals"] = (after - mineAfter) - (before - mineBefore);
  }
}
BENCHMARK(BusiestFightFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace client
