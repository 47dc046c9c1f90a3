#include "HeadlessClient.h"
#include "Launch.h"
#include "Measures.h"
#include "support/common/Folders.h"
#include "support/network/ServerProcess.h"

namespace bench {
namespace {

// A cold launch fills the profile's caches, bundles among them; the warm one after it is measured.
struct Launches {
  Launch Cold, Warm;

  static const Launches& Get() {
    static const Launches launches = [] {
      support::ServerProcess server(WithoutGuide());
      support::TemporaryFolder folder;
      const std::filesystem::path profile = folder.Path() / "profile";
      Launches made{LaunchClient(server.DeploymentFile(), profile), {}};
      made.Warm = LaunchClient(server.DeploymentFile(), profile);
      return made;
    }();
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
    Report(state, "ms", warm.Lobby, 300);
  });
}
BENCHMARK(Lobby)->Name("WarmLaunch/Lobby")->Iterations(1)->UseManualTime();

void LobbyResident(benchmark::State& state) {
  Measured(state, [&](const Launch& warm, const Launch&) { Report(state, "MiB", warm.ResidentMiB, 115); });
}
BENCHMARK(LobbyResident)->Name("StillLobby/Resident")->Iterations(1)->UseManualTime();

void LobbyProportional(benchmark::State& state) {
  Measured(state, [&](const Launch& warm, const Launch&) { Report(state, "MiB", warm.ProportionalMiB, 72); });
}
BENCHMARK(LobbyProportional)->Name("StillLobby/Proportional")->Iterations(1)->UseManualTime();

void LobbyCore(benchmark::State& state) {
  Measured(state, [&](const Launch& warm, const Launch&) {
    state.counters["drawn_per_second"] = warm.IdleFramesPerSecond;
    Report(state, "core_percent", warm.IdleCorePercent, 0.1);
  });
}
BENCHMARK(LobbyCore)->Name("StillLobby/Processor")->Iterations(1)->UseManualTime();

}  // namespace
}  // namespace bench
