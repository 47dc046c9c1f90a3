/*
 * Builds whole sheets of controls from layouts in the source tree, and checks that they fit
 * screens of several shapes and cause no drawing while nothing moves.
 */
#include "common/core/Format.h"
#include "common/util/Files.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Canvas.h"
#include "engine/widgets/Button.h"
#include "support/common/Folders.h"
#include "support/engine/SceneTest.h"

namespace engine {
namespace {

// The handler of the sheet's close button: it hides the page, after which the test can no longer
// find the button.
class SheetPage : public Component {
  void OnClickClose() { SetActive(false); }
};
COMPONENT(SheetPage, OnClickClose);

class KitSheetTest : public support::SceneTest {
 protected:
  Node& BuildSheet(const std::string& name) {
    return driver.Build(ReadFile(support::SourceFolder() / "tests/engine/kit" / (name + ".qml")).value());
  }
};

TEST_F(KitSheetTest, EveryControlStaysOnScreensOfEveryShape) {
  for (const std::string sheet : {"Missions", "Controls"}) {
    Node& root = BuildSheet(sheet);
    for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2560, 1080}}) {
      driver.Resize(width, height);
      driver.Photograph(Format("Kit{0}-{1}x{2}", sheet, width, height));
      // The canvas stays 720 units high and its origin is the centre, so only its width follows
      // the window: 1024 by 768 pixels give 960 units across.
      const Rect screen{Canvas::Size() / -2, Canvas::Size() / 2};
      EXPECT_FLOAT_EQ(screen.Size().y, 720);
      for (const auto& button : root.GetComponentsInChildren<Button>()) {
        const Rect bounds = button->GetNode().WorldRect();
        EXPECT_TRUE(screen.Contains(bounds.Min) && screen.Contains(bounds.Max)) << sheet << " at " << width;
      }
    }
    driver.Click("close");
    EXPECT_FALSE(driver.Find("close"));
    root.Destroy();
  }
  EXPECT_THAT(log.Warnings(), testing::IsEmpty());
}

TEST_F(KitSheetTest, AStillSceneDrawsNothing) {
  BuildSheet("Controls");
  // The first frames may still draw while the sheet settles, so they are not judged.
  driver.CountDrawnFrames(5);
  EXPECT_EQ(driver.CountDrawnFrames(30), 0);

  // The lambda captures nothing and gets the node as a parameter: a coroutine's captures live in
  // the lambda, which is gone once this statement ends.
  StartRoutine(*this, [](Node& moved) -> Routine {
    for (;; co_await NextFrame()) moved.SetOffset(moved.Offset() + Vec2{1, 0});
  }(driver.Get("quality")));
  EXPECT_GT(driver.CountDrawnFrames(30), 0);
}

}  // namespace
}  // namespace engine
