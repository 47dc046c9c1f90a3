#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/app/Canvas.h"
#include "support/common/LogCapture.h"

namespace engine {
namespace {

// Without a window manager nothing shrinks a window that is larger than the screen, and a small one would keep to a
// corner of a large screen: the first window takes five sixths of the screen, in its own shape, unless the size asked
// for is larger and fits. Offscreen, the screen is 800×600.
TEST(Window, TheFirstWindowFitsTheScreenInItsOwnShape) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const support::LogCapture log;
  const struct {
    int Width, Height;
    float Scale;  // the window's height over the canvas's 720
  } cases[] = {{1280, 720, 450 / 720.f}, {2560, 1440, 450 / 720.f}, {1024, 768, 600 / 720.f}, {640, 480, 500 / 720.f}};
  for (const auto& [width, height, scale] : cases) {
    SCOPED_TRACE(testing::Message() << width << "×" << height);
    const Application application({.Width = width, .Height = height});
    EXPECT_FLOAT_EQ(Canvas::Scale(), scale);
    EXPECT_FLOAT_EQ(Canvas::Size().y, 720);
  }
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
