#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bench {

// What one launch of the client, in a process of its own, showed. Times are milliseconds from the start of the process.
struct Launch {
  double FirstWindow = 0;  // the window's first frame was drawn
  double Lobby = 0;        // the lobby was open and took input
  // Taken after the lobby had been left alone for a while.
  double ResidentMiB = 0;
  double IdleCorePercent = 0;
  double IdleFramesPerSecond = 0;  // drawn
  std::string Failure;             // empty when it went to its end
};

// Launches this program as the client, headless on the software renderer, on the deployment and the profile, and waits
// for it to reach the lobby, stay there still and quit by itself.
Launch LaunchClient(const std::filesystem::path& deployment, const std::filesystem::path& profile);

// The side of the launched process: `arguments` are what `LaunchClient` gives it. Returns the exit code, or nothing
// when the arguments are not those of a launch.
std::optional<int> RunLaunchedClient(int argc, char** argv);

}  // namespace bench
