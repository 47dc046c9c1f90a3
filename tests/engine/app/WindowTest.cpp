#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/scene/Canvas.h"
#include "support/common/Folders.h"
#include "support/common/LogCapture.h"

namespace engine {
namespace {

// Without a window manager nothing shrinks a window that is larger than the screen, nothing fills what a smaller one
// leaves of the screen, and a small one would keep to a corner of a large screen: the first window takes five sixths
// of the screen, in its own shape, unless the size asked for is larger and fits, and the whole screen where it would
// span the screen's width or height. The offscreen screen takes its size from a file.
TEST(Window, TheFirstWindowFitsTheScreenAndLeavesNoBandOfIt) {
  const support::TemporaryFolder folder;
  const support::LogCapture log;
  const struct {
    int ScreenWidth, ScreenHeight, Width, Height;
    int WindowWidth, WindowHeight;
  } cases[] = {
      {1024, 768, 1280, 720, 1024, 768},    // 4:3 and smaller than the size asked for
      {800, 600, 2560, 1440, 800, 600},     //
      {1280, 1024, 1280, 720, 1280, 1024},  // as wide as the size asked for
      {1280, 720, 1280, 720, 1280, 720},    //
      {1366, 768, 1280, 720, 1280, 720},    // the size asked for fits, with room around it
      {1920, 1080, 1280, 720, 1600, 900},   // five sixths of a larger screen
      {2560, 1600, 1280, 720, 2133, 1199},  //
      {1024, 768, 640, 480, 853, 640},      //
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Width << "×" << c.Height << " on " << c.ScreenWidth << "×" << c.ScreenHeight);
    const auto file = folder.Path() / "screen.json";
    std::ofstream(file) << R"({"screens": [{"name": "only", "x": 0, "y": 0, "width": )" << c.ScreenWidth
                        << R"(, "height": )" << c.ScreenHeight << "}]}";
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file.string()).c_str(), 1);
    const Application application({.Width = c.Width, .Height = c.Height});
    const Vec2 window = Canvas::Size() * Canvas::Scale();
    EXPECT_NEAR(window.x, c.WindowWidth, 0.5);
    EXPECT_NEAR(window.y, c.WindowHeight, 0.5);
    EXPECT_FLOAT_EQ(Canvas::Size().y, 720);  // the canvas keeps its height, and takes the screen's shape
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
