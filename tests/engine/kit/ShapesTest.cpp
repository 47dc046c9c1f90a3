#include <cmath>

#include "common/core/Format.h"
#include "engine/scene/Canvas.h"
#include "support/engine/SceneTest.h"

namespace engine {
namespace {

// The rounded pieces that thin lines ran through, each at places that are not whole: a badge's dot and its number, a
// tag on a backdrop's glass, a card's face and a cell with a border.
constexpr int Places = 5;
constexpr std::string_view Piece = R"(
    Item {{ x: {0}; y: {1}; width: 720; height: 140
        Item {{ x: 20; y: 10; width: 60; height: 60; RedDot {{ objectName: "dot{2}" }} }}
        Item {{ x: 100; y: 10; width: 60; height: 60; RedDot {{ objectName: "number{2}"; text: " " }} }}
        Tag {{ objectName: "tag{2}"; x: 200; y: 20; width: 92.5; height: 27; color: Theme.glass }}
        Slab {{ objectName: "card{2}"; x: 340; y: 0; width: 176.5; height: 130; radius: 28; color: Theme.row }}
        Rectangle {{ objectName: "cell{2}"; x: 560; y: 10; width: 80.5; height: 80.5; radius: 17.6; color: Theme.row; border {{ width: 2; color: Theme.well }} }}
    }}
)";

std::string Pieces() {
  std::string layout = "Item { anchors.fill: parent\n Rectangle { anchors.fill: parent; color: Theme.blue }\n";
  for (int place = 0; place < Places; ++place)
    layout += Format(Piece, 20 + 0.3 * place, 10 + 140 * place + 0.17 * place, place);
  return layout + "}";
}

struct Shape {
  const char* Name;
  float Radius, Border;
};

// The largest square inside the piece's border that no rounded corner reaches, in the world.
Rect Inside(const Rect& box, const Shape& piece, float margin) {
  const float inner = std::max(piece.Radius - piece.Border, 0.0f);
  const float inset = piece.Border + inner * (1 - std::sqrt(0.5f)) + margin;
  return {box.Min + Vec2{inset, inset}, box.Max - Vec2{inset, inset}};
}

using ShapesTest = support::SceneTest;

// A rounded rectangle is one shape at any scale of the canvas: nothing of what lies beneath shows through its pieces'
// seams, nor does a darker line where they overlap.
TEST_F(ShapesTest, RoundedPiecesAreWholeAtEveryScale) {
  driver.Build(Pieces());
  for (const auto& [width, height] : {std::pair(1333, 750), {1600, 900}, {800, 450}}) {
    driver.Resize(width, height);
    driver.Step();
    driver.Photograph(Format("KitShapes-{0}x{1}", width, height));
    const float margin = 1.5f / Canvas::Scale();  // off the smoothed edges
    for (const Shape& shape :
         {Shape{"dot", 9.5f, 2}, {"number", 13, 2}, {"tag", 13.5f, 0}, {"card", 28, 0}, {"cell", 17.6f, 2}}) {
      for (int place = 0; place < Places; ++place) {
        const std::string name = Format("{0}{1}", shape.Name, place);
        Rect box = driver.Get(name).WorldRect();
        if (shape.Name == std::string_view("card")) box.Min.y += 6;  // the face, above its lip
        const std::vector<Color> colors = driver.ColorsIn(Inside(box, shape, margin));
        ASSERT_FALSE(colors.empty()) << name;
        const auto odd = std::ranges::count_if(colors, [&](const Color& color) { return color != colors.front(); });
        EXPECT_EQ(odd, 0) << name << " at " << width << "x" << height << ", of " << colors.size() << " pixels";
      }
    }
  }
}

// A clip hides what of a rounded piece lies outside it, and the whole of one that lies wholly outside, as the button at
// the end of a scrolled list was drawn whole below the list, over what lay there.
TEST_F(ShapesTest, AClipHidesRoundedPiecesOutsideIt) {
  driver.Build(R"(
    Item { anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.blue }
        Item { objectName: "window"; x: 100; y: 100; width: 400; height: 100; clip: true
            Rectangle { objectName: "partly"; x: 20; y: 50; width: 100; height: 100; radius: 12; color: Theme.red }
            Rectangle { objectName: "wholly"; x: 160; y: 120; width: 100; height: 60; radius: 12; color: Theme.red }
            Rectangle { objectName: "ringed"; x: 280; y: 120; width: 100; height: 60; radius: 12; color: Theme.paper; border { width: 2; color: Theme.row } }
        }
    })");
  driver.Step();
  const float below = driver.Get("window").WorldRect().Min.y;  // y grows upwards
  const Color back = driver.ColorsIn(Rect{{-20, -20}, {20, 20}}).front();
  const Rect partly = driver.Get("partly").WorldRect();
  EXPECT_NE(driver.ColorsIn(Rect{{partly.Min.x + 20, below + 5}, {partly.Max.x - 20, below + 20}}).front(), back)
      << "inside the clip";
  for (const char* name : {"partly", "wholly", "ringed"}) {
    const Rect box = driver.Get(name).WorldRect();
    const std::vector<Color> colors = driver.ColorsIn(Rect{{box.Min.x + 2, box.Min.y + 2}, {box.Max.x - 2, below - 2}});
    ASSERT_FALSE(colors.empty()) << name;
    EXPECT_EQ(std::ranges::count_if(colors, [&](const Color& color) { return color != back; }), 0) << name;
  }
}

}  // namespace
}  // namespace engine
