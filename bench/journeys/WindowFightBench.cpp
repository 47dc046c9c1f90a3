#include <algorithm>
#include <cstdlib>

#include "Measures.h"
#include "WindowFight.h"
#include "support/common/Folders.h"
#include "support/network/ServerProcess.h"

namespace bench {
namespace {

// A drawn frame of the busiest fight no costlier to the GUI thread than one of the plain scene of its cells, in the
// same run on the same display and renderer.
constexpr double TargetToPlainScene = 1;

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(std::min(samples.size() - 1, static_cast<size_t>(share * static_cast<double>(samples.size()))));
}

// The busiest fight in a window of the display that this process has (`DISPLAY`, such as an Xvfb), the client in a
// process of its own running its real frame loop: for each frame drawn, the GUI thread's wall time since the frame
// drawn before it, its game frame and its drawing together; and of that, the drawing alone. Then, beside it, a plain Qt
// Quick scene of the same cells in a window of the same size (`plain_…`), and the ratio of the two 99th percentiles.
void BusiestFightInAWindow(benchmark::State& state) {
  for (auto _ : state) {
    if (!std::getenv("DISPLAY")) {
      state.SkipWithError("no display: set DISPLAY, to an Xvfb for one");
      break;
    }
    support::ServerProcess server(BusiestFight());
    support::TemporaryFolder folder;
    const FightFrames fight = LaunchFight(server.DeploymentFile(), folder.Path() / "profile");
    if (!fight.Failure.empty()) {
      state.SkipWithError(("The client failed: " + fight.Failure).c_str());
      break;
    }
    state.counters["frames"] = static_cast<double>(fight.Whole.size());
    state.counters["median_ms"] = Percentile(fight.Whole, 0.5);
    state.counters["max_ms"] = *std::ranges::max_element(fight.Whole);
    state.counters["drawing_median_ms"] = Percentile(fight.Drawing, 0.5);
    state.counters["drawing_p99_ms"] = Percentile(fight.Drawing, 0.99);
    const std::array<const char*, 4> steps{"layout", "sync", "render", "copy"};
    for (size_t step = 0; step < steps.size(); ++step) {
      if (fight.Steps[step].empty()) continue;
      state.counters[std::string(steps[step]) + "_median_ms"] = Percentile(fight.Steps[step], 0.5);
      state.counters[std::string(steps[step]) + "_p99_ms"] = Percentile(fight.Steps[step], 0.99);
    }
    state.counters["game_frames_per_drawn"] = fight.GameFramesPerDrawn;
    state.counters["cleared_by_me"] = fight.ClearedByMe;
    state.counters["cleared_by_rivals"] = fight.ClearedByRivals;
    state.counters["pop_ups_closed"] = fight.PopUpsClosed;
    state.counters["window_width"] = fight.WindowWidth;
    state.counters["items"] = fight.Items;
    state.counters["pressable_items"] = fight.PressableItems;
    state.counters["nodes"] = fight.Nodes;
    state.counters["drawing_nodes"] = fight.DrawingNodes;
    const FightFrames plain = LaunchPlainScene(folder.Path(), fight.WindowWidth, fight.WindowHeight);
    if (!plain.Failure.empty()) {
      state.SkipWithError(("The plain scene failed: " + plain.Failure).c_str());
      break;
    }
    const double p99 = Percentile(fight.Whole, 0.99), plainP99 = Percentile(plain.Whole, 0.99);
    state.counters["p99_ms"] = p99;
    state.counters["plain_p99_ms"] = plainP99;
    state.counters["plain_median_ms"] = Percentile(plain.Whole, 0.5);
    state.counters["plain_max_ms"] = *std::ranges::max_element(plain.Whole);
    state.counters["plain_drawing_median_ms"] = Percentile(plain.Drawing, 0.5);
    state.counters["plain_items"] = plain.Items;
    state.counters["plain_nodes"] = plain.Nodes;
    state.counters["plain_drawing_nodes"] = plain.DrawingNodes;
    Report(state, "to_plain", p99 / plainP99, TargetToPlainScene);
    if (fight.Whole.size() < 300) state.SkipWithError("the battle ended too soon");
    state.SetIterationTime(0);
  }
}
BENCHMARK(BusiestFightInAWindow)->Name("BusiestFightInAWindow")->Iterations(1)->UseManualTime();

}  // namespace
}  // namespace bench
