#include <gmock/gmock.h>

#include "appcore/managers/play/DivisionSeasonManager.h"
#include "client/screens/season/SeasonViews.h"
#include "client/ui/Views.h"
#include "common/records/Json.h"
#include "common/timers/ServerTimestamp.h"
#include "common/util/Files.h"
#include "journeys/support/FightJourney.h"
#include "models/account/PlayerStanding.h"
#include "models/player/Hint.h"
#include "models/progression/DivisionSeasonCourse.h"
#include "models/progression/Mission.h"
#include "support/common/Folders.h"
#include "views/Award.h"
#include "views/Lobby.h"
#include "views/Room.h"
#include "views/Season.h"
#include "views/Settlement.h"

namespace client {
namespace {

// Ranked seasons with a player whose first win lifts their best score to where ranked play opens.
struct SeasonJourney : support::FightJourney {
  explicit SeasonJourney(const std::map<std::string, std::string>& seasons = {}) : FightJourney(Tables(seasons)) {}

  static std::map<std::string, std::string> Tables(std::map<std::string, std::string> overrides) {
    for (const auto& [table, patch] :
         support::BriskFights("Board_Picnic", 3'600'000, R"({"Awards": {"Score": [100, 25, 15, 10, 5, 2]}})"))
      support::Patch(overrides, table, patch);
    // Nothing waits to be unlocked, so that no greeting covers the views.
    support::Patch(overrides, "MissionDefines.json", R"({"Unlock_Growth": {"State": "Taken", "Progress": 1},
      "Unlock_Contests": {"State": "Taken", "Progress": 3}})");
    return overrides;
  }

  void GoOnFrom(const std::string& view, const std::string& button = "continue") {
    AwaitView(view);
    AwaitNode(view + "/" + button);
    driver->Advance(1.2);
    Click(view + "/" + button);
    AwaitClosed(view);
  }

  void WinCasually() {
    StartMatch("Map_Fun_Solo");
    ClearBoard();
    GoOnFrom(views::UISoloModeMVPSettlementView);
    GoOnFrom(views::UITakePVPDropPointView);
    GoOnFrom(views::UIFunModePersonalFightResultView, "lobby");
    AwaitView(views::UILobbyView);
    Await([] { return Me().MaxScore() >= 100; }, "the best score that opens ranked play");
  }

  // From the fight that the caller started, through its results, back to the lobby.
  void WinRanked() {
    AwaitBattle();
    ClearBoard();
    GoOnFrom(views::UIRankScoreFightResultView);
    GoOnFrom(views::UIRankDivisionFightResultView);
    GoOnFrom(views::UISoloModeMVPSettlementView);
    GoOnFrom(views::UITakePVPDropPointView);
    GoOnFrom(views::UICompetitionPersonalFightResultView, "lobby");
    AwaitView(views::UILobbyView);
  }

  // The first of the day's season missions that may be claimed.
  void ClaimFirst() {
    AwaitText(Language::GetText("MissionTakeClaim"), "UISeasonMissionView/dailyRows");
    driver->ClickText(Language::GetText("MissionTakeClaim"), "UISeasonMissionView/dailyRows");
  }

  void CloseAward() {
    AwaitView(views::UIAwardView);
    Click("UIAwardView/m_buttonText");
    AwaitClosed(views::UIAwardView);
  }

  // The track, without the help that the first visit opens.
  void OpenTrack(std::string_view button) {
    Open(button, views::UISeasonMainView);
    driver->Advance(0.6);
    if (UIViewManager::ViewIsShow(views::UISeasonHelpView)) Shut(views::UISeasonHelpView);
  }
};

// The lobby's corner leads to the season: a ranked win finishes season missions, whose stars reach a node and level up
// the box; the pass is offered once a day; the seasons played and the season's fights show the win.
TEST_F(SeasonJourney, TheLobbysCornerLeadsThroughTheSeasonsScreens) {
  Play();
  WinCasually();
  AwaitNode("UILobbyView/seasonWidget/m_Level");
  Photograph("UILobbyView-season-served");
  OpenTrack("UILobbyView/seasonWidget/m_Level");
  Open("UISeasonMainView/play", views::UIRoomView);  // a ranked room, with the season's corner too
  AwaitNode("UIRoomView/seasonWidget/m_Level");
  Photograph("UIRoomView-season");
  Click("UIRoomView/m_labStart");
  WinRanked();
  Await([] { return Me().MissionRecords.Find("Season_Ranked_Daily_Win")->State() == MissionState::Finished; },
        "the season's daily win");
  const int32_t stars = Me().DivisionSeasonPoint();
  ASSERT_GE(stars, 20) << "the first node's";

  OpenTrack("UILobbyView/seasonWidget/m_Level");
  driver->Click(driver->Get("UISeasonMainView/m_PointAwardRoot").Children().front());
  AwaitView(views::UIAwardView);
  Await([] { return Me().GetDivisionSeasonPointAwardState(0); }, "the first node taken");
  CloseAward();

  Open("UISeasonMainView/missions", views::UISeasonMissionView);
  AwaitView(views::UISeasonVipActivityView);  // offered as the missions open, once a day
  Photograph("UISeasonVipActivityView-served");
  Shut(views::UISeasonVipActivityView);
  const int32_t level = SeasonTrack::GetNextLevel();
  ClaimFirst();  // its stars fly to the box, and no award view opens
  Await([&] { return Me().DivisionSeasonPoint() > stars; }, "the mission's stars");
  if (SeasonTrack::GetNextLevel() != level) {
    AwaitView(views::UISeasonAwardLevelUpView);
    Photograph("UISeasonAwardLevelUpView-served");
    Open("UISeasonAwardLevelUpView/take", views::UISeasonMainView);
  } else {
    Open("UISeasonMissionView/back", views::UISeasonMainView);
  }

  Open("UISeasonMainView/experience", views::UISeasonExperienceView);
  AwaitText(DivisionSeasonManager::Instance().CurrentSeason()->Name, "UISeasonExperienceView/m_ItemRoot");
  AwaitText("1", "UISeasonExperienceView/m_ItemRoot/m_Finish");
  Photograph("UISeasonExperienceView-served");
  Open("UISeasonExperienceView/tabHistory", views::UISeasonHistoryView);
  AwaitText("+", "UISeasonHistoryView/m_ClassicList/m_ExpDelta");
  Photograph("UISeasonHistoryView-served");
  Shut(views::UISeasonHistoryView);

  Open("UILobbyView/seasonWidget/m_Level", views::UISeasonMainView);
  Open("UISeasonMainView/missions", views::UISeasonMissionView);
  driver->Advance(1);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UISeasonVipActivityView)) << "once a day";
}

// Where the live switch asks for them, a newcomer's first role is followed by the season's awards.
TEST_F(SeasonJourney, TheFirstRoleIsFollowedByTheSeasonsAwardsWhichLeadToItsTrack) {
  Configure(R"({"ControlSwitches": {"ForceShowSeasonPreviewAward": true}})");
  Play();
  AwaitView(views::UISeasonAwardPreviewView);
  Photograph("UISeasonAwardPreviewView-firstRole");
  Click("UISeasonAwardPreviewView/firstNext");
  Click("UISeasonAwardPreviewView/secondNext");
  Open("UISeasonAwardPreviewView/thirdNext", views::UISeasonMainView);
  Shut(views::UISeasonMainView);

  Exit();  // a second sign-in takes no role, and meets no preview
  Play();
  driver->Advance(2);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UISeasonAwardPreviewView));
}

// Where the player took part in the season before the one that runs now: the server's calendar has that season run
// until the client's begins, then the shipped one.
struct SeasonEndJourney : SeasonJourney {
  SeasonEndJourney() : SeasonJourney({{"DivisionSeasons.json", EndingTomorrow()}}) {}

  static std::string Shipped() {
    return ReadFile(support::SourceFolder() / "content/Config/DivisionSeasons.json").value();
  }

  // As many seasons as lie before the one that runs, the last of them lasting until tomorrow.
  static std::string EndingTomorrow() {
    const auto seasons = ParseJson<List<Shared<DivisionSeason>>>(Shipped());
    const DateTime today = ServerTimestamp::Instance().NowDateTime().Date();
    int32_t running = 0;
    while (running + 1 < seasons.Count() && seasons[running + 1]->OpenDateRange.MinValue <= today) ++running;
    std::string table = "[";
    for (int32_t index = 0; index <= running; ++index) {
      const DateTime first = index + 1 == running ? today.AddDays(-3)
                             : index == running   ? today.AddDays(1)
                                                  : DateTime(2001, 1, 1).AddDays(index);
      const DateTime last = index + 1 == running ? today.AddDays(1) : first.AddDays(index == running ? 30 : 0);
      table += Format(R"({0}{{"Name": "Then {1}", "OpenDateRange": {{"MinValue": "{2}", "MaxValue": "{3}"}},
        "MapName": "Map_Competition_Solo_Props", "PointAwards": [{{"Point": 20, "Quality": 0, "Awards": ["Award_Coin_200"]}}]}})",
                      index ? "," : "", index, first.ToString("yyyy-MM-dd"), last.ToString("yyyy-MM-dd"));
    }
    return table + "]";
  }
};

TEST_F(SeasonEndJourney, TheSettlementPaysTheCloseAwardOnceThenThePreviewOpensTheTrackAndTheHintIsGone) {
  Play();
  WinCasually();
  StartMatch("Map_Competition_Solo_Props");
  WinRanked();
  Exit();
  server.Override("DivisionSeasons.json", Shipped());
  server.Kill();
  server.Start();
  Play();
  Await([] { return Me().HasHint(HintType::LastDivisionSeasonAward); }, "the season's end");

  const int64_t coins = Me().Coin();
  Open("UILobbyView/seasonWidget/m_Level", views::UISeasonSettlementView);
  Photograph("UISeasonSettlementView-served");
  Click("UISeasonSettlementView/preSeasonNext");
  Click("UISeasonSettlementView/seasonBoxNext");
  AwaitView(views::UIAwardView);
  Await([&] { return Me().Coin() > coins; }, "the close award");
  const int64_t paid = Me().Coin();
  CloseAward();
  Open("UISeasonSettlementView/seasonRankNext", views::UISeasonAwardPreviewView);
  Click("UISeasonAwardPreviewView/firstNext");
  Click("UISeasonAwardPreviewView/secondNext");
  Open("UISeasonAwardPreviewView/thirdNext", views::UISeasonMainView);
  Await([] { return !Me().HasHint(HintType::LastDivisionSeasonAward); }, "the hint gone");
  EXPECT_EQ(Me().Coin(), paid) << "paid once";
  EXPECT_TRUE(Me().DivisionSeasonCourses.Values().front()->TakenCloseAward());
}

}  // namespace
}  // namespace client
