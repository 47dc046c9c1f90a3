/*
 * Opens the intimacy view on a friend with a chosen number of points and checks the bar's fill,
 * the place of each level's mark and the level text on show. The expected numbers follow from the
 * table below, with thresholds 0, 100 and 300. OpenOn comes first in each test, since Marks
 * searches the open view.
 */
#include <gmock/gmock.h>

#include "client/screens/intimacy/Intimacy.h"
#include "client/ui/Views.h"
#include "client/widgets/Gauges.h"
#include "models/player/Player.h"
#include "support/client/ScreenTest.h"
#include "views/Intimacy.h"

namespace client {
namespace {

constexpr const char* ThreeLevels = R"([
  {"ThresholdIntimacy": 0, "Level": 0, "Icon": "Intimacy0", "Title": "New friends", "Help": "Just met."},
  {"ThresholdIntimacy": 100, "Level": 1, "Icon": "Intimacy1", "Title": "Pals", "Help": "Getting along."},
  {"ThresholdIntimacy": 300, "Level": 2, "Icon": "Intimacy2", "Title": "Close friends", "Help": "Inseparable."}
])";

struct IntimacyScreen : support::ScreenTest {
  IntimacyScreen() : ScreenTest(New<Player>(), {{"IntimacyLevelTable.json", ThreeLevels}}) {}

  UIIntimacyView& OpenOn(int32_t intimacy) {
    auto entry = New<Friend>();
    entry->FriendId.Set(202);
    entry->Intimacy.Set(intimacy);
    entry->Info.Set(New<PlayerInfo>(PlayerInfo{.UserId = 202, .NickName = "Juniper"}));
    auto& view = Open<UIIntimacyView>(views::UIIntimacyView);
    view.Refresh(entry);
    driver.Step();
    return view;
  }
  // Keeps the toggles whose node also carries a UISilderHandle, so an index here can be read as a
  // row of the level table.
  std::vector<Ref<Toggle>> Marks() const {
    auto marks = driver.Get("UIIntimacyView").GetComponentsInChildren<Toggle>();
    std::erase_if(marks, [](const Ref<Toggle>& mark) { return !mark->GetNode().GetComponent<UISilderHandle>(); });
    return marks;
  }
};

TEST_F(IntimacyScreen, TheBarRunsToTheLastThresholdWithAMarkForEachLevel) {
  OpenOn(150);
  EXPECT_TRUE(Shows("Pals"));
  // 150 points of the last threshold, 300, fill half the bar.
  EXPECT_FLOAT_EQ(driver.Get<Slider>("m_Slider").Value() / driver.Get<Slider>("m_Slider").Max(), 0.5f);
  const auto marks = Marks();
  ASSERT_EQ(marks.size(), 3u);
  std::vector<float> places;
  places.reserve(marks.size());
  for (const auto& mark : marks) places.push_back(mark->GetNode().GetComponent<UISilderHandle>()->GetValue());
  // Each threshold over the last one: 0/300, 100/300, 300/300.
  EXPECT_THAT(places, testing::ElementsAre(0.0f, testing::FloatEq(1.0f / 3), 1.0f));
  EXPECT_TRUE(marks[1]->IsOn());
  Photograph("UIIntimacyView");

  driver.Click(marks[2]->GetNode());
  EXPECT_TRUE(Shows("Close friends"));
  EXPECT_TRUE(Shows("Inseparable."));
  // Looking at another level changes the texts; the bar keeps the friend's own 150 points.
  EXPECT_FLOAT_EQ(driver.Get<Slider>("m_Slider").Value() / driver.Get<Slider>("m_Slider").Max(), 0.5f);
}

TEST_F(IntimacyScreen, BeyondTheLastThresholdIsTheLastLevel) {
  OpenOn(450);
  EXPECT_TRUE(Shows("Close friends"));
  EXPECT_TRUE(Marks()[2]->IsOn());
}

}  // namespace
}  // namespace client
