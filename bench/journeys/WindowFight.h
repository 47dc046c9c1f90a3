#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// What the GUI thread of a client launched in a window spent on each frame that it drew, in the busiest fight.
struct FightFrames {
  // Milliseconds of wall time, one for each frame drawn: all that the GUI thread did since the frame drawn before it
  // (the game's frames, input, messages), and of that the drawing itself (layout, sync, the software renderer's
  // picture and its copy to the window).
  std::vector<double> Whole, Drawing;
  // Of the drawing: animations and layout before the sync, the sync of the items into the scene graph, the renderer's
  // picture, and its copy to the window.
  std::array<std::vector<double>, 4> Steps;
  double GameFramesPerDrawn = 0;
  int ClearedByMe = 0, ClearedByRivals = 0;  // while measured
  int PopUpsClosed = 0;                      // that came over the fight, and that the player closed
  int WindowWidth = 0, WindowHeight = 0;
  // What the window held at the last frame measured: its items, and of those the ones that a press looks through
  // (shown and enabled, under shown and enabled parents); the nodes of its scene graph, and of those the nodes that
  // draw something (rectangles, pictures, glyphs).
  int Items = 0, PressableItems = 0, Nodes = 0, DrawingNodes = 0;
  std::string Failure;  // empty when it went to its end
};

// The server's tables for the busiest fight that ships: six players on the largest board, with props, and robots that
// link and fire skills at a quick human pace. The player knows the game: no guide or welcome covers the board.
std::map<std::string, std::string> BusiestFight();

// Launches this program as the client in a window of the display that this process has, with the renderer that the
// client chooses, plays the busiest fight on the deployment's server as quick hands do, and takes its drawn frames.
FightFrames LaunchFight(const std::filesystem::path& deployment, const std::filesystem::path& profile);

// A plain Qt Quick scene of the fight's cells, the fight's peer: six boards of 10 x 14 rounded rectangles with a letter
// each, and one cell's colour changed at every frame. This program is launched in a window of the same display and size
// as the fight's, on the renderer that the client would choose, and its drawn frames are taken by the same clock.
FightFrames LaunchPlainScene(const std::filesystem::path& folder, int width, int height);

// The side of the launched process. Returns the exit code, or nothing when the arguments are not those of a launch.
std::optional<int> RunLaunchedFight(int argc, char** argv);
std::optional<int> RunLaunchedPlainScene(int argc, char** argv);

}  // namespace bench
