/*
 * Checks the activity screen on small tables of its own: which activities become tabs, which panel
 * the chosen one opens, how its missions are sorted and when a tab's dot is lit. The fixture gives
 * the player one mission record in each state that matters, and the tests then change those
 * records and let the screen catch up by a delivered answer, a frame or a new opening. Helpers
 * read the tabs, the rows and the reported behaviours back as plain lists, so that an expectation
 * covers order as well as content. A last fixture has no open activity at all.
 */
#include <gmock/gmock.h>

#include "client/screens/active/UIActiveView.h"
#include "client/screens/mission/MissionRows.h"
#include "client/ui/Views.h"
#include "models/player/Player.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/progression/MissionMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Active.h"
#include "views/Lobby.h"

namespace client {
namespace {

using testing::ElementsAre;

// Two activities that are always open, a special one first; one that never is, and a hidden one.
constexpr const char* Activities = R"({
  "Open": {"DisplayName": "Open", "Description": "An open event", "IsVisible": true, "Type": "Weekly", "Order": 2,
           "OpenDescription": "Always", "Rules": "Play.", "Image": "Weekend", "OpenDayOfWeeks": [0, 1, 2, 3, 4, 5, 6]},
  "Jump": {"DisplayName": "Jump", "IsVisible": true, "Type": "Weekly", "Order": 1, "Image": "Contests",
           "IsSpecial": true, "JumpView": "UIGrowView", "OpenDayOfWeeks": [0, 1, 2, 3, 4, 5, 6]},
  "Never": {"DisplayName": "Never", "IsVisible": true, "Type": "Weekly", "Order": 0, "Image": "Weekend"},
  "Shy": {"DisplayName": "Shy", "IsVisible": false, "Type": "Weekly", "Order": 3, "Image": "Weekend",
             "OpenDayOfWeeks": [0, 1, 2, 3, 4, 5, 6]}
})";

// A to E differ in Order but share their type and activity, so their place in the list comes from
// Order and the state of their record. Hidden belongs to the same activity but is given a locked
// record, while Other and New_Unlock_3 name no activity.
constexpr const char* Missions = R"({
  "A": {"DisplayName": "A", "Description": "Do A", "Type": "Activity", "Order": 1, "MaxProgress": 1, "Activity": "Open",
        "EntityType": "FightMission", "Awards": ["Award_Coin_100"]},
  "B": {"DisplayName": "B", "Description": "Do B", "Type": "Activity", "Order": 2, "MaxProgress": 1, "Activity": "Open",
        "EntityType": "FightMission", "Awards": ["Award_Coin_100"]},
  "C": {"DisplayName": "C", "Description": "Do C", "Type": "Activity", "Order": 3, "MaxProgress": 1, "Activity": "Open",
        "EntityType": "FightMission", "Awards": ["Award_Coin_100"]},
  "D": {"DisplayName": "D", "Description": "Do D", "Type": "Activity", "Order": 4, "MaxProgress": 1, "Activity": "Open",
        "EntityType": "FightMission", "Awards": ["Award_Coin_100"]},
  "E": {"DisplayName": "E", "Description": "Do E", "Type": "Activity", "Order": 5, "MaxProgress": 1, "Activity": "Open",
        "EntityType": "FightMission", "Awards": ["Award_Coin_100"]},
  "Hidden": {"DisplayName": "H", "Description": "Locked", "Type": "Activity", "Order": 6, "MaxProgress": 1,
             "Activity": "Open", "EntityType": "FightMission"},
  "Other": {"DisplayName": "O", "Description": "Elsewhere", "Type": "Daily", "Order": 1, "MaxProgress": 1,
            "EntityType": "FightMission"},
  "New_Unlock_3": {"DisplayName": "Events", "Type": "UnlockFunctionSystem", "MaxProgress": 5, "EntityType": "PlayMission"}
})";

// The records are in place before a view is opened. Among the five missions that can be listed,
// two are unlocked, two finished and one taken, which gives the sorting a tie to settle in the
// first two groups.
struct ActiveScreen : support::ScreenTest {
  ActiveScreen()
      : ScreenTest(New<Player>(), {{"ActivityDefines.json", Activities}, {"MissionDefines.json", Missions}}) {
    for (const auto& [name, state] :
         std::initializer_list<std::pair<const char*, MissionState>>{{"A", MissionState::Unlocked},
                                                                     {"B", MissionState::Finished},
                                                                     {"C", MissionState::Taken},
                                                                     {"D", MissionState::Finished},
                                                                     {"E", MissionState::Unlocked},
                                                                     {"Hidden", MissionState::Locked},
                                                                     {"Other", MissionState::Finished},
                                                                     {"New_Unlock_3", MissionState::Finished}})
      Add(name, state);
  }

  // A record that the player already holds is changed in place, so whatever follows that record
  // sees the new state. Otherwise a new one is filled in completely before it joins the map, so
  // nobody who watches the map meets it without a name or state.
  void Add(const std::string& name, MissionState state) {
    if (const auto record = player->MissionRecords.Find(name)) return record->State.Set(state);
    const auto record = New<MissionRecord>();
    record->DefineName.Set(name);
    record->State.Set(state);
    player->MissionRecords.Add(name, record);
  }

  std::vector<std::string> Tabs() const {
    std::vector<std::string> names;
    for (const auto& tab : driver.Get("UIActiveView/m_ActiveRoot").GetComponentsInChildren<UIActiveItem>())
      names.push_back(tab->Define()->Name);
    return names;
  }

  // Rows are told apart by their description text, which is why the missions in the table have
  // different ones. Each row must have a m_labDesc node with a Label, as neither is checked for.
  std::vector<std::string> Rows() const {
    std::vector<std::string> descriptions;
    for (const auto& row : driver.Get("UIActiveView/m_MissionRoot").GetComponentsInChildren<UIMissionItem>())
      descriptions.push_back(row->GetNode().Find("m_labDesc")->GetComponent<Label>()->Text());
    return descriptions;
  }

  // Reads the whole log of reports sent so far, so the list grows during a test and a later
  // expectation repeats the earlier entries. A report without BehaviorName would fail at the
  // lookup.
  std::vector<std::string> Behaviours() const {
    std::vector<std::string> behaviours;
    for (const auto& report : server.Sent<ClientReportLogMsg>())
      behaviours.push_back(report.Properties.at("BehaviorName").ToString());
    return behaviours;
  }
};

// Open activities for this player, in their order; the first is chosen and reported.
TEST_F(ActiveScreen, TheOpenActivitiesAreTabsInTheirOrderAndTheFirstIsChosen) {
  // The lobby has to be open first, because the activity screen is reached through its button
  // here.
  Open(views::UILobbyView);
  Open("UILobbyView/activities", views::UIActiveView);
  // Never has the lowest Order, 0, but lists no open days, and Shy is open every day but not
  // visible. That leaves Jump with 1 before Open with 2.
  EXPECT_THAT(Tabs(), ElementsAre("Jump", "Open"));
  // Jump is marked IsSpecial, so choosing it shows the special panel in place of the one that
  // lists missions.
  EXPECT_TRUE(Showing("UIActiveView/m_pnlSpecial"));
  EXPECT_FALSE(Showing("UIActiveView/m_pnlNormal"));
  EXPECT_THAT(Behaviours(), ElementsAre("ClickActive"));

  Click("UIActiveView/m_pnlSpecial");  // it leads where the activity says
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIGrowView));
  EXPECT_THAT(Behaviours(), ElementsAre("ClickActive", "ClickSpecialItem"));
}

// Finished missions lead, the last first; those still to do follow, and the taken ones close the list.
TEST_F(ActiveScreen, ANormalActivityListsItsMissionsFinishedFirstAndTakenLast) {
  Open(views::UIActiveView);
  // Jump is tab 0 and is chosen at first, so Open is tab 1 and has to be switched on.
  driver.Get("UIActiveView/m_ActiveRoot").GetComponentsInChildren<UIActiveItem>().at(1)->GetToggle().SetIsOn(true);
  Settle();
  Photograph(views::UIActiveView);
  EXPECT_TRUE(Showing("UIActiveView/m_pnlNormal"));
  EXPECT_TRUE(Shows("An open event", "UIActiveView/m_labTitle"));
  // D and B are finished and go by falling Order, 4 then 2. A and E are still to do and go by
  // rising Order, 1 then 5, and C is taken. The locked mission and the daily one are left out.
  EXPECT_THAT(Rows(), ElementsAre("D", "B", "A", "E", "C"));

  player->MissionRecords.Find("E")->State.Set(MissionState::Finished);
  Deliver(TakeMissionAwardRspMsg{0, "B", 0});
  // The state changes before the answer arrives, so the list drawn for this answer already counts
  // B among the taken ones.
  player->MissionRecords.Find("B")->State.Set(MissionState::Taken);
  Deliver(TakeMissionAwardRspMsg{0, "B", 0});
  // E now leads the finished ones, as its Order 5 is above D's 4. A is the only one left to do,
  // and the taken B and C stand by rising Order, 2 then 3.
  EXPECT_THAT(Rows(), ElementsAre("E", "D", "A", "B", "C"));
}

// A tab's dot shows while one of its activity's missions has its award waiting, and follows them while it is shown.
TEST_F(ActiveScreen, ATabsDotShowsWhileItsActivityHasAnAwardToTake) {
  Open(views::UIActiveView);
  // Gives one entry for each tab, in tab order. ActiveSelf asks for the dot's own switch, whatever
  // the state of the nodes above it.
  const auto dots = [this] {
    std::vector<bool> shown;
    for (const auto& tab : driver.Get("UIActiveView/m_ActiveRoot").GetComponentsInChildren<UIActiveItem>())
      shown.push_back(tab->GetNode().Find("m_imgHint")->ActiveSelf());
    return shown;
  };
  EXPECT_THAT(dots(), ElementsAre(false, true));  // "Other" is finished too, but of no activity
  Photograph("UIActiveView-dot");

  // No answer is delivered and nothing is clicked: a changed record and one frame must be enough
  // to put the dot out. Both have to be taken, since either one alone would keep it lit.
  for (const char* name : {"B", "D"}) player->MissionRecords.Find(name)->State.Set(MissionState::Taken);
  driver.Step();
  EXPECT_THAT(dots(), ElementsAre(false, false));
  player->MissionRecords.Find("A")->State.Set(MissionState::Finished);
  driver.Step();
  EXPECT_THAT(dots(), ElementsAre(false, true));

  // Shown again on other records, the tabs start from those.
  Shut(views::UIActiveView);
  // The record changes while the view is shut, so the dot that was lit for A must not survive from
  // the last showing.
  player->MissionRecords.Find("A")->State.Set(MissionState::Taken);
  Open(views::UIActiveView);
  EXPECT_THAT(dots(), ElementsAre(false, false));
}

// The single activity is visible but has no OpenDayOfWeeks, so it is not open on any day and the
// result does not depend on when the test runs.
struct NoActivityScreen : support::ScreenTest {
  NoActivityScreen()
      : ScreenTest(New<Player>(), {{"ActivityDefines.json", R"({"Never": {"DisplayName": "Never", "IsVisible": true,
          "Type": "Weekly", "Image": "Weekend"}})"}}) {}
};

TEST_F(NoActivityScreen, NoOpenActivityShowsThatThereIsNone) {
  Open(views::UIActiveView);
  EXPECT_TRUE(driver.Get("UIActiveView/m_ActiveRoot").GetComponentsInChildren<UIActiveItem>().empty());
  EXPECT_TRUE(Showing("UIActiveView/m_empty"));
  EXPECT_FALSE(Showing("UIActiveView/m_pnlNormal"));
  Photograph("UIActiveView-none");
}

}  // namespace
}  // namespace client
