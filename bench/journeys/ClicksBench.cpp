#include <algorithm>
#include <cstdlib>

#include "HeadlessClient.h"
#include "Launch.h"
#include "Measures.h"
#include "WindowClicks.h"
#include "common/core/Format.h"
#include "common/core/Strings.h"
#include "support/common/Folders.h"
#include "support/network/ServerProcess.h"

namespace bench {
namespace {

using namespace common;

constexpr double FrameMilliseconds = 1000.0 / 60;
// The first change within two frames of the click, and the view it opens drawn within three.
constexpr double FirstChangeFrames = 2, ViewFrames = 3;

// A returning player's lobby in a window of the display that this process has (`DISPLAY`, such as an Xvfb), the client
// in a process of its own running its real frame loop: each of the lobby's buttons clicked once it stands still, as the
// window system delivers a click. For each, the time from the press to the first frame drawn after it, and to the first
// frame drawn with the view that it opens; the counters are the slowest of each, and the label names those that miss.
void ClicksInAWindow(benchmark::State& state) {
  for (auto _ : state) {
    if (!std::getenv("DISPLAY")) {
      state.SkipWithError("no display: set DISPLAY, to an Xvfb for one");
      break;
    }
    support::ServerProcess server(WithoutGuide());
    support::TemporaryFolder folder;
    const auto profile = folder.Path() / "profile";
    LaunchClient(server.DeploymentFile(), profile);  // fills the profile's caches, as a returning player's are
    const Clicks clicks = LaunchClicks(server.DeploymentFile(), profile);
    if (!clicks.Failure.empty()) {
      state.SkipWithError(("The client failed: " + clicks.Failure).c_str());
      break;
    }
    double firstChange = 0, viewDrawn = 0;
    std::vector<std::string> slow;
    for (const Click& click : clicks.Each) {
      firstChange = std::max(firstChange, click.FirstChange);
      viewDrawn = std::max(viewDrawn, click.ViewDrawn);
      if (click.FirstChange > FirstChangeFrames * FrameMilliseconds || click.ViewDrawn > ViewFrames * FrameMilliseconds)
        slow.push_back(Format("{0} {1:F0}/{2:F0} ms", click.Button, click.FirstChange, click.ViewDrawn));
    }
    std::vector<double> changes;
    for (const Click& click : clicks.Each) changes.push_back(click.FirstChange);
    std::ranges::sort(changes);
    state.counters["clicks"] = static_cast<double>(clicks.Each.size());
    state.counters["first_change_ms"] = firstChange;
    state.counters["first_change_median_ms"] = changes[changes.size() / 2];
    state.counters["view_drawn_ms"] = viewDrawn;
    state.counters["views"] =
        static_cast<double>(std::ranges::count_if(clicks.Each, [](const Click& click) { return !click.View.empty(); }));
    state.SetLabel(slow.empty() ? "met" : "MISSED (first change/view drawn): " + Join(slow, ", "));
    state.SetIterationTime(0);
  }
}
BENCHMARK(ClicksInAWindow)->Iterations(1)->UseManualTime();

}  // namespace
}  // namespace bench
