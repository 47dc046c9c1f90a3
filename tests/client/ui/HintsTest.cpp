/*
 * Shows the small hints beside a point or a node and checks where they land and when they leave.
 * Places are compared in world coordinates with y growing upwards, and the times handed to the
 * views are milliseconds while `Advance` takes seconds.
 */
#include "client/ui/Views.h"
#include "client/ui/hints/UIBubbleHintView.h"
#include "client/ui/hints/UIDrawerHintView.h"
#include "client/ui/views/UILoadingSceneView.h"
#include "client/ui/views/UISuspendView.h"
#include "common/config/DefineManager.h"
#include "models/economy/AwardDefine.h"
#include "support/client/ViewTest.h"
#include "views/Common.h"

namespace client {
namespace {

using HintsTest = support::ViewTest;

TEST_F(HintsTest, ABubbleHangsTowardsTheCentreAndGoesAtAPressOrInTime) {
  Node& target = driver.Build(R"(Button { x: 1000; y: 80; text: "Chest" })");
  target.SetAsFirstSibling();
  UIBubbleHintView::ShowBubbleHint(target, "Win a match to earn a chest. Tap it to start unlocking!");
  Photograph(views::UIBubbleHintView);
  const Rect box = driver.Get("_bubbleTransform").WorldRect();
  // The button sits at the upper right, so the bubble hangs below it and to its left. The award
  // further down has its target at the lower left, and there the bubble stands above.
  EXPECT_LT(box.Max.y, target.WorldRect().Min.y);
  EXPECT_LT(box.Center().x, target.Position().x);
  driver.ClickAt({0, 0});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIBubbleHintView));

  const auto award = DefineManager::Instance().GetDefines<AwardDefine>().at(0);
  target.SetPosition({-400, -250});
  UIBubbleHintView::ShowBubbleAward(target, award->Name, 2000);
  Photograph("UIBubbleHintView-award");
  EXPECT_TRUE(driver.Shows(ToText(award->Amount), views::UIBubbleHintView));
  EXPECT_GT(driver.Get("_bubbleTransform").WorldRect().Min.y, target.WorldRect().Max.y);
  // Exactly the 2000 ms that the award was given.
  driver.Advance(2);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIBubbleHintView));
}

TEST_F(HintsTest, TheDrawerKeepsOnlyItsLatestTime) {
  UIDrawerHintView::ShowHint("First", "Gone in a second.", {}, 1000);
  UIDrawerHintView::ShowHint("Bomb", "Clears one pair of your choice.", {"", "💣"});
  // Two seconds exceed the 1000 ms of "First". "Bomb" still shows, so the new hint has cancelled
  // the old time instead of inheriting it.
  driver.Advance(2);
  Photograph(views::UIDrawerHintView);
  EXPECT_TRUE(driver.Shows("Bomb", views::UIDrawerHintView));
  UIDrawerHintView::ShowHint("Last", "Gone in a second.", {}, 1000);
  driver.Advance(2);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIDrawerHintView));
}

TEST_F(HintsTest, APropsDescriptionEndsBesideItsPoint) {
  UIPropsSuspendIntroduceView::ShowText({500, 0}, "Freezes a rival's board for five seconds.");
  Photograph(views::UIPropsSuspendIntroduceView);
  const Rect box = driver.Get("_contentRectTransform").WorldRect();
  // The box ends 60 to the left of the point's 500, with its middle at the point's height.
  EXPECT_NEAR(box.Max.x, 440, 1);
  EXPECT_NEAR(box.Center().y, 0, 1);
}

TEST_F(HintsTest, TheLoadingViewShowsItsShare) {
  Open<UILoadingSceneView>().SetProgress(30, 50);
  Photograph(views::UILoadingSceneView);
  // 30 of 50 gives a share of 0.6.
  EXPECT_NEAR(driver.Get("_progress").Get("share").AsNumber(), 0.6, 0.001);
}

}  // namespace
}  // namespace client
