#include "client/screens/award/AwardTexts.h"
#include "client/screens/award/UIAwardItem.h"
#include "client/screens/award/UIAwardView.h"
#include "client/screens/award/UIBigAwardView.h"
#include "client/ui/Views.h"
#include "engine/scene/Canvas.h"
#include "support/client/ViewTest.h"
#include "views/Award.h"

namespace client {
namespace {

class AwardViewsTest : public support::ViewTest {
 protected:
  std::string Text(std::string_view path) { return driver.Get<Label>(path).Text(); }
};

TEST_F(AwardViewsTest, AwardsOfOneKindShareACell) {
  UIAwardView::ShowAwardView(std::vector<std::string>{"Award_Coin_200", "Award_Diamond_5", "Award_Coin_300"},
                             Language::GetAward());
  Settle();
  const auto cells = UIViewManager::GetView(views::UIAwardView)->GetComponentsInChildren<UIAwardItem>();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->GetNode().Find("m_labCount")->GetComponentInChildren<Label>()->Text(), "500");
  EXPECT_EQ(Text("m_buttonText"), Language::TakeIt());
  const float cellsMiddle =
      (cells.front()->GetNode().WorldRect().Min.x + cells.back()->GetNode().WorldRect().Max.x) / 2;
  EXPECT_NEAR(cellsMiddle, driver.Get("UIAwardView/title").WorldRect().Center().x, 1)
      << "a short row stays in the middle";
  Photograph(views::UIAwardView);
}

// A single award stays in the middle of its panel also after a longer row: the cells that the view pooled away kept
// the row as wide as before, and the award stood at its left.
TEST_F(AwardViewsTest, ASingleAwardAfterARowStaysInTheMiddle) {
  UIAwardView::ShowAwardView(std::vector<std::string>{"Award_Coin_200", "Award_Diamond_5"}, Language::GetAward());
  Settle();
  UIViewManager::HidView(views::UIAwardView);
  Settle();
  UIAwardView::ShowAwardView(std::vector<std::string>{"Award_Diamond_5"}, Language::GetAward());
  Settle();
  std::vector<Rect> shown;
  for (const auto& cell : UIViewManager::GetView(views::UIAwardView)->GetComponentsInChildren<UIAwardItem>())
    if (cell->GetNode().ActiveInHierarchy()) shown.push_back(cell->GetNode().WorldRect());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NEAR(shown[0].Center().x, driver.Get("UIAwardView/title").WorldRect().Center().x, 1);
  Photograph("UIAwardView-single");
}

TEST_F(AwardViewsTest, TheBigAwardViewShowsEachAward) {
  UIBigAwardView::ShowAwardView({"Award_Coin_200", "Award_Diamond_5"}, false, "");
  Settle();
  EXPECT_EQ(UIViewManager::GetView(views::UIBigAwardView)->GetComponentsInChildren<UIBigAwardItem>().size(), 2u);
  Photograph(views::UIBigAwardView);
}

// A tap on a reward tells what it is in a bubble that leaves the dialog's only button clear, though the pointer stays
// over the reward.
TEST_F(AwardViewsTest, ARewardsDescriptionLeavesTheButtonClear) {
  UIAwardView::ShowAwardView(std::vector<std::string>{"Award_Diamond_5"}, Language::GetAward());
  Settle();
  driver.Click("UIAwardView/m_pnlAward/m_imgIcon");
  driver.Step(2);
  const Rect bubble = driver.Get("UIBubbleHintView/_bubbleTransform").WorldRect();
  EXPECT_FALSE(bubble.Overlaps(driver.Get("UIAwardView/m_buttonText").WorldRect()));
  const Rect screen{Canvas::Size() / -2, Canvas::Size() / 2};
  EXPECT_TRUE(screen.Contains(bubble.Min) && screen.Contains(bubble.Max));
  Photograph("UIAwardView-description");
}

}  // namespace
}  // namespace client
