#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// What one launch of the client, in a process of its own, showed. Times are milliseconds from the start of the process.
struct Launch {
  double FirstWindow = 0;  // the window's first frame was drawn
  double Lobby = 0;        // the lobby was open and took input
  // Taken after the lobby had been left alone for a while.
  double ResidentMiB = 0;
  double ProportionalMiB = 0;  // resident, with each page shared with other processes counted in its share
  double IdleCorePercent = 0;
  double IdleFramesPerSecond = 0;  // drawn
  double IdleWokenPerSecond = 0;   // frames that the loop ran, drawn or not
  std::string Failure;             // empty when it went to its end
};

// Where the launched client draws.
enum class Display {
  Headless,  // offscreen, on the software renderer
  Window,    // in a window of the display that this process has, with the renderer that the client chooses itself
};

// Where the launched client is left alone, once the lobby takes input (or, for the welcome, once the question is up).
enum class StillScreen {
  Lobby,
  ChapterMap,  // the adventure's map of chapters
  Result,      // the first result of a casual solo fight, which needs a server whose robots win at once
  Welcome,     // a first start's question whether the player is new, over the curtain; needs the tutorial on
  Chat,        // the chat view, after a line of the player's
  LuckyBag,    // the day's lucky bag, which needs a server that shows its button
  LockedTile,  // the lobby after a tap on its ranked tile, which is locked for a new player
  SignIn,      // the month's daily sign-in, once the award it took for today has been collected
};

// Launches this program as the client on the deployment and the profile, and waits for it to reach the lobby and the
// screen, stay there still and quit by itself.
Launch LaunchClient(const std::filesystem::path& deployment, const std::filesystem::path& profile,
                    Display display = Display::Headless, StillScreen screen = StillScreen::Lobby);

// Runs this program again in a process of its own with the arguments, drawing as the display says, its output going to
// the log, and waits for it to end; kills it after the longest time. What went wrong, or nothing when it ended well.
std::string LaunchThisProgram(const std::vector<std::string>& arguments, Display display,
                              const std::filesystem::path& log, std::chrono::seconds longest);

// The side of the launched process: `arguments` are what `LaunchClient` gives it. Returns the exit code, or nothing
// when the arguments are not those of a launch.
std::optional<int> RunLaunchedClient(int argc, char** argv);

}  // namespace bench
