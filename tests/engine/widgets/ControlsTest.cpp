/*
 * Builds controls from inline markup, works them through the driver's pointer and keyboard, and
 * reads back values, notifications, visible texts and pixel colours. Points are measured from the
 * middle of the window with y upwards. A last test needs no scene and compares converted markup
 * text directly.
 */
#include "engine/scene/Markup.h"
#include "engine/services/Picture.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Polyline.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "support/engine/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

using ControlsTest = support::SceneTest;

TEST_F(ControlsTest, TabsKeepOneOnAndShowItsPage) {
  driver.Build(R"(Item {
    Tabs { id: tabs; Tab { id: a; checked: true; shows: pageA } Tab { id: b; shows: pageB } }
    Item { id: pageA } Item { id: pageB } })");
  std::vector<std::string> changes;
  for (const std::string name : {"a", "b"}) {
    // The name is captured by copy, as the listener outlives the loop variable. Listening starts
    // after Build, so the tab checked in the markup is not recorded.
    driver.Get<Toggle>(name).OnValueChanged.Add(this,
                                                [&, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
  }
  EXPECT_FALSE(driver.Find("pageB"));
  driver.Click("b");
  // A click on the tab that is already on neither turns it off nor notifies again.
  driver.Click("b");
  EXPECT_TRUE(driver.Find("pageB") && !driver.Find("pageA"));

  // The page and the other tab follow this quiet change, but neither "a+" nor "b-" is recorded.
  // The final "a-" comes from SetAllOff.
  driver.Get<Toggle>("a").SetIsOnWithoutNotify(true);
  EXPECT_TRUE(driver.Find("pageA") && !driver.Find("pageB"));
  driver.Get<ToggleGroup>("tabs").SetAllOff();
  EXPECT_FALSE(driver.Get<ToggleGroup>("tabs").Current());
  EXPECT_THAT(changes, ElementsAre("a-", "b+", "a-"));
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
  driver.Build("Slider { id: s; anchors.centerIn: parent; width: 432; to: 8; wholeNumbers: true }");
  auto& slider = driver.Get<Slider>("s");
  driver.ClickAt({105, 0});
  // Measured over the whole width, the pointer stands at (216 + 105) / 432 * 8, about 5.9, which
  // whole numbers round to 6.
  EXPECT_EQ(slider.Value(), 6);
  driver.Drag({0, 0}, {600, 90});
  EXPECT_EQ(slider.Value(), 8);
  // Clamping alone would let NaN through, since comparisons with it are false. It has to be caught
  // and turned into 0.
  slider.SetValue(std::nanf(""));
  EXPECT_EQ(slider.Value(), 0);
}

TEST_F(ControlsTest, ATextFieldLimitsItsTextKeepsTheKeysAndReportsEachEndOnce) {
  driver.Build("TextField { id: name; anchors.centerIn: parent; limit: 4; text: 'old' }");
  std::vector<std::string> ends;
  driver.Get<TextField>("name").OnEndEdit.Add(this, [&](const std::string& text) {
    // Return is still held when the field reports the end it caused, which tells sending from
    // merely leaving the field.
    ends.push_back(text + (Input::IsKeyHeld(Key::Return) ? " sent" : " left"));
  });
  Input::OnKeyDown().Add(this, [] { ADD_FAILURE() << "typing is no hot key"; });
  driver.Type("name", "狐狸 fox");
  driver.PressKey(Key::Return);
  driver.Type("name", "owl");
  driver.ClickAt({500, 300});
  // The limit counts letters, not bytes: two Chinese characters, a space and "f" make four. Typing
  // also replaced the earlier text instead of adding to it.
  EXPECT_THAT(ends, ElementsAre("狐狸 f sent", "owl left"));
}

TEST_F(ControlsTest, ADropdownOpensAboveEverythingAndReportsTheChoice) {
  // Clipping cuts the item's children to 300 by 60, so the options must be drawn outside it to be
  // seen and clicked.
  driver.Build("Item { width: 300; height: 60; clip: true; Dropdown { id: d } }");
  auto& dropdown = driver.Get<Dropdown>("d");
  dropdown.SetOptions({"Low", "Medium", "High"});
  int chosen = -1;
  dropdown.OnValueChanged.Add(this, [&](int index) { chosen = index; });
  driver.Click("d");
  driver.Photograph("KitDropdown");
  driver.ClickAt({-560, 186});
  EXPECT_EQ(chosen, 2);
  // Only the chosen text is left, which shows that the list has closed as well.
  EXPECT_THAT(driver.Texts(), ElementsAre("High"));
}

TEST_F(ControlsTest, SpritesAndLinesAreDrawnAsTheyAreSet) {
  driver.Build(R"(Rectangle { anchors.fill: parent; color: "black"
    Sprite { id: s; anchors.centerIn: parent; size: 200 } Polyline { id: line } })");
  auto& image = driver.Get<Image>("s");
  image.SetSprite({"", "🟥"});
  EXPECT_GT(driver.ColorAt({40, 0}).r, driver.ColorAt({40, 0}).g + 0.4);
  image.SetGrey(true);
  image.SetFillAmount(0.5);
  // The sprite spans -100 to 100 and a fill of one half keeps its left side, so the black
  // background shows at 40 while -40 is still painted, now in grey.
  EXPECT_EQ(driver.ColorAt({40, 0}), Color::FromRgb(0));
  EXPECT_GT(driver.ColorAt({-40, 0}).r, 0.2);
  EXPECT_EQ(driver.ColorAt({-40, 0}).r, driver.ColorAt({-40, 0}).g);
  image.SetPicture(Picture::FromPixels(4, 4, [](int, int) { return Color::FromRgb(0x00ff00); }));
  EXPECT_EQ(driver.ColorAt({-40, 0}), Color::FromRgb(0x00ff00));

  driver.Get<Polyline>("line").SetPoints({{200, 0}, {200, 200}, {400, 200}});
  EXPECT_EQ(driver.ColorAt({300, 200}), Color());
  // This point lies on the straight line from the last point back to the first. Black here means
  // that the line is neither closed nor filled.
  EXPECT_EQ(driver.ColorAt({300, 100}), Color::FromRgb(0));
}

TEST(MarkupTest, OnlyKnownTagsHaveAnEffect) {
  // The alpha pair moves from the end of the colour to its front, as Qt's rich text reads it.
  // Unknown or broken tags come out as plain text, and an unclosed known tag is not closed for the
  // writer. EscapeMarkup sets a word joiner after "<", so the tag is no longer recognised.
  const std::pair<std::string, std::string> cases[] = {
      {"<color=#ff000080>a</color>", R"(<font color="#80FF0000">a</font>)"},
      {"<color=red><b>a</b>", R"(<font color="#FFFF0000"><b>a</b>)"},
      {"<img src='x'> & 1 < 2\n", "&lt;img src='x'> &amp; 1 &lt; 2<br>"},
      {"<color=\"><img>", "&lt;color=\">&lt;img>"},
      {EscapeMarkup("<b>"), "&lt;\u2060b>"},
  };
  for (const auto& [markup, styled] : cases) EXPECT_EQ(MarkupToStyledText(markup), styled);
}

}  // namespace
}  // namespace engine
