#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// One click on a button of the still lobby, in a window: milliseconds from the press to the first frame drawn after it,
// and to the first frame drawn once the view that it opens is active.
struct Click {
  std::string Button;
  double FirstChange = 0;
  double ViewDrawn = 0;  // 0 when no view opened
  std::string View;
};

struct Clicks {
  std::vector<Click> Each;
  std::string Failure;  // empty when it went to its end
};

// Launches this program as the client in a window of the display that this process has, with the renderer that the
// client chooses, and clicks the lobby's buttons one after another as the window system delivers a click, each on a
// lobby that has stood still.
Clicks LaunchClicks(const std::filesystem::path& deployment, const std::filesystem::path& profile);

// The side of the launched process. Returns the exit code, or nothing when the arguments are not those of a launch.
std::optional<int> RunLaunchedClicks(int argc, char** argv);

}  // namespace bench
