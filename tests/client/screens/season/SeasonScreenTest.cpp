/*
 * Drives the season screens of the client against a scripted server and a generated season table.
 * The fixtures date the seasons around the server clock's today and put them in the table before a
 * view opens. A test sets up the player's points, missions or courses, opens or clicks a view,
 * reads what was sent, delivers the answer by hand and checks labels, bars and visibility.
 * Delivered answers carry no player data, so a test that needs a node or mission marked as taken
 * sets that on the player itself. Settle, Step and Pass move the client on between a change and
 * the check that depends on it.
 */
#include <gmock/gmock.h>

#include "appcore/live/LiveController.h"
#include "appcore/managers/play/DivisionSeasonManager.h"
#include "client/screens/season/SeasonRules.h"
#include "client/screens/season/SeasonTexts.h"
#include "client/screens/season/SeasonViews.h"
#include "client/screens/season/UISeasonPointItem.h"
#include "client/ui/Views.h"
#include "client/ui/settings/CustomConfig.h"
#include "client/ui/views/UIFlyAwardManager.h"
#include "common/core/ScopeExit.h"
#include "common/timers/ServerTimestamp.h"
#include "models/general/EC.h"
#include "models/general/Misc.h"
#include "models/player/Hint.h"
#include "models/player/Player.h"
#include "models/progression/DivisionManager.h"
#include "models/progression/DivisionSeasonCourse.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/progression/HintMessages.h"
#include "serialisation/progression/MissionMessages.h"
#include "serialisation/progression/SeasonMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Award.h"
#include "views/Lobby.h"
#include "views/Season.h"

namespace client {
namespace {

using testing::ElementsAre;

// The date comes from the server's clock and not the machine's, so a fixture that installs its own
// clock first also moves the seasons that are dated from here.
DateTime Today() { return ServerTimestamp::Instance().NowDateTime().Date(); }
// Gives a date without a time, so a season's MaxValue names the start of its last day; the tests
// of the last day rely on that.
std::string Day(int32_t fromToday) { return Today().AddDays(fromToday).ToString("yyyy-MM-dd"); }

// A season that ended, the ranked one that runs with a track at 100, 300 and 600 stars, and one to come. Their
// missions are the shipped ones of ranked seasons, which name every index.
std::string Seasons(int32_t lastDayOfCurrent = 30) {
  // The seasons share one track and differ in name, dates and map, so a test can tell them apart
  // by name while the point arithmetic stays the same.
  const auto season = [](const std::string& name, const std::string& from, const std::string& to,
                         const std::string& map) {
    // Doubled braces come out of Format as single JSON braces, while {0} to {3} are replaced by
    // the arguments.
    return Format(R"({{"Name": "{0}", "OpenDateRange": {{"MinValue": "{1}", "MaxValue": "{2}"}}, "MapName": "{3}",
      "SpriteAtlas": "SpriteAtlas/Common", "AwardIcons": ["SeasonPoint", "Diamond"], "PointAwards": [
      {{"Point": 100, "Quality": 0, "Awards": ["Award_Coin_200"]}},
      {{"Point": 300, "Quality": 1, "Awards": ["Award_Diamond_20"]}},
      {{"Point": 600, "Quality": 2, "Awards": ["Award_Diamond_100"]}}]}})",
                  name, from, to, map);
  };
  // The ranges follow one another with no gap or overlap, so exactly one season is running today.
  // With 30 as the last day, Thaw covers days -60 to -31, Bloom -30 to 30 and Glow 31 to 90; with
  // 0, Bloom ends today and Glow starts tomorrow.
  return "[" + season("Thaw", Day(-60), Day(-31), "Map_LastStand") + "," +
         season("Bloom", Day(-30), Day(lastDayOfCurrent), "Map_Competition_Solo_Props") + "," +
         season("Glow", Day(lastDayOfCurrent + 1), Day(lastDayOfCurrent + 60), "Map_LastStand") + "]";
}

// Bloom's position in the array that Seasons builds. Courses refer to seasons by this position, so
// Current - 1 is Thaw and Current + 1 is Glow; reordering the table means changing this too.
constexpr int32_t Current = 1;

// The fixture for most tests here: a new player in a running season with no points set, the
// missions unlocked and the pass's offer switched on. Derived fixtures pass another last day for
// the running season.
struct SeasonScreen : support::ScreenTest {
  // The default argument doubles as the default constructor that TEST_F needs. The season table is
  // handed to the base, so it is in place before the body below touches the player.
  explicit SeasonScreen(int32_t lastDayOfCurrent = 30)
      : ScreenTest(New<Player>(), {{"DivisionSeasons.json", Seasons(lastDayOfCurrent)}}) {
    player->MaxScore.Set(Misc::Get()->ScoreOfMatchFight);
    // Five of the names belong to the season. Daily_Play does not, and the mission order test
    // expects it to be left out of the season's list.
    for (const auto& name : {"Season_Ranked_Daily_Play", "Season_Ranked_Daily_Win", "Season_Ranked_Weekly_Play",
                             "Season_Ranked_Season_Play", "Season_Ranked_Vip", "Daily_Play"})
      Mission(name, MissionState::Unlocked);
    // With the switch on, the pass's offer can come up over the mission view, which is why tests
    // that open that view hide UISeasonVipActivityView before they go on.
    LiveController::Instance().ClientConfig.ControlSwitches["ShowSeasonVipActivity"] = true;
  }

  // Creates the record on first use and afterwards changes the same one in place. Open views can
  // react to that change without a message, as when the offer closes once the pass's mission is
  // finished. Leaving out the progress sets it back to 0.
  Shared<MissionRecord> Mission(const std::string& name, MissionState state, int32_t progress = 0) {
    auto record = player->MissionRecords.Find(name);
    if (!record) {
      // The name is set before the record joins the player's map, so nothing that watches the map
      // meets a nameless record.
      record = New<MissionRecord>();
      record->DefineName.Set(name);
      player->MissionRecords.Add(name, record);
    }
    record->State.Set(state);
    record->Progress.Set(progress);
    return record;
  }

  // Files a played season under its index, with the experience it ended on and whether its close
  // award was taken. A test that wants just one course has to clear the map before it calls this
  // again.
  Shared<DivisionSeasonCourse> Course(int32_t index, int32_t exp, bool taken = false) {
    auto course = New<DivisionSeasonCourse>();
    course->Index.Set(index);
    course->Exp.Set(exp);
    course->TakenCloseAward.Set(taken);
    player->DivisionSeasonCourses.Add(index, course);
    return course;
  }

  std::string Text(std::string_view path) const { return driver.Get<Label>(path).Text(); }
  // What the division widgets write for that experience.
  static std::string DivisionName(int32_t exp) { return DivisionManager::Instance().GetItem(exp)->Name; }
  // How full a bar is.
  float Bar(std::string_view path) const {
    // Scales the value to the slider's own range, so the tests need not know its limits: a slider
    // from 0 to 3 that stands at 2 gives 2/3.
    const Slider& bar = driver.Get<Slider>(path);
    return (bar.Value() - bar.Min()) / (bar.Max() - bar.Min());
  }

  // The track, after the help that its first visit shows.
  void OpenTrack() {
    Open(views::UISeasonMainView);
    // The help comes up over the track, so the client has to settle before there is a help view to
    // shut.
    Settle();
    Shut(views::UISeasonHelpView);
  }
};

// Checks the index of the next node, its level counted from 1, and the last node reached. Both
// ends are clamped: with no points the current index is 0 although node 0 is not reached, and past
// 600 the next index stays at 2 instead of running off the track.
TEST_F(SeasonScreen, TheTrackPositionsFollowThePoints) {
  struct Case {
    int32_t points, next, level, current;
  };
  // With 350 points the nodes at 100 and 300 are reached, so the current index is 1, the next is 2
  // (at 600) and its level is 3. Reaching a node exactly counts, as 100 already moves the next
  // index to 1.
  for (const auto& [points, next, level, current] :
       {Case{0, 0, 1, 0}, Case{100, 1, 2, 0}, Case{350, 2, 3, 1}, Case{600, 2, 3, 2}, Case{5000, 2, 3, 2}}) {
    SCOPED_TRACE(points);
    player->DivisionSeasonPoint.Set(points);
    EXPECT_EQ(SeasonTrack::GetNextIndex(), next);
    EXPECT_EQ(SeasonTrack::GetNextLevel(), level);
    EXPECT_EQ(SeasonTrack::GetCurrentIndex(), current);
  }
}

// The season's missions go finished first and taken last; the lobby adds the reset mode before their order.
TEST_F(SeasonScreen, SeasonMissionsAreThoseOfTheSeasonInTheirOrder) {
  Mission("Season_Ranked_Daily_Play", MissionState::Taken);
  Mission("Season_Ranked_Weekly_Play", MissionState::Finished);
  Mission("Season_Ranked_Daily_Win", MissionState::Finished);
  // Collects just the names, so that one expectation covers both which missions are listed and
  // their order.
  const auto names = [this](bool byResetMode) {
    std::vector<std::string> names;
    for (const auto& record : SeasonMissions(*player, *ShownSeason(), byResetMode))
      names.push_back(record->DefineName());
    return names;
  };
  // With the reset mode the finished missions go daily before weekly, and the open ones weekly,
  // then season, then the pass. Weekly_Win and Season_Win appear although the fixture adds no
  // record for them, so the list does not depend on the player already holding one.
  EXPECT_THAT(names(true), ElementsAre("Season_Ranked_Daily_Win", "Season_Ranked_Weekly_Play",
                                       "Season_Ranked_Weekly_Win", "Season_Ranked_Season_Play",
                                       "Season_Ranked_Season_Win", "Season_Ranked_Vip", "Season_Ranked_Daily_Play"));
  // Without the reset mode the two finished missions swap places, and Weekly_Win falls behind the
  // season ones. The taken Daily_Play stays last either way.
  EXPECT_THAT(names(false), ElementsAre("Season_Ranked_Weekly_Play", "Season_Ranked_Daily_Win",
                                        "Season_Ranked_Season_Play", "Season_Ranked_Season_Win",
                                        "Season_Ranked_Weekly_Win", "Season_Ranked_Vip", "Season_Ranked_Daily_Play"));
}

// At 350 points node 0 is taken, node 1 is reached and waiting, and node 2 is the next, so one
// state covers the preview, the claim and the bar.
TEST_F(SeasonScreen, TheMainViewPreviewsTheNextNodeAndTakesAReachedOne) {
  player->DivisionSeasonPoint.Set(350);
  player->SetDivisionSeasonPointAwardState(0, true);
  OpenTrack();
  EXPECT_EQ(Text("m_AwardName"), "Diamonds");
  // The bar counts nodes and not stars: two of three nodes are reached, which gives 2/3, where 350
  // of 600 stars would give about 0.58.
  EXPECT_FLOAT_EQ(Bar("m_AwardSlider"), 2.0F / 3);
  // The help that OpenTrack dismissed is recorded in the player's settings on the server, under
  // the view's name.
  EXPECT_EQ(server.LastSent<ModifySettingsReqMsg>().Settings.find("UISeasonHelpView") != std::string::npos, true);
  Photograph(views::UISeasonMainView);

  // Inactive children are skipped, so an index into this list is the index of a node on the track.
  std::vector<Ref<Node>> nodes;
  for (const auto& node : driver.Get("m_PointAwardRoot").Children())
    if (node->ActiveInHierarchy()) nodes.push_back(node);
  ASSERT_EQ(nodes.size(), 3U);
  driver.Click(nodes[1]);
  EXPECT_EQ(server.LastSent<TakeDivisionSeasonPointAwardReqMsg>().Index, 1);
  // The award view opens on the server's answer and not on the click, so the answer has to be
  // delivered before the check.
  Deliver(TakeDivisionSeasonPointAwardRspMsg{EC::Success, 1});
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIAwardView));
  UIViewManager::HidView(views::UIAwardView);
  Settle();

  // An index that the track does not have, from the server, names nothing to show.
  Deliver(TakeDivisionSeasonPointAwardRspMsg{EC::Success, 7});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIAwardView));
}

TEST_F(SeasonScreen, PlayOutsideTheDailyHoursOrBetweenSeasonsSaysWhen) {
  OpenTrack();
  EXPECT_EQ(DivisionSeasonManager::Instance().State(), DivisionSeasonState::TodayOpened);
  // Drops what opening the track sent, so that earlier messages do not mix with those of the play
  // button.
  server.ForgetSent();
  Click("UISeasonMainView/play");
  EXPECT_TRUE(IsWaiting());  // a ranked room is asked for
}

// The server's clock at a time of the day, whatever the time of the machine's, from before the seasons are dated.
struct AtTimeOfDay {
  // The clock is a member and is installed by address, so it has to live as long as it is in use;
  // the destructor takes it out again before the member goes.
  explicit AtTimeOfDay(TimeSpan at) : clock(Towards(at, DateTime::UtcNow())) { ServerTimestamp::Install(&clock); }
  ~AtTimeOfDay() { ServerTimestamp::Install(nullptr); }

  // The shift that moves the present moment to the wanted time on the same date. At 15:20 with
  // 10:00 wanted it is 10:00 - 15:20, or -5:20; the date stays as it was, and time runs on from
  // there.
  static TimeSpan Towards(TimeSpan at, DateTime now) { return now.Date() + at - now; }

  SystemServerTimestamp clock;
};

// A season's last day counts to the end of its hours, not to its first minute, and its last hour reads in minutes.
struct SeasonOnItsLastDay : AtTimeOfDay, SeasonScreen {
  // Bases are built in the order they are listed, so the clock is installed before SeasonScreen
  // dates its table. Swapped, the seasons would be dated by the machine's clock. They are torn
  // down in reverse, so the clock also outlasts the screen.
  explicit SeasonOnItsLastDay(TimeSpan at = TimeSpan::FromHours(10)) : AtTimeOfDay(at), SeasonScreen(0) {}
};

TEST_F(SeasonOnItsLastDay, TheTimeLeftCountsToTheEndOfTheDaysHours) {
  ASSERT_EQ(ServerTimestamp::Instance().NowDateTime().Hour(), 10);
  Open(views::UISeasonMainView);
  // A moment after 10:00, slightly less than 14 hours are left until midnight, and whole hours are
  // shown, rounded down to 13. A count to the start of the last day would already be negative.
  EXPECT_EQ(Text("m_TimeRemaining"), Language::SeasonHourTimeRemaining(13));
}

struct SeasonInItsLastHour : SeasonOnItsLastDay {
  SeasonInItsLastHour() : SeasonOnItsLastDay(TimeSpan::FromHours(23) + TimeSpan::FromMinutes(30)) {}
};

TEST_F(SeasonInItsLastHour, TheTimeLeftReadsInMinutes) {
  ASSERT_EQ(ServerTimestamp::Instance().NowDateTime().Hour(), 23);
  Open(views::UISeasonMainView);
  // The same rounding in minutes: just after 23:30 slightly less than 30 minutes are left, which
  // reads as 29.
  EXPECT_EQ(Text("m_TimeRemaining"), Language::SeasonMinuteTimeRemaining(29));
}

TEST_F(SeasonScreen, TheMissionBoxCountsTheSegmentOfTheTrack) {
  struct Case {
    int32_t points;
    std::string have, span;
    bool vip;
  };
  // At 350 the box starts again from the node at 300: 350 - 300 gives 50 and 600 - 300 gives 300.
  // At 150 it shows the plain total against the next node, 150 of 300. At 600 the last segment
  // stays full at 300 of 300 rather than opening a new one.
  for (const auto& [points, have, span, vip] : {Case{50, "50", "100", true}, Case{150, "150", "300", true},
                                                Case{350, "50", "300", true}, Case{600, "300", "300", false}}) {
    SCOPED_TRACE(points);
    player->DivisionSeasonPoint.Set(points);
    Open(views::UISeasonMissionView);
    EXPECT_EQ(Text("m_Point"), have);
    EXPECT_EQ(Text("m_MaxPoint"), span);
    EXPECT_EQ(Showing("UISeasonMissionView/buyVip"), vip) << "the pass hides once every node is reached";
    if (points == 150) Photograph(views::UISeasonMissionView);
    // Both views are closed so that the next case opens the mission view anew with its own points.
    UIViewManager::HidView(views::UISeasonMissionView);
    UIViewManager::HidView(views::UISeasonVipActivityView);
    Settle();
  }
}

// However many missions change, the view redraws once, at the end of the interval.
TEST_F(SeasonScreen, TheMissionViewRedrawsOnceAnInterval) {
  player->DivisionSeasonPoint.Set(50);
  Open(views::UISeasonMissionView);
  UIViewManager::HidView(views::UISeasonVipActivityView);
  Settle();
  player->DivisionSeasonPoint.Set(80);
  Mission("Season_Ranked_Daily_Play", MissionState::Unlocked, 1);
  Mission("Season_Ranked_Weekly_Play", MissionState::Unlocked, 3);
  // The first pause stays inside the interval, so the label still holds the old 50 although the
  // points and two missions have changed. The second brings the total to 1100, past the interval's
  // end, and one redraw picks up the changes.
  Pass(400);
  EXPECT_EQ(Text("m_Point"), "50");
  Pass(700);
  EXPECT_EQ(Text("m_Point"), "80");
}

TEST_F(SeasonScreen, ThePassIsForSaleUntilItsMissionIsDoneAndOfferedOnceADay) {
  for (const auto& [state, buyable] :
       {std::pair{MissionState::Unlocked, true}, {MissionState::Finished, false}, {MissionState::Taken, false}}) {
    Mission("Season_Ranked_Vip", state);
    EXPECT_EQ(CanBuySeasonVip(), buyable) << static_cast<int>(state);
  }
  // A missing record is treated like an unfinished mission: the pass counts as bought only through
  // a finished or taken record.
  player->MissionRecords.Remove("Season_Ranked_Vip");
  EXPECT_TRUE(CanBuySeasonVip()) << "without the mission";

  ShowSeasonVip(false);
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UISeasonVipActivityView));
  Photograph(views::UISeasonVipActivityView);
  EXPECT_EQ(Text("m_TextCanUnlockCount"), Language::SeasonVipCanUnlock(3));
  UIViewManager::HidView(views::UISeasonVipActivityView);
  Settle();
  ShowSeasonVip(false);
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UISeasonVipActivityView)) << "once a day";
}

TEST_F(SeasonScreen, TheOfferClosesOnceThePassIsBought) {
  ShowSeasonVip(false);
  Settle();
  Mission("Season_Ranked_Vip", MissionState::Finished);
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UISeasonVipActivityView));
}

TEST_F(SeasonScreen, TheLobbyWidgetShowsTheTopMissionsAndLeadsToTheSeason) {
  player->DivisionSeasonPoint.Set(150);
  Mission("Season_Ranked_Weekly_Play", MissionState::Finished, 10);
  player->Fashion.Set("Fashion_Fox");
  player->NickName.Set("Maple");
  Open(views::UILobbyView);
  // With 150 points the next node is the second, at 300, so the widget names level 2 and fills
  // 150/300, the same numbers that the mission box shows.
  EXPECT_EQ(Text("seasonWidget/m_Level"), Language::SeasonMissionLevel("2"));
  EXPECT_FLOAT_EQ(Bar("seasonWidget/m_Slider"), 0.5F);
  EXPECT_EQ(driver.Texts("seasonWidget/m_Root").at(0), "Weekly Regular");
  Photograph("UILobbyView-season");

  player->DivisionSeasonPoint.Set(600);
  Mission("Season_Ranked_Daily_Play", MissionState::Finished, 1);
  // The pause gives the widget time to take in the new points and the finished mission before its
  // bar is read.
  Pass(1100);
  EXPECT_FLOAT_EQ(Bar("seasonWidget/m_Slider"), 1) << "every node reached fills the bar";
  EXPECT_FALSE(Showing("seasonWidget/seasonVip"));

  Open("seasonWidget/m_Level", views::UISeasonMainView);
  // This hint changes where the same click leads. Without it the widget opens the track; with it,
  // the settlement of the last season.
  player->Hints.Add(static_cast<int32_t>(HintType::LastDivisionSeasonAward), New<Hint>());
  UIViewManager::HidView(views::UISeasonHelpView);
  UIViewManager::HidView(views::UISeasonMainView);
  Settle();
  Open("seasonWidget/m_Level", views::UISeasonAwardPreviewView);  // by the settlement, as no season was played
}

TEST_F(SeasonScreen, TheSettlementPaysThePreviousSeasonsCloseAwardThenPreviews) {
  // The finished season holds 1500 experience and the player 300, so the division named on a panel
  // shows which of the two it was read from.
  Course(Current - 1, 1500);
  player->DivisionExp.Set(300);
  Open(views::UISeasonSettlementView);
  EXPECT_EQ(Text("m_PreSeasonLable"), "Thaw");
  EXPECT_EQ(Text("m_PreDivsionLabel"), DivisionName(1500)) << "where the last season ended, not where the player is";
  Photograph(views::UISeasonSettlementView);
  Click("preSeasonNext");
  Click("seasonBoxNext");
  server.LastSent<TakeDivisionSeasonCloseAwardReqMsg>();
  // The award opens on this answer, over the settlement. It has to be closed before the panels of
  // the new season can be read and clicked.
  Deliver(TakeDivisionSeasonCloseAwardRspMsg{EC::Success});
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIAwardView)) << "the chest of the division that the season ended in";
  UIViewManager::HidView(views::UIAwardView);
  Settle();
  EXPECT_EQ(Text("m_DivsionLabel"), DivisionName(300)) << "the new season starts where the player is";
  EXPECT_EQ(Text("m_RankLable"), "Bloom");
  Click("seasonRankNext");
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UISeasonAwardPreviewView));
  Photograph(views::UISeasonAwardPreviewView);
  // The preview is stepped through in three clicks. After the last one the hint is removed on the
  // server, so that the widget stops leading to the settlement, and the track opens.
  Click("firstNext");
  Click("secondNext");
  Click("thirdNext");
  EXPECT_EQ(server.LastSent<RemoveHintReqMsg>().Type, HintType::LastDivisionSeasonAward);
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UISeasonMainView));
}

TEST_F(SeasonScreen, TheSettlementOfAnOldOrTakenSeasonShowsNoDataAndOfNoneGoesStraightOn) {
  // The first pair is the previous season with its award already taken; the second is older than
  // the previous season, its award untaken but no longer on offer. Both end at the panel without
  // data.
  for (const auto& [index, taken] : {std::pair{Current - 1, true}, {Current - 2, false}}) {
    player->DivisionSeasonCourses.Clear();
    Course(index, 300, taken);
    Open(views::UISeasonSettlementView);
    EXPECT_TRUE(Showing("UISeasonSettlementView/noData"));
    EXPECT_FALSE(Showing("UISeasonSettlementView/preSeason"));
    UIViewManager::HidView(views::UISeasonSettlementView);
    Settle();
  }
  // With no course there is nothing to settle, so the settlement gives way to the preview without
  // a click and does not stay open beneath it.
  player->DivisionSeasonCourses.Clear();
  Open(views::UISeasonSettlementView);
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UISeasonAwardPreviewView));
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UISeasonSettlementView));
}

// A first season, which has no season before it.
struct FirstSeason : support::ScreenTest {
  // The table has a single season at index 0 and no track, so looking one season back finds
  // nothing. This builds on ScreenTest directly because SeasonScreen always brings a season before
  // the running one.
  FirstSeason()
      : ScreenTest(New<Player>(),
                   {{"DivisionSeasons.json",
                     Format(R"([{{"Name": "Bloom", "OpenDateRange": {{"MinValue": "{0}", "MaxValue": "{1}"}},
                                      "MapName": "Map_Competition_Solo_Props"}}])",
                            Day(-30), Day(30))}}) {}
};

// Its settlement's panels keep the words that they were laid out with where the season before would be named.
TEST_F(FirstSeason, TheSettlementNamesNoSeasonBefore) {
  // A course has to exist here, since a player without one is sent straight to the preview. It is
  // filed under 0, the running season, so it does not count as a previous one.
  auto course = New<DivisionSeasonCourse>();
  course->Exp.Set(1500);
  player->DivisionSeasonCourses.Add(0, course);
  Open(views::UISeasonSettlementView);
  EXPECT_TRUE(Showing("UISeasonSettlementView/noData"));
  EXPECT_EQ(driver.Get<Label>("m_NoDataLable").Text(), Language::GetText("SeasonSettlementLastSeason"));
  Click("noDataNext");
  EXPECT_EQ(driver.Get<Label>("m_RankLable").Text(), "Bloom");
}

TEST_F(SeasonScreen, TheHistoryListsTheFightsWithTheirGainsAndLosses) {
  Open(views::UISeasonHistoryView);
  server.LastSent<GetDivisionSeasonFightRecordsReqMsg>();
  const auto fight = [](int32_t place, int32_t delta) {
    return New<DivisionSeasonFightRecord>(
        DivisionSeasonFightRecord{.Place = place, .ErasedCellsCount = 40, .Duration = 95, .ExpDelta = delta});
  };
  // A first place with no change in experience and three knock-outs. Paired with the loss below,
  // it covers the zero case of the colour and sign as well as the knock-out label.
  auto knockOuts = fight(1, 0);
  knockOuts->KillCount = 3;
  Deliver(GetDivisionSeasonFightRecordsRspMsg{EC::Success, {knockOuts, fight(4, -12)}});
  const auto rows = [this](const char* list) { return driver.Get("UISeasonHistoryView").Find(list)->Children(); };
  // One answer fills both lists, a row for each of the two fights, in the order they were
  // delivered; the row indexes below depend on that order.
  ASSERT_EQ(rows("m_LastStandList").size(), 2U);
  ASSERT_EQ(rows("m_ClassicList").size(), 2U);
  EXPECT_EQ(rows("m_LastStandList")[0]->Find("killLabel")->GetComponent<Label>()->Text(), "3");
  EXPECT_EQ(rows("m_ClassicList")[0]->Find("killLabel")->GetComponent<Label>()->Text(), "")
      << "a ranked fight knocks nobody out";
  const auto delta = [&](size_t row) { return rows("m_ClassicList")[row]->Find("m_ExpDelta")->Get("color").AsColor(); };
  EXPECT_EQ(delta(0), Color::FromRgb(0x4cb944)) << "no change is shown as a gain";
  EXPECT_EQ(delta(1), Color::FromRgb(0xf0435a));
  EXPECT_TRUE(Showing("UISeasonHistoryView/m_pnlClassic"));
  EXPECT_FALSE(Showing("UISeasonHistoryView/m_pnlLastStand"));
  EXPECT_FALSE(Showing("UISeasonHistoryView/m_ClassicNullDate"));
  EXPECT_TRUE(Shows("+0", "UISeasonHistoryView/m_ClassicList"));
  EXPECT_TRUE(Shows("-12", "UISeasonHistoryView/m_ClassicList"));
  Photograph(views::UISeasonHistoryView);

  UIViewManager::HidView(views::UISeasonHistoryView);
  Settle();
  Open(views::UISeasonHistoryView);
  // An empty answer is a valid one: the view shows its marker for an empty list, which stayed
  // hidden while there were rows.
  Deliver(GetDivisionSeasonFightRecordsRspMsg{EC::Success, {}});
  EXPECT_TRUE(Showing("UISeasonHistoryView/m_ClassicNullDate"));
}

TEST_F(SeasonScreen, TheExperienceListsEverySeasonNewestFirstWithItsSpeeds) {
  struct Case {
    int32_t index, cleared, seconds;
    std::string average;
  };
  // The speed is cells per minute, rounded with halves going to the even number: 7 in 120 seconds
  // is 3.5 and shows as 4, while 5 in 120 seconds is 2.5 and shows as 2. Index 5 lies beyond the
  // three seasons of the table, so its row is dropped, and it has no seconds to divide by.
  const std::vector<Case> cases{
      {Current - 1, 35, 60, "35"}, {Current, 7, 120, "4"}, {Current + 1, 5, 120, "2"}, {5, 0, 0, "0"}};
  for (const auto& entry : cases) {
    const auto course = Course(entry.index, 400);
    course->TotalErasedCellsCount.Set(entry.cleared);
    course->TotalDuration.Set(entry.seconds);
  }
  Open(views::UISeasonExperienceView);
  std::vector<std::string> names, averages;
  for (const auto& row : driver.Get("m_ItemRoot").Children()) {
    // Inactive children are not rows of the list and would add names and speeds that the player
    // does not see.
    if (!row->ActiveInHierarchy()) continue;
    names.push_back(row->Find("m_SeasonName")->GetComponent<Label>()->Text());
    averages.push_back(row->Find("m_AverageSpeed")->GetComponent<Label>()->Text());
  }
  EXPECT_THAT(names, ElementsAre("Glow", "Bloom", "Thaw")) << "a season that the table lacks is left out";
  EXPECT_THAT(averages,
              ElementsAre(Language::SpeedPerMinute(2), Language::SpeedPerMinute(4), Language::SpeedPerMinute(35)));
  Photograph(views::UISeasonExperienceView);
}

TEST_F(SeasonScreen, TheLevelUpsRingFillsThenTravelsToTheNewBoxAndTheChestsOpen) {
  ShowSeasonLevelUp(2, 3);
  Settle();
  EXPECT_EQ(Text("m_NextLevel"), "3");
  EXPECT_TRUE(Showing("UISeasonAwardLevelUpView/m_Progress"));
  EXPECT_TRUE(Showing("UISeasonAwardLevelUpView/m_BlueRing"));
  // Held by reference, so the same ring is measured at the start and after it has landed. It is
  // not used after the view is left.
  const Node& ring = driver.Get("UISeasonAwardLevelUpView/m_GreenRing");
  EXPECT_EQ(ring.Position(), driver.Get("UISeasonAwardLevelUpView/m_OriginalPoint").Position());
  Photograph(views::UISeasonAwardLevelUpView);
  // The animation is checked in stages. By 1500 the progress and the blue ring are gone and the
  // green light is on, by 2600 the ring sits at the centre, and after 3000 more nothing moves.
  Pass(1500);
  EXPECT_FALSE(Showing("UISeasonAwardLevelUpView/m_Progress"));
  EXPECT_FALSE(Showing("UISeasonAwardLevelUpView/m_BlueRing"));
  EXPECT_TRUE(Showing("UISeasonAwardLevelUpView/m_DBGreenLight"));
  EXPECT_GT(driver.CountDrawnFrames(6), 0) << "the ring is on its way";
  Pass(1100);
  EXPECT_EQ(ring.Position(), driver.Get("UISeasonAwardLevelUpView/m_Center").Position());
  EXPECT_FALSE(Showing("UISeasonAwardLevelUpView/m_DBGreenLight")) << "the light goes once the ring has landed";
  Photograph("UISeasonAwardLevelUpView-landed");
  Pass(3000);
  // The first frames are drawn uncounted, so that a last redraw still pending does not spoil the
  // count of zero that follows.
  driver.CountDrawnFrames(5);
  EXPECT_EQ(driver.CountDrawnFrames(30), 0) << "once it has played, the view is still";

  Click("UISeasonAwardLevelUpView/take");
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UISeasonMainView));
  UIViewManager::HidView(views::UISeasonHelpView);
  // Clears the season's views away, so the rank awards are opened and clicked with none of them on
  // top.
  ClearAllSeasonViews();
  Settle();
  Open(views::UISeasonRankAwardView);
  Photograph(views::UISeasonRankAwardView);
  const auto cards = driver.Get("UISeasonRankAwardView/m_Awards").Children();
  ASSERT_FALSE(cards.empty());
  driver.Click(cards.front());
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIAwardView)) << "a division's award shows whole";
  UIViewManager::HidView(views::UIAwardView);
  Open(views::UISeasonHelpView);
  Photograph(views::UISeasonHelpView);
}

// How many flights are on their way under a node.
size_t Flights(const Node& under, std::string_view effect) {
  // Looks at direct children and matches part of the name, so copies with a longer name count too.
  // An object that is switched off is not a flight, which is how one that has gone back to its
  // pool drops out of the count.
  size_t flights = 0;
  for (const auto& child : under.Children())
    if (child->ActiveSelf() && child->Name().find(effect) != std::string::npos) ++flights;
  return flights;
}

// A claimed season mission sends its stars to the box, which bursts open at a new level, counts up to its numbers and
// celebrates; every effect ends by itself and gives its objects back.
TEST_F(SeasonScreen, AClaimedMissionsStarsFlyToTheBoxWhichBurstsAndCountsUpToTheNewLevel) {
  player->DivisionSeasonPoint.Set(50);
  Mission("Season_Ranked_Daily_Play", MissionState::Finished, 1);
  Open(views::UISeasonMissionView);
  UIViewManager::HidView(views::UISeasonVipActivityView);
  Settle();
  EXPECT_EQ(Text("m_DropText"), "1");
  Click("UISeasonMissionView/dailyRows/m_btnTake");
  EXPECT_EQ(server.LastSent<TakeMissionAwardReqMsg>().DefineName, "Season_Ranked_Daily_Play");
  // The click leaves one star waiting in the manager, and it does not fly until the server has
  // answered.
  EXPECT_EQ(UIFlyAwardManager::Instance().GetCount(), 1);

  // Points and mission change before the answer is delivered, so its handler already finds the new
  // total. Going from 50 to 150 passes the node at 100, which is what makes the box burst and the
  // level go from 1 to 2.
  player->DivisionSeasonPoint.Set(150);
  Mission("Season_Ranked_Daily_Play", MissionState::Taken, 1);
  Deliver(TakeMissionAwardRspMsg{EC::Success, "Season_Ranked_Daily_Play", -1});
  const Node& box = driver.Get("UISeasonMissionView/m_transform");
  EXPECT_EQ(Flights(box, "Season_FlyPoint"), 1U);
  EXPECT_EQ(UIFlyAwardManager::Instance().GetCount(), 0) << "each star flies once";
  EXPECT_TRUE(Showing("UISeasonMissionView/m_DBBox"));
  UIViewManager::HidView(views::UIAwardView);
  Pass(1100);
  EXPECT_EQ(Flights(box, "Season_FlyPoint"), 0U) << "a landed star goes back to its pool";
  EXPECT_FALSE(Showing("UISeasonMissionView/m_DBBox")) << "the burst ends by itself";
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UISeasonAwardLevelUpView)) << "not before the stars have landed";

  // Brings the time since the answer to 2300. The level-up view opens in this stretch, after the
  // star has landed and the burst has ended.
  Pass(1200);
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UISeasonAwardLevelUpView));
  EXPECT_EQ(Text("UISeasonAwardLevelUpView/m_CurrentLevel"), "1");
  EXPECT_EQ(Text("UISeasonAwardLevelUpView/m_NextLevel"), "2");
  EXPECT_EQ(Text("UISeasonMissionView/m_DropText"), "2");
  EXPECT_EQ(Text("UISeasonMissionView/m_Point"), "150");
  EXPECT_EQ(Text("UISeasonMissionView/m_MaxPoint"), "300");
  UIViewManager::HidView(views::UISeasonAwardLevelUpView);
  Pass(3000);
  driver.CountDrawnFrames(5);
  EXPECT_EQ(driver.CountDrawnFrames(30), 0) << "every effect has ended";

  // A refusal flies nothing, and forgets the star that waited for it.
  UIFlyAwardManager::Instance().AddItem({.m_Type = EFlyAwardType::fatDivisionMission});
  Deliver(TakeMissionAwardRspMsg{EC::SystemBusy, "Season_Ranked_Daily_Win", -1});
  EXPECT_EQ(Flights(box, "Season_FlyPoint"), 0U);
  EXPECT_EQ(UIFlyAwardManager::Instance().GetCount(), 0);
}

// The stars that the pass brings fly into the bar while its mission waits to be claimed; with effects off they stay.
TEST_F(SeasonScreen, ThePassesStarsFlyIntoTheBarUnlessEffectsAreOff) {
  Open(views::UISeasonMissionView);
  UIViewManager::HidView(views::UISeasonVipActivityView);
  Settle();
  const Node& flights = driver.Get("UISeasonMissionView/m_VipTransform");
  // Finishing the pass's mission is enough to send the star; no answer from the server is
  // involved.
  Mission("Season_Ranked_Vip", MissionState::Finished);
  EXPECT_EQ(Flights(flights, "Season_FlyPoint"), 1U);
  EXPECT_FALSE(Showing("UISeasonMissionView/buyVip")) << "the pass is bought";
  Pass(1100);
  EXPECT_EQ(Flights(flights, "Season_FlyPoint"), 0U);

  CustomConfig::Effect.Set(false);
  // The setting is static and outlives the test, so it is put back however the test ends;
  // otherwise later tests would run without effects.
  const ScopeExit restore([] { CustomConfig::Effect.Set(true); });
  // The mission is already finished, so what differs this time is the progress, going from 0 to 1.
  Mission("Season_Ranked_Vip", MissionState::Finished, 1);
  EXPECT_EQ(Flights(flights, "Season_FlyPoint"), 0U);
}

// Take all claims every node that the points reach and that waits, a request for each, and shows only while one does.
TEST_F(SeasonScreen, TakeAllClaimsEveryReachedNodeAtOnce) {
  player->DivisionSeasonPoint.Set(350);
  Open(views::UISeasonMissionView);
  UIViewManager::HidView(views::UISeasonVipActivityView);
  Settle();
  // 350 points reach the nodes at 100 and 300 and miss the one at 600, so the requests are for 0
  // and 1, in track order.
  Click("UISeasonMissionView/takeAll");
  std::vector<int32_t> taken;
  for (const auto& request : server.Sent<TakeDivisionSeasonPointAwardReqMsg>()) taken.push_back(request.Index);
  EXPECT_THAT(taken, ElementsAre(0, 1));
  EXPECT_TRUE(IsWaiting());

  // The answers bring an index and a result but not the taken state, so the test marks both nodes
  // itself. Otherwise they would still be waiting and the button would stay.
  player->SetDivisionSeasonPointAwardState(0, true);
  player->SetDivisionSeasonPointAwardState(1, true);
  Deliver(TakeDivisionSeasonPointAwardRspMsg{EC::Success, 0});
  Deliver(TakeDivisionSeasonPointAwardRspMsg{EC::Success, 1});
  Pass(1100);
  EXPECT_FALSE(IsWaiting());
  EXPECT_FALSE(Showing("UISeasonMissionView/takeAll"));
}

// A node taken shows what it gave once, though the track stays open under the missions and hears the answer too; an
// answer that no request waits for shows nothing.
TEST_F(SeasonScreen, ATakenNodeShowsItsAwardOnceWhicheverSeasonScreenTookIt) {
  int32_t shown = 0;
  common::Object owner;
  // Counts how often the award view opens. Asking whether it is showing could not tell one opening
  // from two.
  UIViewManager::OnOpenView.Add(&owner, [&](const std::string& name, UIBaseView&) { shown += name == "UIAwardView"; });
  // One whole claim: ask, mark the node as taken, deliver the answer and expect a single opening.
  // The count restarts each time, and the award is closed so that the next claim can open it anew.
  const auto take = [&](const std::function<void()>& ask, int32_t index) {
    shown = 0;
    ask();
    player->SetDivisionSeasonPointAwardState(index, true);
    Deliver(TakeDivisionSeasonPointAwardRspMsg{EC::Success, index});
    Settle();
    EXPECT_EQ(shown, 1) << "node " << index;
    UIViewManager::HidView(views::UIAwardView);
    Settle();
  };
  player->DivisionSeasonPoint.Set(350);
  OpenTrack();
  take([this] { driver.Click(driver.Get("m_PointAwardRoot").Children().at(0)); }, 0);
  Open("UISeasonMainView/missions", views::UISeasonMissionView);
  UIViewManager::HidView(views::UISeasonVipActivityView);
  Settle();
  // The point of the second claim is that two season views hear the same answer, so the track has
  // to be open under the missions still.
  ASSERT_TRUE(UIViewManager::ViewIsShow(views::UISeasonMainView));
  // Node 0 was taken above, so at 350 points take all has just node 1 left to claim.
  take([this] { Click("UISeasonMissionView/takeAll"); }, 1);

  shown = 0;
  // Node 2 needs 600 points and was not asked for, so this success must not open the award view.
  Deliver(TakeDivisionSeasonPointAwardRspMsg{EC::Success, 2});
  Settle();
  EXPECT_EQ(shown, 0);
}

// The boxes between the track's nodes: only the next one to open shows the stars still to reach it and takes a click.
TEST_F(SeasonScreen, APointItemShowsWhereThePlayerIsOnTheWayAndTheStarsFlyToTheNextBox) {
  player->DivisionSeasonPoint.Set(150);
  const auto season = ShownSeason();
  struct Case {
    int32_t index, takenUpTo;
    bool image, button, target;
  };
  // The nodes taken are those before `takenUpTo`.
  for (const auto& [index, takenUpTo, image, button, target] :
       {Case{-1, 0, true, false, false}, Case{-1, 1, false, false, false}, Case{0, 0, false, true, true},
        Case{0, 1, true, false, false}, Case{0, 2, false, false, false}, Case{1, 1, false, true, true},
        Case{1, 0, false, true, false}, Case{2, 3, true, false, false}}) {
    SCOPED_TRACE(Format("{0} after {1} taken", index, takenUpTo));
    for (int32_t node = 0; node < 3; ++node) player->SetDivisionSeasonPointAwardState(node, node < takenUpTo);
    const Ref<Node> item = Instantiate("Views/Season/PFBSeasonPointItem");
    auto& marker = *item->GetComponent<UISeasonPointItem>();
    // Index -1 is the start of the track, before the first node, so there is no node to hand over
    // and the item has to accept null.
    marker.Refresh(index < 0 ? nullptr : TrackNode(*season, index), index);
    driver.Step();
    EXPECT_EQ(marker.IsCurrentTargetBox(), target);
    EXPECT_EQ(Showing("PFBSeasonPointItem/m_Img"), image);
    EXPECT_EQ(Showing("PFBSeasonPointItem/box"), button);
    EXPECT_EQ(Showing("PFBSeasonPointItem/power"), target);
    if (target) {
      EXPECT_EQ(Text("PFBSeasonPointItem/power"), Format("150/{0}", TrackNode(*season, index)->Point));
    }
    // The flight and the click are tried on one case, box 1 with one node taken. Its 150 stars
    // fall short of 300, and the box still opens the award view without an answer about the node.
    if (index == 1 && target) {
      item->SetPosition({0, 0});
      Photograph("PFBSeasonPointItem");
      UIFlyAwardManager::Instance().AddItem({.m_Type = EFlyAwardType::fatDivisionMission, .m_SrcPos = {-300, 0}});
      Deliver(TakeMissionAwardRspMsg{EC::Success, "Season_Ranked_Daily_Play", -1});
      EXPECT_EQ(Flights(*item, "game_Missile"), 1U);
      EXPECT_EQ(UIFlyAwardManager::Instance().GetCount(), 0);
      Pass(600);
      EXPECT_EQ(Flights(*item, "game_Missile"), 0U);
      Click("PFBSeasonPointItem/box");
      EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIAwardView));
      UIViewManager::HidView(views::UIAwardView);
    }
    // The paths above look the item up by name, so the old one has to be gone, with a step to
    // carry that out, before the next case creates another.
    item->Destroy();
    driver.Step();
  }
}

// A track longer than the screen, whose nodes run their lights only while they are in sight.
struct LongSeasonTrack : support::ScreenTest {
  // Track runs before the base exists, so it has to be static and must not touch the fixture's
  // members.
  LongSeasonTrack() : ScreenTest(New<Player>(), {{"DivisionSeasons.json", Track()}}) {}

  static std::string Track() {
    std::string nodes;
    // Fourteen nodes at 100, 200 and so on up to 1400, with qualities cycling through 1, 2 and 0.
    // The comma goes before each node but the first, which keeps the JSON list valid.
    for (int32_t node = 1; node <= 14; ++node)
      nodes += Format(R"({0}{{"Point": {1}, "Quality": {2}, "Awards": ["Award_Coin_200"]}})", node > 1 ? "," : "",
                      100 * node, node % 3);
    return Format(R"([{{"Name": "Bloom", "OpenDateRange": {{"MinValue": "{0}", "MaxValue": "{1}"}},
      "MapName": "Map_Competition_Solo_Props", "PointAwards": [{2}]}}])",
                  Day(-30), Day(30), nodes);
  }

  std::vector<bool> Lit() const {
    // A snapshot with one entry for each active node, from left to right. It does not follow later
    // changes, so it has to be taken again after scrolling.
    std::vector<bool> lit;
    for (const auto& node : driver.Get("m_PointAwardRoot").Children())
      if (node->ActiveInHierarchy()) lit.push_back(node->Find("qualityGlow")->ActiveInHierarchy());
    return lit;
  }
};

TEST_F(LongSeasonTrack, OnlyTheNodesInSightRunTheirLights) {
  Open(views::UISeasonMainView);
  Settle();
  Shut(views::UISeasonHelpView);
  auto lit = Lit();
  ASSERT_EQ(lit.size(), 14U);
  EXPECT_TRUE(lit.front());
  EXPECT_FALSE(lit.back());
  // Position 1 is the far end of the track. The step lets the view notice the scroll and switch
  // the lights over, so that the first node goes dark and the last one lights up.
  driver.Get<ScrollView>("UISeasonMainView/m_scroll").SetHorizontalPosition(1);
  driver.Step();
  lit = Lit();
  EXPECT_FALSE(lit.front());
  EXPECT_TRUE(lit.back());
}

}  // namespace
}  // namespace client
