#include <gmock/gmock.h>

#include "appcore/managers/progression/GuideManager.h"
#include "appcore/managers/progression/SignedinManager.h"
#include "client/ui/views/UIViewManager.h"
#include "common/config/DefineManager.h"
#include "engine/widgets/TextField.h"
#include "journeys/support/GuidedJourney.h"
#include "models/account/PlayerStanding.h"
#include "models/cosmetics/Disguise.h"
#include "views/Active.h"
#include "views/Award.h"
#include "views/Box.h"
#include "views/Fight.h"
#include "views/Guide.h"
#include "views/Invite.h"
#include "views/KoiActivity.h"
#include "views/Lobby.h"
#include "views/Mission.h"
#include "views/Notice.h"
#include "views/Season.h"
#include "views/Signedin.h"
#include "views/VIP.h"

namespace client {
namespace {

// A new profile's road through the tutorial, with the shipped switches: the question, the guide fight, the role and
// the tour of the lobby, which the day's sign-in follows. Robots race at the given pace. The notice is switched on, to
// show that the lobby's pop-ups wait for the tour.
class GuideJourney : public support::GuidedJourney {
 protected:
  explicit GuideJourney(int robotInterval = 3'600'000)
      : GuidedJourney(support::BriskFights("Board_Picnic", robotInterval), true) {
    Configure(R"({"ControlSwitches": {"ForceGameNotice": true, "SignInView": null}})");
  }

  // A tap on the shade leaves a step of text.
  void TapOn(const std::string& guide, int32_t step) {
    AwaitStep(guide, step);
    Click("UIGuideView/m_Mask");
    Await(
        [&] {
          const auto& current = GuideManager::Instance().CurrentStep();
          return current->Name != guide || current->StepIndex != step;
        },
        "the step to be left");
  }

  // The question stands over the curtain, which stays until it is answered.
  void AwaitQuestion() {
    Await(
        [] {
          const auto view = UIViewManager::GetView(views::UISetOldHandGuideView);
          return view && view->IsShown();
        },
        "the question");
    driver->Advance(0.6);
  }
  void Answer(const std::string& choice) {
    AwaitQuestion();
    driver->Click("UISetOldHandGuideView/" + choice);
  }

  std::string Clock() const { return driver->Get("UIGuideFightView/endCountdown").Get("text").AsText(); }

  // The fight's first guide, a link, its praise, and the rest of the board. The clock stands while the guide speaks,
  // and the end says who won.
  void WinGuideFight() {
    AwaitBattle(views::UIGuideFightView);
    AwaitStep("Guide_Fight0", 1);
    const std::string wholeTime = Clock();
    TapOn("Guide_Fight0", 1);
    AwaitStep("Guide_Fight0", 2);  // it lets the taps through to the board
    Photograph(views::UIGuideFightView);
    TapThrough("UIGuideFightView/quit");
    AwaitToast("Finish this first race");
    EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIGuideFightView)) << "the quit button only explains";
    LinkPair();
    AwaitStep("Guide_Fight1", 1);
    EXPECT_EQ(Clock(), wholeTime);
    LinkPastThePraise();
    Await([&] { return Clock() != wholeTime; }, "the clock to run once the guide has spoken");
    ClearBoard();
    AwaitToast("You won the race!");
    TapOn("Default_Disguise0", 1);
  }

  // The praise of the first link lets the taps through: the tap that ends it is the first of the next link.
  void LinkPastThePraise() {
    driver->Advance(0.6);  // its words have come
    LinkPair();
    AwaitClosed(views::UIGuideView);
  }

  // A tap that lands on what the guide's shade lets through.
  void TapThrough(std::string_view path) { driver->ClickAt(AwaitNode(path).WorldRect().Center()); }

  // Under its guide, which points at the button; the name is the one that the player was given.
  void TakeRole() {
    AwaitView(views::UITakeDefaultRoleView);
    TapOn("Default_Disguise1", 1);
    AwaitStep("Default_Disguise1", 2);
    const std::string name = driver->Get<TextField>("UITakeDefaultRoleView/_nickNameInput").Text();
    TapThrough("UITakeDefaultRoleView/takeRole");
    AwaitLobby();
    EXPECT_EQ(Me().NickName(), name);
    EXPECT_TRUE(GuideManager::Instance().GuideIsComplete("Default_Disguise1"));
  }

  // The tour ends at its mission; only then do the notice and the day's sign-in come, one after the other.
  void TourTheLobby() {
    AwaitStep("Guide_Lobby", 0);
    Photograph("UIGuideView.Lobby");
    for (const int32_t step : {0, 1}) {
      TapOn("Guide_Lobby", step);
      EXPECT_FALSE(UIViewManager::ViewIsShow(views::UINoticeBoardView));
    }
    TapOn("Guide_Lobby", 2);
    AwaitView(views::UINoticeBoardView);
    EXPECT_THAT(Me().MissionRecords.Find("Guide_M_2_13")->State(), testing::Eq(MissionState::Finished));
    EXPECT_GT(Me().FinishGuideTimestamp(), 0);
    EXPECT_TRUE(GuideManager::Instance().AllGuidesIsComplete());
    EXPECT_FALSE(UIViewManager::ViewIsShow(views::UISignedinView)) << "the pop-ups come one at a time";
    Shut(views::UINoticeBoardView);
    AwaitView(views::UISignedinView);  // which signs in for today
    Await([] { return Me().GetSignedinAwardState(SignedinManager::Instance().Today()); }, "today's sign-in");
    Shut(views::UISignedinView);
    AwaitView(views::UIAwardView);  // what the day gave, after its calendar
    Click("UIAwardView/m_buttonText");
    AwaitClosed(views::UIAwardView);
  }

  // Nor does anything else come by itself: the invitation, the offers and the first week wait behind their buttons.
  void ExpectTheLobbyFree() {
    driver->Advance(2);
    for (const ViewName& popUp :
         {views::UIShareView, views::UIActiveView, views::UIVIPFirstPayView, views::UIVIPRenewView,
          views::UIOneYuanKoiBagView, views::UIGuideMissionView, views::UISeasonAwardPreviewView, views::UIAwardView})
      EXPECT_FALSE(UIViewManager::ViewIsShow(popUp)) << popUp.Text();
    EXPECT_TRUE(UIViewManager::ViewIsShow(views::UILobbyView));
  }
};

TEST_F(GuideJourney, ANewcomerIsGuidedThroughTheRaceToARoleAndTheLobby) {
  Launch();
  Answer("fresh");
  WinGuideFight();

  // A tap beside the button the guide points at ends the guide, and goes on to what it landed on.
  AwaitView(views::UITakeDefaultRoleView);
  TapOn("Default_Disguise1", 1);
  AwaitStep("Default_Disguise1", 2);
  const std::string given = driver->Get<TextField>("UITakeDefaultRoleView/_nickNameInput").Text();
  TapThrough("UITakeDefaultRoleView/randomName");
  AwaitClosed(views::UIGuideView);
  EXPECT_NE(driver->Get<TextField>("UITakeDefaultRoleView/_nickNameInput").Text(), given);
  Type("UITakeDefaultRoleView/_nickNameInput", "Juniper");
  // The look chosen is the one that comes, whichever sex its tab stands for.
  const auto fox = DefineManager::Instance().GetDefine<DisguiseDefine>("Role_Fox");
  const auto tabOf = [&](const std::string& tab) {
    return driver->Get("UITakeDefaultRoleView/" + tab).Get("text").AsText() == fox->DisplayName;
  };
  ASSERT_TRUE(tabOf("_maleBtn") || tabOf("_femaleBtn")) << "a tab that names the fox";
  Click(tabOf("_maleBtn") ? "UITakeDefaultRoleView/_maleBtn" : "UITakeDefaultRoleView/_femaleBtn");
  Click("UITakeDefaultRoleView/takeRole");
  AwaitLobby();
  EXPECT_EQ(Me().NickName(), "Juniper");
  EXPECT_EQ(Me().Fashion(), fox->DefaultFashion);
  TourTheLobby();
  ExpectTheLobbyFree();
}

TEST_F(GuideJourney, ASkippedRaceLeadsToTheRoleAsAWonOneDoes) {
  Launch();
  Answer("fresh");
  AwaitBattle(views::UIGuideFightView);
  AwaitStep("Guide_Fight0", 1);
  Photograph("UIGuideView.Fight");
  Click("UIGuideView/_btnSkip");
  TakeRole();
  EXPECT_TRUE(GuideManager::Instance().GuideIsComplete("Default_Disguise0"));
  TourTheLobby();
}

TEST_F(GuideJourney, AnOldHandGoesStraightToTheRole) {
  Launch();
  AwaitQuestion();
  Photograph(views::UISetOldHandGuideView);
  driver->Advance(3);
  driver->CountDrawnFrames(5);
  EXPECT_EQ(driver->CountDrawnFrames(60), 0) << "the curtain keeps still under the question left alone";
  Answer("oldHand");
  TakeRole();
  EXPECT_FALSE(GuideManager::Instance().GuideIsComplete("Guide_Fight0"));
  TourTheLobby();
}

TEST_F(GuideJourney, ARestartBeforeTheRoleComesBackToIt) {
  Launch();
  Answer("fresh");
  WinGuideFight();
  AwaitView(views::UITakeDefaultRoleView);
  Photograph(views::UITakeDefaultRoleView);
  Exit();

  Launch();
  TakeRole();
  TourTheLobby();
}

// Where the live switch asks for them, the season's awards greet the new role once the tour is over, not over what it
// points at.
TEST_F(GuideJourney, TheSeasonsAwardsFollowTheFirstRoleOnceTheTourIsOver) {
  Configure(
      R"({"ControlSwitches": {"ForceGameNotice": true, "SignInView": null, "ForceShowSeasonPreviewAward": true}})");
  Launch();
  Answer("oldHand");
  TakeRole();
  AwaitStep("Guide_Lobby", 0);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UISeasonAwardPreviewView));
  TourTheLobby();
  AwaitView(views::UISeasonAwardPreviewView);
  Photograph("UISeasonAwardPreviewView-afterTour");
  Click("UISeasonAwardPreviewView/firstNext");
  Click("UISeasonAwardPreviewView/secondNext");
  Click("UISeasonAwardPreviewView/thirdNext");
  AwaitClosed(views::UISeasonAwardPreviewView);
}

// After the tour, the first visits to the VIP view and to the chests have short guides of their own, kept as done on
// the server once taken or skipped.
TEST_F(GuideJourney, AfterTheTourTheVipViewAndTheChestsGuideTheirFirstVisit) {
  Launch();
  Answer("oldHand");
  TakeRole();
  TourTheLobby();

  Open("UILobbyView/togMyService", views::UIVIPView);
  TapOn("Guide_VIP", 0);
  AwaitStep("Guide_VIP", 1);
  TapThrough("UIVIPView/help");
  AwaitView(views::UIVIPHelpView);
  Shut(views::UIVIPHelpView);
  Shut(views::UIVIPView);

  Open("UILobbyView/boxes", views::UIBoxView);
  TapOn("Guide_Box", 0);
  AwaitStep("Guide_Box", 1);
  Click("UIGuideView/_btnSkip");
  AwaitClosed(views::UIGuideView);
  Await([&] { return Me().Settings().find("Guide_Box") != std::string::npos; }, "the skip to be kept");
  EXPECT_NE(Me().Settings().find("Guide_VIP"), std::string::npos);
  Shut(views::UIBoxView);
  Open("UILobbyView/boxes", views::UIBoxView);
  driver->Advance(0.6);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIGuideView));
}

class LostGuideJourney : public GuideJourney {
 protected:
  LostGuideJourney() : GuideJourney(40) {}
};

TEST_F(LostGuideJourney, ALostRaceIsComfortedAndLeadsToTheRole) {
  Launch();
  Answer("fresh");
  AwaitBattle(views::UIGuideFightView);
  TapOn("Guide_Fight0", 1);
  LinkPair();
  AwaitStep("Guide_Fight1", 1);
  LinkPastThePraise();  // the rival waited for it
  AwaitToast("Your rival finished first.");
  TapOn("Guide_Fight_Overtime", 1);
  TapOn("Default_Disguise0", 1);
  TakeRole();
  TourTheLobby();
}

// The fight's guides never become current when the tutorial is switched off; the race must still lead on.
class SwitchedOffGuideJourney : public GuideJourney {
 protected:
  SwitchedOffGuideJourney() {
    Configure(R"({"ControlSwitches": {"ForceGameNotice": true, "SignInView": null, "SkipGuide": true}})");
  }
};

TEST_F(SwitchedOffGuideJourney, WithoutItsGuidesTheRaceStillLeadsToTheRole) {
  Launch();
  Answer("fresh");
  AwaitBattle(views::UIGuideFightView);
  ClearBoard();
  AwaitView(views::UITakeDefaultRoleView);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIGuideView));
  Click("UITakeDefaultRoleView/takeRole");
  AwaitLobby();
}

}  // namespace
}  // namespace client
