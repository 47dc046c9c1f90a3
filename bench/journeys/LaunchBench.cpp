#include <cstdlib>

#include "HeadlessClient.h"
#include "Launch.h"
#include "Measures.h"
#include "support/common/Folders.h"
#include "support/network/ServerProcess.h"
#include "support/network/TableOverrides.h"

namespace bench {
namespace {

// A cold launch fills the profile's caches, bundles and painted sprites among them; the warm one after it is measured.
struct Launches {
  Launch Cold, Warm;

  static Launches Make(Display display) {
    support::ServerProcess server(WithoutGuide());
    support::TemporaryFolder folder;
    const std::filesystem::path profile = folder.Path() / "profile";
    Launches made{LaunchClient(server.DeploymentFile(), profile, display), {}};
    made.Warm = LaunchClient(server.DeploymentFile(), profile, display);
    return made;
  }

  static const Launches& Get() {
    static const Launches launches = Make(Display::Headless);
    return launches;
  }
};

template <class Measure>
void Measured(benchmark::State& state, Measure measure) {
  for (auto _ : state) {
    const Launch& warm = Launches::Get().Warm;
    if (!warm.Failure.empty()) {
      state.SkipWithError(("The client failed: " + warm.Failure).c_str());
      break;
    }
    measure(warm, Launches::Get().Cold);
    state.SetIterationTime(0);
  }
}

void FirstWindow(benchmark::State& state) {
  Measured(state, [&](const Launch& warm, const Launch& cold) {
    state.counters["cold_ms"] = cold.FirstWindow;
    Report(state, "ms", warm.FirstWindow, 162);
  });
}
BENCHMARK(FirstWindow)->Name("WarmLaunch/FirstWindow")->Iterations(1)->UseManualTime();

void Lobby(benchmark::State& state) {
  Measured(state, [&](const Launch& warm, const Launch& cold) {
    state.counters["cold_ms"] = cold.Lobby;
    Report(state, "ms", warm.Lobby, 250);
  });
}
BENCHMARK(Lobby)->Name("WarmLaunch/Lobby")->Iterations(1)->UseManualTime();

// The same in a window of the display that this process has (`DISPLAY`, such as an Xvfb), with the renderer that the
// client chooses, as `tools/side-by-side` launches the programs that it is compared with.
void LobbyInAWindow(benchmark::State& state) {
  for (auto _ : state) {
    if (!std::getenv("DISPLAY")) {
      state.SkipWithError("no display: set DISPLAY, to an Xvfb for one");
      break;
    }
    const Launches launches = Launches::Make(Display::Window);
    if (!launches.Warm.Failure.empty()) {
      state.SkipWithError(("The client failed: " + launches.Warm.Failure).c_str());
      break;
    }
    state.counters["cold_ms"] = launches.Cold.Lobby;
    state.counters["first_window_ms"] = launches.Warm.FirstWindow;
    Report(state, "ms", launches.Warm.Lobby, 250);
    state.SetIterationTime(0);
  }
}
BENCHMARK(LobbyInAWindow)->Name("WarmLaunch/LobbyInAWindow")->Iterations(1)->UseManualTime();

void LobbyResident(benchmark::State& state) {
  Measured(state, [&](const Launch& warm, const Launch&) { Report(state, "MiB", warm.ResidentMiB, 100); });
}
BENCHMARK(LobbyResident)->Name("StillLobby/Resident")->Iterations(1)->UseManualTime();

void LobbyProportional(benchmark::State& state) {
  Measured(state, [&](const Launch& warm, const Launch&) { Report(state, "MiB", warm.ProportionalMiB, 70); });
}
BENCHMARK(LobbyProportional)->Name("StillLobby/Proportional")->Iterations(1)->UseManualTime();

void LobbyCore(benchmark::State& state) {
  Measured(state, [&](const Launch& warm, const Launch&) {
    state.counters["drawn_per_second"] = warm.IdleFramesPerSecond;
    Report(state, "core_percent", warm.IdleCorePercent, 0.1);
  });
}
BENCHMARK(LobbyCore)->Name("StillLobby/Processor")->Iterations(1)->UseManualTime();

// The still screens besides the lobby, each in a launch of its own that runs the frame loop as the game does: headless,
// and in a window of the display that this process has (`DISPLAY`, such as an Xvfb) with the renderer that the client
// chooses.
void StillInTheLoop(benchmark::State& state, StillScreen screen, Display display) {
  for (auto _ : state) {
    if (display == Display::Window && !std::getenv("DISPLAY")) {
      state.SkipWithError("no display: set DISPLAY, to an Xvfb for one");
      break;
    }
    std::map<std::string, std::string> overrides;
    if (screen == StillScreen::Result) overrides = support::BriskFights("Board_Picnic", 1);
    if (screen == StillScreen::LuckyBag)
      support::Patch(overrides, "Server/ClientConfig.json", R"({"ControlSwitches": {"ShowKoiBtn": true}})");
    // A first start meets the tutorial's welcome; the other screens are a returning player's.
    support::ServerProcess server(screen == StillScreen::Welcome ? overrides : WithoutGuide(overrides));
    support::TemporaryFolder folder;
    const Launch launch = LaunchClient(server.DeploymentFile(), folder.Path() / "profile", display, screen);
    if (!launch.Failure.empty()) {
      state.SkipWithError(("The client failed: " + launch.Failure).c_str());
      break;
    }
    state.counters["drawn_per_second"] = launch.IdleFramesPerSecond;
    state.counters["woken_per_second"] = launch.IdleWokenPerSecond;
    Report(state, "core_percent", launch.IdleCorePercent, 0.1);
    state.SetIterationTime(0);
  }
}
BENCHMARK_CAPTURE(StillInTheLoop, ChapterMap, StillScreen::ChapterMap, Display::Headless)
    ->Name("StillInTheLoop/ChapterMap")
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(StillInTheLoop, Result, StillScreen::Result, Display::Headless)
    ->Name("StillInTheLoop/Result")
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(StillInTheLoop, LobbyInAWindow, StillScreen::Lobby, Display::Window)
    ->Name("StillInTheLoop/LobbyInAWindow")
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(StillInTheLoop, ChapterMapInAWindow, StillScreen::ChapterMap, Display::Window)
    ->Name("StillInTheLoop/ChapterMapInAWindow")
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(StillInTheLoop, ResultInAWindow, StillScreen::Result, Display::Window)
    ->Name("StillInTheLoop/ResultInAWindow")
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(StillInTheLoop, Welcome, StillScreen::Welcome, Display::Headless)
    ->Name("StillInTheLoop/Welcome")
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(StillInTheLoop, Chat, StillScreen::Chat, Display::Headless)
    ->Name("StillInTheLoop/Chat")
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(StillInTheLoop, LuckyBag, StillScreen::LuckyBag, Display::Headless)
    ->Name("StillInTheLoop/LuckyBag")
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(StillInTheLoop, WelcomeInAWindow, StillScreen::Welcome, Display::Window)
    ->Name("StillInTheLoop/WelcomeInAWindow")
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(StillInTheLoop, ChatInAWindow, StillScreen::Chat, Display::Window)
    ->Name("StillInTheLoop/ChatInAWindow")
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(StillInTheLoop, LuckyBagInAWindow, StillScreen::LuckyBag, Display::Window)
    ->Name("StillInTheLoop/LuckyBagInAWindow")
    ->Iterations(1)
    ->UseManualTime();

// The lobby after a tap on its locked ranked tile, which toasts what opens it, and the daily sign-in of a launch.
BENCHMARK_CAPTURE(StillInTheLoop, LockedTile, StillScreen::LockedTile, Display::Headless)
    ->Name("StillInTheLoop/LockedTile")
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(StillInTheLoop, SignIn, StillScreen::SignIn, Display::Headless)
    ->Name("StillInTheLoop/SignIn")
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(StillInTheLoop, LockedTileInAWindow, StillScreen::LockedTile, Display::Window)
    ->Name("StillInTheLoop/LockedTileInAWindow")
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(StillInTheLoop, SignInInAWindow, StillScreen::SignIn, Display::Window)
    ->Name("StillInTheLoop/SignInInAWindow")
    ->Iterations(1)
    ->UseManualTime();

}  // namespace
}  // namespace bench
