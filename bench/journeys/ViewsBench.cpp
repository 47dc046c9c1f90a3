#include <chrono>

#include "HeadlessClient.h"
#include "Measures.h"
#include "client/ui/views/UIViewManager.h"
#include "client/ui/views/ViewManagerData.h"
#include "common/core/Format.h"
#include "common/core/Strings.h"
#include "engine/scene/detail/Stage.h"
#include "views/Lobby.h"

namespace bench {
namespace {

using namespace client;
using namespace std::chrono;

constexpr double FrameMilliseconds = 1000.0 / 60;
constexpr int MostFrames = 3, FramesToGiveUp = 60;
// A player looks at the lobby for a moment before the first click; the lobby builds its next screens meanwhile.
constexpr double LobbyFirst = 1.5;

struct Opening {
  std::string View;
  int Frames = 0;           // stepped until the view was active, so drawn by the last of them
  double Milliseconds = 0;  // real time from the asking to the end of that frame
  double Drawing = 0;       // of which the drawing of that frame
};

// Opens every view that the manager knows from the lobby, one after another, going back to the lobby after each. A view
// that cannot stand without what its opener hands it logs an error, and is left out.
void OpenEach(HeadlessClient& game, std::vector<Opening>& openings, std::vector<std::string>& leftOut) {
  game.driver->Advance(LobbyFirst);
  for (const ViewManagerTemplatesData& entry : ViewManagerData::Load().Templates) {
    const std::optional<ViewName> name = ViewName::Find(entry.Name);
    if (!name || UIViewManager::ViewIsShow(*name)) continue;
    game.log.Clear();
    const auto asked = steady_clock::now();
    const Ref<UIBaseView> view = UIViewManager::ShowView(*name);
    Opening opening{entry.Name};
    while (view && !view->GetNode().ActiveInHierarchy() && opening.Frames < FramesToGiveUp) {
      game.driver->Step();
      ++opening.Frames;
    }
    if (opening.Frames == 0) game.driver->Step(), opening.Frames = 1;  // shown at once, so drawn by the next
    const auto built = steady_clock::now();
    engine::Stage::Current().Window().grabWindow();  // headless frames draw nothing, so this draws that one
    opening.Milliseconds = duration<double, std::milli>(steady_clock::now() - asked).count();
    opening.Drawing = duration<double, std::milli>(steady_clock::now() - built).count();
    if (!view || !view->GetNode().ActiveInHierarchy() || !game.log.Errors().empty()) {
      const auto errors = game.log.Errors();
      leftOut.push_back(entry.Name + (errors.empty() ? "" : " (" + errors.front() + ")"));
    } else {
      openings.push_back(opening);
    }
    UIViewManager::HidAllViewEX({views::UILobbyView});
    game.driver->Advance(1);
    if (!UIViewManager::ViewIsShow(views::UILobbyView)) UIViewManager::ShowView(views::UILobbyView);
    game.Await([] { return HeadlessClient::LobbyTakesInput(); }, "the lobby after " + entry.Name, 20);
    game.log.Clear();
  }
}

// Counts the frames from the asking for a view to its first drawing: those stepped until it is active, or, if more, the
// real time until that frame was drawn, counted in frames.
void ViewsFirstDrawn(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<Opening> openings;
    std::vector<std::string> leftOut;
    try {
      HeadlessClient game;
      OpenEach(game, openings, leftOut);
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    state.SetIterationTime(0);

    std::ranges::sort(openings, std::greater{}, &Opening::Milliseconds);
    std::vector<std::string> slow;
    int mostFrames = 0;
    for (const Opening& opening : openings) {
      mostFrames = std::max(mostFrames, opening.Frames);
      const int frames =
          std::max(opening.Frames, static_cast<int>(std::ceil(opening.Milliseconds / FrameMilliseconds)));
      if (frames > MostFrames)
        slow.push_back(Format("{0} {1:F0} ms (drawing {2:F0})", opening.View, opening.Milliseconds, opening.Drawing));
    }
    state.counters["views"] = static_cast<double>(openings.size());
    state.counters["left_out"] = static_cast<double>(leftOut.size());
    state.counters["most_frames"] = mostFrames;
    state.counters["slowest_ms"] = openings.empty() ? 0 : openings.front().Milliseconds;
    state.counters["over_three_frames"] = static_cast<double>(slow.size());
    const std::string slowest = openings.empty() ? ""
                                                 : Format(" (slowest: {0}, drawing {1:F0} ms)", openings.front().View,
                                                          openings.front().Drawing);
    state.SetLabel(slow.empty() ? "met" + slowest : "MISSED: " + Join(slow, ", "));
    if (!leftOut.empty())
      std::fprintf(stderr, "Left out, as they did not open without their opener, or logged an error: %s\n",
                   Join(leftOut, ", ").c_str());
  }
}
BENCHMARK(ViewsFirstDrawn)->Iterations(1)->UseManualTime();

}  // namespace
}  // namespace bench
