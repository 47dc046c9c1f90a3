/*
 * Checks a list that shows many items with a few reused rows. The fixture holds the items as
 * numbers, and the list asks for them through OnFillRow, where each number becomes a label's text
 * and, by the markup's binding, the row's height. Tests change items first, then tell the list
 * through Reset, Insert or Remove, and compare row positions in a view that reaches from 150 down
 * to -150.
 */
#include "engine/widgets/RecyclingList.h"

#include "engine/scene/Frame.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "support/engine/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

// A list 300 high. Each item is a number, and its row as high as that.
class RecyclingListTest : public support::SceneTest {
 protected:
  void SetUp() override {
    Node& node = driver.Build(R"(RecyclingList { anchors.centerIn: parent; width: 400; height: 300; spacing: 0
      emptyKey: "Nothing"; row: Component { Label { height: Number(text) } } })");
    list = node.GetComponent<RecyclingList>();
    list->OnFillRow.Add(this, [this](Node& row, int index) {
      // at() throws if the list asks for an index beyond the items, so a wrong count cannot pass
      // unnoticed.
      row.GetComponent<Label>()->SetNumber(items.at(index));
      // Rows are told apart by address: a reused row adds nothing to the set, while fills counts
      // it again.
      rowsSeen.insert(&row);
      ++fills;
    });
  }

  void Fill(std::vector<int> heights) {
    // The new numbers must be in place before Reset, since filling a row reads them.
    items = std::move(heights);
    list->Reset(int(items.size()));
  }

  // Only for an index that has a row at the moment, as the result of RowAt is used unchecked.
  float TopOf(int index) const { return list->RowAt(index)->WorldRect().Max.y; }

  Ref<RecyclingList> list;
  std::vector<int> items;
  std::set<Node*> rowsSeen;
  int fills = 0;
};

TEST_F(RecyclingListTest, AFewRowsServeAnyLength) {
  EXPECT_TRUE(driver.Shows("Nothing"));
  Fill(std::vector(5000, 100));
  EXPECT_THAT(list->ShownIndices(), ElementsAre(0, 1, 2));
  EXPECT_FALSE(driver.Shows("Nothing"));

  fills = 0;
  for (int step = 1; step <= 100; ++step) list->SetScrollOffset({0, step * 30.0f});
  EXPECT_THAT(list->ShownIndices(), ElementsAre(30, 31, 32));
  // Scrolling 3000 brings in rows 3 to 32, each filled once. Rows that stay in view are not filled
  // again.
  EXPECT_EQ(fills, 30);
  // Between two full positions the view touches four rows, so five nodes are room enough for all
  // 5000 items.
  EXPECT_LE(rowsSeen.size(), 5u);

  Fill({100, 100});
  // Reset to a shorter list also gives up the old offset of 3000, and the first row is back at the
  // top.
  EXPECT_EQ(TopOf(0), 150);
  EXPECT_THAT(driver.Texts(), ElementsAre("100", "100"));
}

TEST_F(RecyclingListTest, ScrollingToTheLastOfUnevenRowsEndsExactlyAtTheBottom) {
  Fill({40, 200, 40, 90, 160, 40, 220, 70, 130, 110});
  list->SmoothScrollTo(9, 0.2f);
  EXPECT_TRUE(list->IsSmoothScrolling());
  driver.Advance(0.25);
  EXPECT_FALSE(list->IsSmoothScrolling());
  // The last row is 110 high and must end at -150, so its top is at -40, and the 130 of the row
  // before it reach up to 90. Rows that were not yet shown have heights the list must learn on the
  // way.
  EXPECT_EQ(TopOf(9), -40);
  EXPECT_EQ(TopOf(8), 90);
  EXPECT_EQ(list->HiddenShare(9), 0);
  // Minus one means wholly hidden above the view, and 0 means fully visible.
  EXPECT_EQ(list->HiddenShare(0), -1);
}

TEST_F(RecyclingListTest, OlderRowsArriveAboveWithoutMovingTheView) {
  Fill({50, 120, 70, 200, 90});
  items.insert(items.begin(), {30, 180, 110});
  // Keep::Bottom holds the rows already in view where they are. The old first row is now index 3
  // and stays at 150, and index 5 stands 50 + 120 lower, at -20.
  list->Insert(0, 3, RecyclingList::Keep::Bottom);
  EXPECT_EQ(TopOf(3), 150);
  EXPECT_EQ(TopOf(5), -20);

  list->SetScrollOffset(list->ScrollOffset() - Vec2{0, 20});
  EXPECT_EQ(TopOf(3), 130) << "measuring the row above moves nothing";
  // Moving back by 20 lets in the row above, whose height of 110 puts its top at 130 + 110.
  EXPECT_EQ(TopOf(2), 240);

  items.erase(items.begin());
  list->Remove(0, 1, RecyclingList::Keep::Bottom);
  EXPECT_EQ(TopOf(2), 130);
  // Seven items are left, so two from index 6 would run past the end.
  EXPECT_ANY_THROW(list->Remove(6, 2));
}

TEST_F(RecyclingListTest, AHiddenListCatchesUpWhenItIsShown) {
  list->SetActive(false);
  Fill(std::vector(20, 100));
  list->ScrollTo(19);
  // While hidden the list fills nothing, but it remembers both the count and the scroll target for
  // when it is shown.
  EXPECT_EQ(fills, 0);
  list->SetActive(true);
  driver.Step();
  EXPECT_THAT(list->ShownIndices(), ElementsAre(17, 18, 19));
}

// A list that nothing moves keeps the frame loop asleep, and still follows what changes: a row's height, its own size,
// and a smooth scroll, during which alone it looks at every frame.
TEST_F(RecyclingListTest, AStillListLetsTheLoopSleepAndFollowsWhatChanges) {
  Fill(std::vector(20, 100));
  driver.Step(2);
  EXPECT_TRUE(Frame::IsStill());

  list->RowAt(0)->GetComponent<Label>()->SetNumber(60);
  driver.Step();
  EXPECT_EQ(TopOf(1), 150 - 60) << "the row below follows the one that shrank";
  // The rows now take 60 + 100 + 100, which leaves 40 of the 300 free, so a fourth one comes in.
  EXPECT_THAT(list->ShownIndices(), ElementsAre(0, 1, 2, 3));

  list->GetNode().SetSize({400, 500});
  driver.Step();
  // With 500 to fill, the first five rows take 460 and a sixth shows in part.
  EXPECT_THAT(list->ShownIndices(), ElementsAre(0, 1, 2, 3, 4, 5));

  list->SmoothScrollTo(10, 0.5f);
  driver.Step();
  EXPECT_FALSE(Frame::IsStill());
  driver.Advance(0.6);
  EXPECT_FALSE(list->IsSmoothScrolling());
  EXPECT_EQ(list->ShownIndices().front(), 10);
  driver.Step();
  EXPECT_TRUE(Frame::IsStill());
}

// News may fill the list again while the player holds a row down: each row stays where it was, so the press still ends
// in a click on it.
TEST_F(RecyclingListTest, AListFilledAgainUnderAPressKeepsItsRowsAndTheClick) {
  Node& node = driver.Build(R"(RecyclingList { anchors.left: parent.left; width: 400; height: 300
      row: Component { Button { height: 100 } } })");
  RecyclingList& buttons = *node.GetComponent<RecyclingList>();
  buttons.Reset(3);
  // The nodes themselves are compared, not their contents, because a click needs the press and the
  // release on the same button. Three rows of 100 fit the view, so all three indices have a row.
  const auto rowsNow = [&] { return std::vector<Node*>{&*buttons.RowAt(0), &*buttons.RowAt(1), &*buttons.RowAt(2)}; };
  const std::vector<Node*> rows = rowsNow();
  std::vector<Button*> clicked;
  Button::OnAnyClick().Add(this, [&](Button& button) { clicked.push_back(&button); });

  driver.Press(rows[0]->WorldRect().Center());
  buttons.Reset(3);
  driver.Release();
  EXPECT_EQ(rowsNow(), rows);
  EXPECT_THAT(clicked, ElementsAre(rows[0]->GetComponent<Button>().Get()));
}

}  // namespace
}  // namespace engine
