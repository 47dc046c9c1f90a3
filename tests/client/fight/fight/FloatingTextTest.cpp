/*
 * Shows floating texts one after another and checks that they rise together, vanish after their
 * duration and start from the bottom when shown again.
 */
#include <gmock/gmock.h>

#include "client/fight/fight/board/FloatingText.h"
#include "support/client/ViewTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using FloatingTextTest = support::ViewTest;

TEST_F(FloatingTextTest, TextsRiseTogetherAndGoWhenTheyHaveRisen) {
  driver.Build(R"(Item { anchors.centerIn: parent
    Item { id: rising
      Script { type: "FloatingText"; set: ({ resPath: "Art/Effect/PFB/FloatingText", offset: [0, 90], duration: 0.8 }) } } })");
  auto& floating = *driver.Get("rising").GetComponent<FloatingText>();
  floating.Show("Combo 2/5");
  driver.Advance(0.3);
  floating.Show("Combo 3/5");
  EXPECT_THAT(driver.Texts("rising"), ElementsAre("Combo 2/5", "Combo 3/5"));

  const auto heights = [&] {
    std::vector<float> heights;
    for (const auto& label : driver.Get("rising").GetComponentsInChildren<Label>())
      heights.push_back(label->GetNode().Position().y);
    return heights;
  };
  // After this the first text is 0.6 s into its 0.8 s rise and the second 0.3 s, so both still
  // exist at different heights.
  driver.Advance(0.3);
  driver.Photograph("FloatingTexts");
  const auto risen = heights();
  // This must stop the test on a mismatch, as the indexing below needs two entries.
  ASSERT_EQ(risen.size(), 2u);
  EXPECT_GT(risen[0], risen[1]) << "the first has risen further";
  EXPECT_GT(risen[1], 0);

  // The later text had 0.5 s left, so one second outlasts both.
  driver.Advance(1);
  EXPECT_THAT(driver.Texts("rising"), IsEmpty());
  floating.Show("Combo 4/5");  // from the pool again, at the start
  EXPECT_THAT(driver.Texts("rising"), ElementsAre("Combo 4/5"));
  EXPECT_NEAR(heights().at(0), 0, 1);
}

}  // namespace
}  // namespace client
