/*
 * Covers small helpers that have little to do with each other: a configuration file kept line by
 * line, text formatting, layouts loaded ahead, a drawn grid and a fading label. The first two need
 * no scene; the others build a small layout and step its frames.
 */
#include <gmock/gmock.h>

#include "client/ui/effects/DrawLine.h"
#include "client/ui/settings/CfgFile.h"
#include "client/ui/text/DebugHelp.h"
#include "client/ui/views/CachedViewObject.h"
#include "common/util/Files.h"
#include "common/util/StringExtensions.h"
#include "engine/Ui.h"
#include "engine/tween/UIBaseTweened.h"
#include "engine/widgets/Polyline.h"
#include "support/client/ViewTest.h"
#include "support/common/Folders.h"

namespace client {
namespace {

using UtilitiesTest = support::ViewTest;

TEST(CfgFile, KeepsCommentsAndWholeValuesThroughASave) {
  const support::TemporaryFolder folder;
  // The repeated key ends as one line, in the first one's place with the last one's value. The
  // line b has no equals sign and is kept as it is, and c is split at its first sign only, so its
  // value is x=y.
  WriteFileAtomically(folder.Path() / "game.cfg", ";head\na=1\nb\na=2\nc=x=y\n");
  CfgFile file;
  file.LoadCfgFile2Dict(folder.Path(), "game.cfg");
  EXPECT_EQ(file.GetCfgValue("missing"), "");
  file.SetCfg("d", "4");
  file.SaveCfg();
  EXPECT_EQ(ReadFile(folder.Path() / "game.cfg"), ";head\na=2\nb\nc=x=y\nd=4\n");
  // No such file exists, and loading it also drops the values held before. The answer is then
  // nullopt, unlike the empty string for an absent key in a file that was loaded.
  file.LoadCfgFile2Dict(folder.Path(), "new.cfg");
  EXPECT_EQ(file.GetCfgValue("a"), std::nullopt);
}

TEST(TextHelpers, ColourArgumentsAndMakeNicknames) {
  // Channels are scaled to bytes and rounded: 0.5 becomes 127.5, then 128, written as 80.
  EXPECT_EQ(DebugHelp::Colour("{0}!", {{"A", Color{1, 0.5f, 0, 1}}}), "<color=#FF8000FF>A</color>!");
  // The pairs apply in turn to the whole text, so the {n} brought in by the name is replaced as
  // well.
  EXPECT_EQ(StringExtensions::ReplaceWithPlaceholders("{name} has {n}", {{"{name}", "{n}s"}, {"{n}", 3}}), "3s has 3");
  EXPECT_THAT(StringUtils::RandomNickname("Red\r\nBlue\r\n", "Fox\n"),
              testing::MatchesRegex("(Red|Blue)Fox[1-8][0-9]{2}"));
}

TEST_F(UtilitiesTest, LayoutsLoadAheadOneInAFrame) {
  auto& cache = *driver.Build(R"(Item { Script { type: "CachedViewObject" } })").GetComponent<CachedViewObject>();
  const std::string path = "Views/Settings/UIAdviceView";
  std::string loaded;
  cache.StartLoadView(
      {{.Name = "a", .Vertical = path, .Horizontal = path}, {.Name = "b", .Vertical = path, .Horizontal = path}},
      [&](const ViewManagerTemplatesData& view, const Template&) { loaded += view.Name; });
  // One frame loads one view, although both entries share a path.
  driver.Step();
  EXPECT_EQ(loaded, "a");
  Settle();
  EXPECT_EQ(loaded, "ab");
}

TEST_F(UtilitiesTest, AGridOfLinesIsDrawnOnceAndALabelFadesByItsColour) {
  Node& root = driver.Build(R"(Item {
      Script { type: "DrawLine"; set: ({ bDraw: true, ColStep: 10, RowStep: 20, MaxWidth: 20, MaxHeight: 20 }) }
      Component { id: m_line; Polyline {} }
      Item { id: m_parent }
      Label { Script { type: "UIGraphicFadeTweened"; set: ({ _outEndAlpha: 0.5 }) } } })");
  // Steps of 10 and 20 across a span of 20 give 3 and 2 lines, 5 in all. The second call must not
  // add another 5.
  for (int time = 0; time < 2; ++time) root.GetComponent<DrawLine>()->DrawLines();
  EXPECT_EQ(root.GetComponentsInChildren<Polyline>().size(), 5u);

  const auto fade = root.GetComponentInChildren<UIGraphicFadeTweened>();
  fade->Play(false, Ease::Linear, 0.01f, {}, {});
  driver.Step(3);
  EXPECT_NEAR(fade->GetNode().Get("color").AsColor().a, 0.5, 0.01);
}

}  // namespace
}  // namespace client
