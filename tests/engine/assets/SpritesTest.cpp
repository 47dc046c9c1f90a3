#include "engine/scene/Template.h"
#include "engine/widgets/Image.h"
#include "support/engine/SceneTest.h"
#include "support/engine/TestBundle.h"

namespace engine {
namespace {

class SpritesTest : public support::SceneTest {
 protected:
  std::unique_ptr<Bundle> bundle = support::MountTestBundle({
      {"Test/Bar.svg", R"(<svg width="40" height="20"><rect width="40" height="20" fill="#ff0000"/></svg>)"},
      {"Test/Atlas.json", R"({
         "Melon": "🍉", "Bar": "Test/Bar.svg", "Typo": "Test/Bra.svg", "Word": "melon",
         "Layered": ["Test/Bar.svg", {"source": "Test/Bar.svg", "scale": 0.5, "x": 0.25, "colors": {"#ff0000": "#0000ff"}}]})"},
      {"Test/Card.qml", R"(import Kit
         Sprite { anchors.centerIn: parent; width: 400; height: 200; sprite: "Test/Atlas/Layered" })"},
  });
};

TEST_F(SpritesTest, WhatCannotBeDrawnDoesNotExist) {
  EXPECT_TRUE(Sprites::Exists({"Test/Atlas", "Melon"}));
  EXPECT_TRUE(Sprites::Exists({"", "❄️"}));
  EXPECT_EQ(Sprites::NaturalSize({"Test/Atlas", "Bar"}).Width, 40);
  for (const char* name : {"Typo", "Word", "Absent", ""}) EXPECT_FALSE(Sprites::Exists({"Test/Atlas", name})) << name;
  EXPECT_FALSE(Sprites::Exists({"Test/Absent", "Melon"}));
}

TEST_F(SpritesTest, LayersArePlacedRecolouredAndSharpAtTenTimesTheirSize) {
  Instantiate("Test/Card");
  EXPECT_EQ(driver.ColorAt({-2, 0}), Color::FromRgb(0xff0000));
  EXPECT_EQ(driver.ColorAt({2, 0}), Color::FromRgb(0x0000ff));
  EXPECT_EQ(driver.ColorAt({100, 52}), Color::FromRgb(0xff0000));
}

TEST_F(SpritesTest, ABundleCanBeDroppedUnderLiveObjects) {
  const auto card = Instantiate("Test/Card");
  driver.ColorAt({});
  bundle.reset();
  EXPECT_FALSE(Resources::Exists("Test/Card"));
  EXPECT_FALSE(Sprites::Exists({"Test/Atlas", "Bar"}));

  card->SetPosition({-100, 0});
  driver.Step();
  EXPECT_EQ(driver.ColorAt({}), Color::FromRgb(0x0000ff));
  card->SetSize({100, 50});  // asks for a new picture, which cannot be had
  driver.ColorAt({});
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
