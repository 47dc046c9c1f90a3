/*
 * Drives the mission screens from the outside: a fixture hands a player to the screen harness, and
 * its tests open views, click nodes by path and read back labels, dots and sent messages. The
 * tests also play the server's part, changing the player's records first and then delivering the
 * reply. Records are shared objects, so a change made through the player is what an open view
 * reads next. The last two tests need no screen and call CountClaimable and MissionRows directly
 * on a player.
 */
#include <gmock/gmock.h>

#include "client/screens/mission/MissionHints.h"
#include "client/screens/mission/MissionRows.h"
#include "client/ui/Views.h"
#include "client/ui/settings/CustomConfig.h"
#include "engine/widgets/Slider.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "models/progression/Achievement.h"
#include "serialisation/progression/MissionMessages.h"
#include "support/client/ScreenTest.h"
#include "support/models/ShippedTables.h"
#include "views/Award.h"
#include "views/Lobby.h"
#include "views/Mission.h"
#include "views/PVEMap.h"

namespace client {
namespace {

using testing::ElementsAre;
using enum MissionState;

// The map sorts its keys, so records are added and numbered by name, whatever order the caller
// wrote: for DailyPlayer, Daily_Chat gets SyncId 101, Daily_Level 102 and Daily_Win 105. A name
// written twice keeps only its first entry.
Shared<Player> WithMissions(const std::map<std::string, std::pair<MissionState, int32_t>>& states) {
  auto player = New<Player>();
  int64_t syncId = 100;
  for (const auto& [name, stateAndProgress] : states) {
    const auto record = New<MissionRecord>();
    record->SyncId.Set(++syncId);
    record->DefineName.Set(name);
    record->State.Set(stateAndProgress.first);
    record->Progress.Set(stateAndProgress.second);
    player->MissionRecords.Add(name, record);
  }
  return player;
}

// Two finished daily missions, one taken, two to do; 40 points, of which the chest at 20 is opened.
Shared<Player> DailyPlayer() {
  auto player = WithMissions({{"Daily_Login", {Finished, 1}},
                              {"Daily_Play", {Unlocked, 1}},
                              {"Daily_Win", {Taken, 1}},
                              {"Daily_Level", {Finished, 2}},
                              {"Daily_Chat", {Unlocked, 0}}});
  // Index 0 is the chest at 20. With 40 points the chest at index 1 is reached and still closed,
  // which gives the tests one chest to claim besides the two finished missions.
  player->DailyMissionPoint.Set(40);
  player->SetDailyMissionPointAwardState(0, true);
  return player;
}

struct MissionScreen : support::ScreenTest {
  MissionScreen() : ScreenTest(DailyPlayer()) {}

  // The rows of a page, by their missions' names, in the page's order.
  std::vector<std::string> Rows(std::string_view page) const {
    std::vector<std::string> names;
    for (const auto& row : driver.Get(page).GetComponentsInChildren<UIMissionItem>())
      names.push_back(row->GetNode().Find("m_labDesc")->GetComponent<Label>()->Text());
    return names;
  }
  // The index counts rows in the page's present order, so it means another mission once a claim
  // has moved the rows. at() throws for a row that the page lacks.
  UIMissionItem& Row(std::string_view page, size_t index) const {
    return *driver.Get(page).GetComponentsInChildren<UIMissionItem>().at(index);
  }
  void ClickRow(std::string_view page, size_t index) { driver.Click(Row(page, index).GetNode().Find("m_btnTake")); }

  // The reply carries a code, a name and an index but no state, so the record has to be Taken
  // before Deliver; otherwise the row would still count as Finished when the screen handles the
  // reply. The player must already have a record of that name.
  void Take(const std::string& name) {
    player->MissionRecords.Find(name)->State.Set(Taken);
    Deliver(TakeMissionAwardRspMsg{EC::Success, name, -1});
  }
};

TEST_F(MissionScreen, FinishedMissionsComeFirstAndTheTrackShowsWhatIsReached) {
  Open(views::UILobbyView);
  EXPECT_EQ(driver.Get<Label>("UILobbyView/missions/count").Text(), "3") << "two missions and a chest";
  Photograph("UILobbyView-missions");
  Open("UILobbyView/missions", views::UIMissionView);
  // Finished rows lead (Daily_Level, Daily_Login), then those to do (Daily_Chat, Daily_Play), then
  // the taken Daily_Win.
  EXPECT_THAT(Rows("daily"), ElementsAre("Wanderer", "Good to See You", "Say Hello", "Warm Up", "On Top"));
  EXPECT_EQ(driver.Get<Label>("daily/m_pointValue").Text(), "40/100");
  // Marker 0 is reached but its chest is opened, so it has no glow; marker 1 is reached and
  // unopened; marker 2 lies beyond the 40 points.
  EXPECT_TRUE(Showing("daily/marker0/reached"));
  EXPECT_FALSE(Showing("daily/marker0/glow"));
  EXPECT_TRUE(Showing("daily/marker1/glow"));
  EXPECT_FALSE(Showing("daily/marker2/glow"));
  EXPECT_FALSE(Showing("daily/m_imgBlock"));
  EXPECT_TRUE(Shows("2</color>/2", "daily"));
  Photograph(views::UIMissionView);

  Click("weeklyTab");
  EXPECT_THAT(Rows("weekly"), ElementsAre("In the Thick of It", "Regular", "Trailblazer", "Winning Ways"));
}

TEST_F(MissionScreen, AClaimAClaimOfAllAndAChestPayAndPutTheDotOut) {
  Open(views::UILobbyView);
  Open(views::UIMissionView);
  ClickRow("daily", 0);
  EXPECT_EQ(server.LastSent<TakeMissionAwardReqMsg>().DefineName, "Daily_Level");
  EXPECT_EQ(server.LastSent<TakeMissionAwardReqMsg>().AwardIndex, -1);
  EXPECT_TRUE(IsWaiting());
  Take("Daily_Level");
  EXPECT_FALSE(IsWaiting());
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIAwardView));
  UIViewManager::HidView(views::UIAwardView);
  // Wanderer drops from the head to the taken rows and stands before On Top, so row 0 is now
  // Daily_Login.
  EXPECT_THAT(Rows("daily"), ElementsAre("Good to See You", "Say Hello", "Warm Up", "Wanderer", "On Top"));

  Click("daily/takeAll");
  EXPECT_EQ(server.LastSent<BatchTakeMissionAwardReqMsg>().Type, MissionType::Daily);
  player->MissionRecords.Find("Daily_Login")->State.Set(Taken);
  Deliver(BatchTakeMissionAwardRspMsg{EC::Success, {"Daily_Login"}});
  // Then the chest that the points have reached, and one award view for all that came.
  EXPECT_EQ(server.LastSent<TakeDailyMissionPointAwardReqMsg>().Index, 1);
  // The award view has to stay closed between the two replies: the batch's awards are held until
  // the chest's reply has come, so that they are shown together.
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIAwardView));
  player->SetDailyMissionPointAwardState(1, true);
  Deliver(TakeDailyMissionPointAwardRspMsg{EC::Success, 1});
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIAwardView));
  UIViewManager::HidView(views::UIAwardView);
  Settle();
  EXPECT_FALSE(Showing("daily/marker1/glow"));
  EXPECT_FALSE(Showing("dailyTab/dot"));
  EXPECT_FALSE(Showing("UILobbyView/missions/dot"));

  // A chest that is out of reach only shows what it holds.
  server.ForgetSent();
  // ForgetSent comes first because the request for chest 1 was recorded above and would keep the
  // list from being empty.
  Click("daily/marker3");
  EXPECT_TRUE(server.Sent<TakeDailyMissionPointAwardReqMsg>().empty());
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIAwardView));
}

TEST_F(MissionScreen, ARefusedClaimIsToldAndChangesNothing) {
  Open(views::UIMissionView);
  ClickRow("daily", 0);
  // The record stays Finished, so the row order below has to equal the one the page opened with.
  Deliver(TakeMissionAwardRspMsg{EC::MissionTaked, "Daily_Level", -1});
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::MissionTaked)));
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIAwardView));
  EXPECT_THAT(Rows("daily"), ElementsAre("Wanderer", "Good to See You", "Say Hello", "Warm Up", "On Top"));
}

TEST_F(MissionScreen, ARowFollowsItsRecordAndItsGoButtonOpensTheMissionsView) {
  Open(views::UIMissionView);
  // Held by reference, so the later check follows this row and not whichever one stands at index 3
  // after the record changes.
  UIMissionItem& warmUp = Row("daily", 3);
  player->MissionRecords.Find("Daily_Play")->Progress.Set(3);
  player->MissionRecords.Find("Daily_Play")->State.Set(Finished);
  // No message is delivered here: one step is enough for the row to read the changed record.
  driver.Step();
  EXPECT_TRUE(warmUp.GetNode().Find("m_imgHint")->ActiveInHierarchy());
  EXPECT_TRUE(Shows("3</color>/3", "daily"));

  Click("chapterTab");
  Open("chapter/m_btnTake", views::UIChoosePVEMapView);
}

TEST_F(MissionScreen, ABubblePointsAtTheMissionsWhileSomeAreToDoAndTheSettingAllowsIt) {
  const std::string bubble = Language::GetText("MissionUnCompleteHint");
  Open(views::UILobbyView);
  EXPECT_TRUE(Shows(bubble, "UILobbyView/missionBubble"));
  // The setting is static and not part of the fixture, so the test turns it back on once the
  // hidden bubble is checked. The open lobby follows it on the next step.
  CustomConfig::MissionHintBubble.Set(false);
  driver.Step();
  EXPECT_FALSE(Shows(bubble));
  CustomConfig::MissionHintBubble.Set(true);
  driver.Step();
  EXPECT_TRUE(Shows(bubble));

  for (const auto& record : player->AchievementRecords.Values()) record->State.Set(AchievementState::Taken);
  for (const auto& record : player->MissionRecords.Values()) record->State.Set(Taken);
  driver.Step();
  EXPECT_FALSE(Shows(bubble));
}

// The only missions: a week of two sign-in days, no gift, five boxes and no day missions, for a player without a
// creation time.
constexpr const char* SparseWeek = R"({
  "Day7_SignIn_1": {"Type": "NewDay7GuideSignIn", "Order": 1, "State": "Finished", "MaxProgress": 1,
                    "Awards": ["Award_Coin_500"], "EntityType": "Day7SignInMission"},
  "Day7_SignIn_2": {"Type": "NewDay7GuideSignIn", "Order": 2, "MaxProgress": 1, "Awards": ["Award_Diamond_20"],
                    "EntityType": "Day7SignInMission"},
  "Day7_Box_1": {"Type": "NewDay7GuideBox", "Order": 1, "State": "Unlocked", "MaxProgress": 2, "EntityType": "Day7BoxMission"},
  "Day7_Box_2": {"Type": "NewDay7GuideBox", "Order": 2, "State": "Unlocked", "MaxProgress": 4, "EntityType": "Day7BoxMission"},
  "Day7_Box_3": {"Type": "NewDay7GuideBox", "Order": 3, "State": "Unlocked", "MaxProgress": 6, "EntityType": "Day7BoxMission"},
  "Day7_Box_4": {"Type": "NewDay7GuideBox", "Order": 4, "State": "Unlocked", "MaxProgress": 8, "EntityType": "Day7BoxMission"},
  "Day7_Box_5": {"Type": "NewDay7GuideBox", "Order": 5, "State": "Unlocked", "MaxProgress": 10, "EntityType": "Day7BoxMission"}
})";

// The second argument puts the text above in place of the named table, so this screen knows only
// those seven missions. The player brings no records, and the waiting first day gets its Finished
// from the table's State.
struct SparseWeekScreen : support::ScreenTest {
  SparseWeekScreen() : ScreenTest(New<Player>(), {{"MissionDefines.json", SparseWeek}}) {}
};

TEST_F(SparseWeekScreen, WhatTheWeekLacksHasNoCellAndAPlayerWithoutACreationTimeIsOnTheFirstDay) {
  Open(views::UIGuideMissionView);
  EXPECT_TRUE(driver.Get<Toggle>("signTab").IsOn()) << "a sign-in day waits, and no gift";
  EXPECT_TRUE(Showing("sign0"));
  EXPECT_TRUE(Showing("sign1"));
  EXPECT_FALSE(Showing("sign2"));
  EXPECT_FALSE(Showing("receiveGift"));

  Click("daysTab");
  EXPECT_TRUE(driver.Get<Toggle>("day0").IsOn());
  EXPECT_FALSE(Showing("day0/lock"));
  EXPECT_TRUE(Showing("day1/lock"));
  EXPECT_TRUE(Showing("box3"));  // the fourth box of five is the last that is drawn
  // The slider ends at the last drawn box, the fourth, whose MaxProgress is 8; the fifth box would
  // have made it 10.
  EXPECT_EQ(driver.Get<Slider>("daysPage/m_Slider").Max(), 8);

  Click("signTab");
  Click("receiveSign");
  EXPECT_EQ(server.LastSent<TakeMissionAwardReqMsg>().DefineName, "Day7_SignIn_1");
}

// The welcome gift is taken, and two sign-in days wait.
struct TakenGiftScreen : support::ScreenTest {
  TakenGiftScreen()
      : ScreenTest(WithMissions(
            {{"Day7_Gift", {Taken, 1}}, {"Day7_SignIn_1", {Finished, 1}}, {"Day7_SignIn_2", {Finished, 1}}})) {}
};

// The taken gift's button says that it is had only once, and asks for nothing; one press of the days' button claims
// the first day that waits, and only that one.
TEST_F(TakenGiftScreen, ATakenGiftIsHadOnceAndOnePressClaimsOnlyTheFirstWaitingDay) {
  Open(views::UIGuideMissionView);
  Click("giftTab");
  Click("receiveGift");
  EXPECT_THAT(toasts, ElementsAre(Language::GetText("CanOnlyGetItOnce")));
  EXPECT_TRUE(server.Sent<TakeMissionAwardReqMsg>().empty());

  Click("signTab");
  Click("receiveSign");
  const auto claims = server.Sent<TakeMissionAwardReqMsg>();
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].DefineName, "Day7_SignIn_1");
}

// A guide mission waits until it is taken, whatever its state, and guides do not add to the missions screen's count.
TEST(MissionHintsTest, GuidesCountUntilTakenAndStayOutOfTheWholeCount) {
  support::ShippedTables tables;
  struct Case {
    MissionState guide;
    int32_t guides;
  };
  // Only the first element has to name Case: it fixes the list's type, and the bare braces after
  // it are converted.
  for (const auto& [guide, guides] : {Case{Locked, 1}, {Unlocked, 1}, {Finished, 1}, {Taken, 0}}) {
    SCOPED_TRACE(EnumName(guide));
    // Daily_Login is the one that mhtAll has to find. If guides were counted there too, a Finished
    // guide would make it 2.
    auto player = WithMissions({{"Guide_M_2_13", {guide, 0}}, {"Daily_Login", {Finished, 1}}});
    EXPECT_EQ(CountClaimable(*player, MissionHintType::mhtGuide), guides);
    EXPECT_EQ(CountClaimable(*player, MissionHintType::mhtAll), 1);
    EXPECT_EQ(CountClaimable(*player, MissionHintType::mhtSeason), 0) << "no season is open";
  }
}

TEST(MissionRowsTest, AChapterChainShowsItsFinishedStepsAndOnlyItsNextOne) {
  support::ShippedTables tables;
  struct Case {
    MissionState firstPlay;
    std::vector<std::string> rows;
  };
  // Changing Chapter_Play_1 from Taken to Finished adds two rows, itself and Chapter_Clear_2, so
  // one step's state decides more than its own row. Finished steps stand before those to do, and
  // Chapter_Clear_3 shows in neither case.
  for (const auto& [firstPlay, rows] : {
           Case{Taken, {"Chapter_Clear_1", "Chapter_Play_2"}},
           Case{Finished, {"Chapter_Play_1", "Chapter_Clear_1", "Chapter_Clear_2", "Chapter_Play_2"}},
       }) {
    SCOPED_TRACE(EnumName(firstPlay));
    auto player = WithMissions({{"Chapter_Clear_1", {Finished, 1}},
                                {"Chapter_Clear_2", {Unlocked, 0}},
                                {"Chapter_Clear_3", {Unlocked, 0}},
                                {"Chapter_Play_1", {firstPlay, 5}},
                                {"Chapter_Play_2", {Unlocked, 0}},
                                {"Daily_Login", {Finished, 1}}});
    std::vector<std::string> names;
    // Daily_Login must not come out, as only the Chapter type is asked for. The order counts too,
    // and it is not the order of adding: Chapter_Play_1 comes before Chapter_Clear_1.
    for (const auto& record : MissionRows(*player, MissionType::Chapter)) names.push_back(record->DefineName());
    EXPECT_EQ(names, rows);
  }
}

}  // namespace
}  // namespace client
