/*
 * Drives the achievement pages of the player's own space against a fake server, from the state of
 * the records to what the screen shows and sends. A test first writes states into the player's
 * achievement records, then opens the page, because the counts, dots and rows are read from those
 * records. Clicks on an award slot are checked by the requests they send, and the answers are
 * delivered by hand. A second fixture swaps in its own achievement table to cover an award name
 * that cannot be found.
 */
#include <gmock/gmock.h>

#include "client/screens/achiev/AchievRows.h"
#include "client/screens/playerspace/PlayerCards.h"
#include "client/ui/Views.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "serialisation/progression/AchievementMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Achiev.h"
#include "views/Award.h"

namespace client {
namespace {

using testing::Each;
using testing::ElementsAre;

struct AchievementPages : support::ScreenTest {
  AchievementPages() = default;
  explicit AchievementPages(std::map<std::string, std::string> tables) : ScreenTest(New<Player>(), std::move(tables)) {}
  // The name must already have a record, since none is added here. Progress is written as well, so
  // leaving it out puts it back to 0.
  void Set(const std::string& name, AchievementState state, int32_t progress = 0) {
    const auto record = player->AchievementRecords.Find(name);
    record->State.Set(state);
    record->Progress.Set(progress);
  }
  // Keeps a label only when it is active in the whole hierarchy, so rows in a closed page or a
  // hidden row do not count. A list without such labels gives an empty vector.
  std::vector<std::string> Names(std::string_view list) const {
    std::vector<std::string> names;
    for (const auto& label : driver.Get(list).GetComponentsInChildren<Label>())
      if (label->GetNode().ActiveInHierarchy() && label->GetNode().Name() == "m_labName")
        names.push_back(label->Text());
    return names;
  }
};

// The own achievements: a parent's dot while a child's award waits; its children, the waiting one first; one take.
TEST_F(AchievementPages, AFinishedChildsAwardIsTakenFromTheParentsView) {
  Set("Achievement_Wins_1", AchievementState::Finished, 1);
  // The value is noon UTC, so the date stays 5 January in time zones less than twelve hours away.
  player->AchievementRecords.Find("Achievement_Wins_1")->FinishedTimestamp.Set(1'799'150'400);  // 5 January 2027
  Set("Achievement_Wins_25", AchievementState::Unfinished, 1);
  PlayerCards::ShowSpace(Me, "togAchiev");
  Settle();
  EXPECT_EQ(driver.Get<Label>("UIPlayerSpaceView/m_labCount").Text(), "1/3");
  EXPECT_TRUE(Showing("UIPlayerSpaceView/achievPage/m_imgHint"));
  Click("UIPlayerSpaceView/done");
  // One finished child does not make the parent done: its row is missing here and is found under
  // "doing" next.
  EXPECT_THAT(Names("UIPlayerSpaceView/achievPage/m_ItemRoot"), testing::IsEmpty());
  Click("UIPlayerSpaceView/doing");
  Open("UIPlayerSpaceView/achievPage/m_ItemRoot/m_labName", views::UIAchivChildView);
  EXPECT_THAT(Names("UIAchivChildView/m_ChildRoot"), ElementsAre("First Victory", "Contender", "Unstoppable"));
  EXPECT_TRUE(Shows("2027-01-05", views::UIAchivChildView)) << "the day it was done, as the message board writes it";
  Photograph(views::UIAchivChildView);

  // A refusal is told and shows no award; a take shows what was taken.
  Click("UIAchivChildView/award0");
  EXPECT_EQ(server.LastSent<TakeAchievementAwardReqMsg>().DefineName, "Achievement_Wins_1");
  Deliver(TakeAchievementAwardRspMsg{EC::InvalidOperation, "Achievement_Wins_1"});
  Settle();
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::InvalidOperation)));
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIAwardView));
  Pass(4000);  // the toast goes
  Click("UIAchivChildView/award0");
  // The answer carries only a code and a name, so the record is changed first, as the server would
  // have done by then. The view then finds the award taken when it handles the answer.
  Set("Achievement_Wins_1", AchievementState::Taken, 1);
  Deliver(TakeAchievementAwardRspMsg{0, "Achievement_Wins_1"});
  Settle();
  ASSERT_TRUE(UIViewManager::ViewIsShow(views::UIAwardView));
  EXPECT_TRUE(Shows(Language::GetAward(), views::UIAwardView));
  EXPECT_TRUE(Shows("10", views::UIAwardView));
  Photograph("UIAchivChildView-taken");
  Click("UIAwardView/m_buttonText");
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIAwardView));
  Click("UIAchivChildView/award0");
  EXPECT_EQ(server.Sent<TakeAchievementAwardReqMsg>().size(), 2u);  // a taken award is taken no more
  EXPECT_FALSE(Showing("UIAchivChildView/m_ParentItem/m_imgHint"));
}

// An award that the tables do not hold leaves its slot hidden, and the row shows the rest.
struct AchievementOfAnUnknownAward : AchievementPages {
  // Tables is static because it runs before the base class is built, when no member of this object
  // may be used yet.
  AchievementOfAnUnknownAward() : AchievementPages(Tables()) {}
  static std::map<std::string, std::string> Tables() {
    return {{"AchievementDefines.json", R"({
      "Achievement_Wins": {"DisplayName": "Champion", "IsVisible": true, "Type": "Parent", "Order": 1,
        "Icon": "GoldMedal", "MaxProgress": 1, "Awards": ["Award_Diamond_100"]},
      "Achievement_Wins_1": {"DisplayName": "First Victory", "IsVisible": true, "EntityType": "WinFightAchievement",
        "Type": "Child", "ParentAchievement": "Achievement_Wins", "Order": 2, "Icon": "BronzeMedal",
        "MaxProgress": 1, "Awards": ["Award_Unheard_Of", "Award_Diamond_10"]}})"}};
  }
};

TEST_F(AchievementOfAnUnknownAward, HidesItsSlot) {
  Set("Achievement_Wins_1", AchievementState::Finished, 1);
  PlayerCards::ShowSpace(Me, "togAchiev");
  Settle();
  Click("UIPlayerSpaceView/doing");
  Open("UIPlayerSpaceView/achievPage/m_ItemRoot/m_labName", views::UIAchivChildView);
  // Slots keep the positions of the Awards list: index 0 is the unknown award and stays hidden,
  // and index 1 shows the 10 diamonds without moving up.
  EXPECT_FALSE(Showing("UIAchivChildView/m_ChildRoot/award0"));
  EXPECT_TRUE(Showing("UIAchivChildView/m_ChildRoot/award1"));
  EXPECT_TRUE(Shows("10", "UIAchivChildView/m_ChildRoot/award1"));
  Photograph("UIAchivChildView-unknown-award");
  // Each also holds for an empty list, so this rules out errors about anything else and does not
  // demand that one was logged.
  EXPECT_THAT(log.TakeErrors(), Each(testing::HasSubstr("Award_Unheard_Of")));
}

}  // namespace
}  // namespace client
