/*
 * Draws small red, blue and green pictures and reads back the colour of single points to check how
 * sprites are found, layered and kept. The fixture mounts a bundle written out as strings, and its
 * layouts name a picture by path or as an atlas entry. Points are in world units from the screen's
 * centre with y upwards, so the layouts' sizes decide which colour is expected where.
 */
#include "engine/scene/Template.h"
#include "engine/widgets/Image.h"
#include "support/engine/SceneTest.h"
#include "support/engine/TestBundle.h"

namespace engine {
namespace {

class SpritesTest : public support::SceneTest {
 protected:
  // A pointer, so that a test can drop the bundle early. Layouts and the atlas are asked for
  // without their extension, a drawing with it.
  std::unique_ptr<Bundle> bundle = support::MountTestBundle({
      {"Test/Bar.svg", R"(<svg width="40" height="20"><rect width="40" height="20" fill="#ff0000"/></svg>)"},
      {"Test/Atlas.json", R"({
         "Melon": "🍉", "Bar": "Test/Bar.svg", "Typo": "Test/Bra.svg", "Word": "melon",
         "Layered": ["Test/Bar.svg", {"source": "Test/Bar.svg", "scale": 0.5, "x": 0.25, "colors": {"#ff0000": "#0000ff"}}]})"},
      {"Test/Blue.svg", R"(<svg width="40" height="20"><rect width="40" height="20" fill="#0000ff"/></svg>)"},
      {"Test/Green.svg", R"(<svg width="40" height="20"><rect width="40" height="20" fill="#00ff00"/></svg>)"},
      {"Test/Card.qml", R"(import Kit
         Sprite { anchors.centerIn: parent; width: 400; height: 200; sprite: "Test/Atlas/Layered" })"},
      {"Test/FacedCard.qml", R"(import Kit
         Item {
             anchors.centerIn: parent; width: 200; height: 100
             Sprite { objectName: "card"; anchors.fill: parent; sprite: "Test/Bar.svg"; face: face }
             Sprite { id: face; objectName: "face"; x: 20; y: 20; width: 40; height: 20; sprite: "Test/Blue.svg" }
         })"},
  });
};

TEST_F(SpritesTest, WhatCannotBeDrawnDoesNotExist) {
  EXPECT_TRUE(Sprites::Exists({"Test/Atlas", "Melon"}));
  EXPECT_TRUE(Sprites::Exists({"", "❄️"}));
  EXPECT_EQ(Sprites::NaturalSize({"Test/Atlas", "Bar"}).Width, 40);
  // Typo points to a drawing that the bundle lacks, Word is plain text that names no drawing, and
  // Absent has no entry.
  for (const char* name : {"Typo", "Word", "Absent", ""}) EXPECT_FALSE(Sprites::Exists({"Test/Atlas", name})) << name;
  EXPECT_FALSE(Sprites::Exists({"Test/Absent", "Melon"}));
}

TEST_F(SpritesTest, LayersArePlacedRecolouredAndSharpAtTenTimesTheirSize) {
  Instantiate("Test/Card");
  // The card is 400 by 200, so the layer at half scale is 200 by 100, and its x of 0.25 moves it
  // 100 to the right. It covers x from 0 to 200 and y from -50 to 50: the points lie just left of
  // it, just inside and just above.
  EXPECT_EQ(driver.ColorAt({-2, 0}), Color::FromRgb(0xff0000));
  EXPECT_EQ(driver.ColorAt({2, 0}), Color::FromRgb(0x0000ff));
  EXPECT_EQ(driver.ColorAt({100, 52}), Color::FromRgb(0xff0000));
}

TEST_F(SpritesTest, ABundleCanBeDroppedUnderLiveObjects) {
  const auto card = Instantiate("Test/Card");
  // Draws a frame, so that the picture is made before its files go.
  driver.ColorAt({});
  bundle.reset();
  EXPECT_FALSE(Resources::Exists("Test/Card"));
  EXPECT_FALSE(Sprites::Exists({"Test/Atlas", "Bar"}));

  // Brings the middle of the blue layer to the screen's centre, which the picture already made
  // must still show.
  card->SetPosition({-100, 0});
  driver.Step();
  EXPECT_EQ(driver.ColorAt({}), Color::FromRgb(0x0000ff));
  card->SetSize({100, 50});  // asks for a new picture, which cannot be had
  driver.ColorAt({});
}

// The face is drawn in its card's picture, and still follows its own place, opacity and sprite.
TEST_F(SpritesTest, AFaceIsDrawnByItsCardWhereverItStands) {
  // The card spans -100 to 100 by -50 to 50. The face begins 20 from its left and top, so its
  // centre is at -100 + 20 + 20 = -60 and 50 - 20 - 10 = 20.
  const Vec2 onFace{-60, 20}, moved{60, 20}, elsewhere{50, -20};
  const Color red = Color::FromRgb(0xff0000), blue = Color::FromRgb(0x0000ff);
  const auto pair = Instantiate("Test/FacedCard");
  Node& face = *pair->Find("face");
  EXPECT_EQ(driver.ColorAt(onFace), blue);
  EXPECT_EQ(driver.ColorAt(elsewhere), red);

  face.SetLocalPosition(face.LocalPosition() + Vec2{120, 0});
  EXPECT_EQ(driver.ColorAt(onFace), red);
  EXPECT_EQ(driver.ColorAt(moved), blue);

  face.SetAlpha(0);
  EXPECT_EQ(driver.ColorAt(moved), red);
  face.SetAlpha(1);
  pair->Find("card")->Set("sprite", "");  // a card of no picture still shows its face
  EXPECT_EQ(driver.ColorAt(moved), blue);
  EXPECT_NE(driver.ColorAt(elsewhere), red);

  pair->Find("card")->Destroy();  // and a face without its card draws itself
  driver.Step();
  EXPECT_EQ(driver.ColorAt(moved), blue);
}

// As a cell of a board begins to appear: its piece is scaled to nothing when the new face is painted, then grows.
TEST_F(SpritesTest, AFacePaintedWhileItsCardIsShrunkToNothingShowsOnceItGrows) {
  const auto pair = Instantiate("Test/FacedCard");
  pair->SetScale(0);
  driver.Step();
  pair->Find("face")->Set("sprite", "Test/Green.svg");
  // This frame has to come before the scale returns, or the new sprite would first be painted at
  // full size.
  driver.ColorAt({});
  pair->SetScale(1);
  EXPECT_EQ(driver.ColorAt({-60, 20}), Color::FromRgb(0x00ff00));
}

TEST_F(SpritesTest, EverySpriteOfTheContentCanBeDrawn) {
  for (const std::string& atlas : Resources::List("SpriteAtlas")) {
    const auto names = Sprites::Names(atlas);
    for (const std::string& name : names.value()) EXPECT_TRUE(Sprites::Exists({atlas, name})) << atlas << '/' << name;
  }
  for (const std::string& path : Resources::List("", ".svg")) EXPECT_TRUE(Sprites::Exists({"", path + ".svg"})) << path;
}

}  // namespace
}  // namespace engine
