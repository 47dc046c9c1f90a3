#include "engine/widgets/Label.h"
#include "support/engine/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Color Red = Color::FromRgb(0xff0000), Blue = Color::FromRgb(0x0000ff);

class GradientTextTest : public support::SceneTest {
 protected:
  // What the column through the middle of the label shows from top to bottom: "red", "blue", or "green" for the
  // label's own colour, each stretch once.
  std::vector<std::string> Column(float top, float bottom) {
    std::vector<std::string> stretches;
    for (int step = 0; top - 6.0f * static_cast<float>(step) >= bottom; ++step) {
      const Color c = driver.ColorAt({0, top - 6.0f * static_cast<float>(step)});

      const char* name = c.r > 0.6 && c.b < 0.4 ? "red" : c.b > 0.6 && c.r < 0.4 ? "blue" : c.g > 0.6 ? "green" : "";
      if (*name && (stretches.empty() || stretches.back() != name)) stretches.emplace_back(name);
    }
    return stretches;
  }
};

TEST_F(GradientTextTest, EachGlyphBlendsTheColoursOfItsOwnCornersUntilTheGradientIsTakenAway) {
  // Two lines of one glyph each: red at the top of each glyph, blue at its bottom, not across the whole text.
  driver.Build(R"(Label { id: l; anchors.centerIn: parent; width: 100; height: 600; wrap: true; centered: true;
                          size: 240; color: "lime"; text: "I I" })");
  auto& label = driver.Get<Label>("l");
  EXPECT_THAT(Column(290, -290), ElementsAre("green"));

  label.SetGradient(Label::Gradient{Red, Red, Blue, Blue});
  driver.Step();
  EXPECT_THAT(Column(290, -290), ElementsAre("red", "blue", "red", "blue"));

  label.SetGradient(std::nullopt);
  driver.Step();
  EXPECT_THAT(Column(290, -290), ElementsAre("green"));
}

}  // namespace
}  // namespace engine
