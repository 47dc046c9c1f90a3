/*
 * Drives the guides that lead a new player through the role view, the lobby and the adventure,
 * together with the help and rule pages that open beside them. The base fixture prepares a player
 * record, starts the platform manager and initialises the guide manager; the derived fixtures swap
 * the guide table or mark earlier guides as complete. A test then opens a view, presses on the
 * guide's mask or on the control beneath it, and reads the outcome from the manager's current
 * step, the nodes on the screen and the messages sent to the server. The guide manager is a
 * singleton that reads the player's completed guides when it is initialised, so a fixture that
 * changes them afterwards has to initialise it again.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "appcore/managers/progression/GuideManager.h"
#include "appcore/platform/PlatformManager.h"
#include "client/screens/guide/GuideSteps.h"
#include "client/ui/Views.h"
#include "client/ui/settings/PlayerSettings.h"
#include "engine/scene/Template.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "serialisation/progression/GuideFightMessages.h"
#include "serialisation/room/RoomMessages.h"
#include "support/client/ScreenTest.h"
#include "support/engine/TestBundle.h"
#include "views/Guide.h"
#include "views/Lobby.h"
#include "views/PVEMap.h"

namespace client {
namespace {

using testing::HasSubstr;

// A newcomer without a role, who has answered the question, and whose tour of the lobby is open.
Shared<Player> Newcomer(Sex sex = Sex::Male) {
  auto record = New<Player>();
  record->NickName.Set("SnappyBadger");
  record->Sex.Set(sex);
  record->Settings.Set(R"({"HasSetOldHandOrFresh": true})");
  return record;
}

// The role's guide, as shipped unless the test gives its second step.
std::map<std::string, std::string> RoleGuide(const std::string& secondStep = {}) {
  // An empty map replaces no table, so the shipped guide stays in force.
  if (secondStep.empty()) return {};
  // Format turns each doubled brace into a single one and puts the fragment at {0}. With "Type":
  // "ClickButton" given, step 2 becomes a click step with no other options. The links run -1, 1,
  // 2, -1, where -1 means that there is no step on that side, so leaving step 2 ends the guide.
  return {{"Guide.json", Format(R"({{"Default_Disguise1": {{"Steps": [
            {{"StepIndex": 1, "LastStepIndex": -1, "NextStepIndex": 2, "Type": "HintText", "Text": "Hello"}},
            {{"StepIndex": 2, "LastStepIndex": 1, "NextStepIndex": -1, {0}, "Text": "Here"}}]}}}})",
                                secondStep)}};
}

class GuideScreen : public support::ScreenTest {
 protected:
  explicit GuideScreen(std::map<std::string, std::string> tables = {}, Shared<Player> record = Newcomer())
      : ScreenTest(std::move(record), std::move(tables)) {
    PlatformManager::Instance().Start();  // the screens tell the platform of a newcomer's steps
    // By now the base class has been given the player's record and the tables, which the guides
    // depend on. A derived constructor runs after this line, so what it changes in the record
    // comes too late for this call.
    GuideManager::Instance().Init();
  }
  // Pairs with the Start in the constructor, since the platform manager is a singleton that
  // outlives the fixture.
  ~GuideScreen() override { PlatformManager::Instance().Stop(); }

  // Gives the running step as "name:index", such as "Default_Disguise1:2", or an empty string when
  // no step is current. Comparing it with "" is therefore how the tests check that a guide has
  // ended.
  static std::string Current() {
    const auto& step = GuideManager::Instance().CurrentStep();
    return step->IsEmpty() ? "" : Format("{0}:{1}", step->Name, step->StepIndex);
  }
  // A tap where the player sees the node, whatever lies over it.
  void TapOn(std::string_view path) {
    // The click goes to a point and not to a node, so the guide's mask gets it first when it lies
    // on top. That is what lets a test tell a press that the mask keeps from one that it passes
    // on.
    driver.ClickAt(driver.Get(path).WorldRect().Center());
    Settle();
  }
  // Leaves the role view open with step 1 of its guide current, which is where the tests that call
  // it begin.
  void OpenRoleView() {
    Open(views::UITakeDefaultRoleView);
    Settle();
  }
  std::string Name() const { return driver.Get<TextField>("UITakeDefaultRoleView/_nickNameInput").Text(); }
};

TEST_F(GuideScreen, ATextStepLeavesAtAnyTapAndInvitesOneAfterAWhile) {
  OpenRoleView();
  ASSERT_EQ(Current(), "Default_Disguise1:1");
  EXPECT_FALSE(Showing("UIGuideView/_nextStepHint"));
  // Pass counts in milliseconds. The hint is down when the step opens, is up by 2.1 s, and has to
  // be down again once the next step takes over.
  Pass(2100);
  EXPECT_TRUE(Showing("UIGuideView/_nextStepHint"));
  Photograph(views::UIGuideView);
  Click("UIGuideView/m_Mask");
  EXPECT_EQ(Current(), "Default_Disguise1:2");
  EXPECT_FALSE(Showing("UIGuideView/_nextStepHint"));
}

// Its second step is a bare click step, without the shipped step's leave to press beside the
// control.
class ClickStepScreen : public GuideScreen {
 protected:
  ClickStepScreen() : GuideScreen(RoleGuide(R"("Type": "ClickButton")")) {}
};

TEST_F(ClickStepScreen, OnlyAClickOnItsControlLeavesAClickStepAndThatClickGoesThrough) {
  OpenRoleView();
  Click("UIGuideView/m_Mask");
  ASSERT_EQ(Current(), "Default_Disguise1:2");
  // The view offers a name of its own when it opens. Keeping it shows later whether the random
  // name button was reached, as that button would have replaced it.
  const std::string given = Name();
  TapOn("UITakeDefaultRoleView/randomName");
  EXPECT_EQ(Name(), given) << "the shade kept the click";
  EXPECT_EQ(Current(), "Default_Disguise1:2");

  // One tap has to do two things: end the guide, and reach the button beneath, which sends the
  // name. The request checked below proves the second.
  TapOn("UITakeDefaultRoleView/takeRole");
  EXPECT_EQ(Current(), "");
  EXPECT_TRUE(GuideManager::Instance().GuideIsComplete("Default_Disguise1"));
  EXPECT_EQ(std::string(server.LastSent<ModifyNickNameReqMsg>().NickName), given);
}

// Runs on the shipped table, whose second step lets a press beside its control through. The same
// tap that the bare click step swallows here changes the name and ends the guide.
TEST_F(GuideScreen, AClickBesideTheControlOfAStepThatAllowsItEndsTheStepAndGoesOn) {
  OpenRoleView();
  Click("UIGuideView/m_Mask");
  const std::string given = Name();
  TapOn("UITakeDefaultRoleView/randomName");
  EXPECT_NE(Name(), given);
  EXPECT_EQ(Current(), "");
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIGuideView));
  // The tap reached only the control under it; had it also counted as a press on the role button,
  // the name would have been sent.
  EXPECT_TRUE(server.Sent<ModifyNickNameReqMsg>().empty());
}

// The press that would give the field its keys is the shade's. Under the step of text, whose tap only leaves the step,
// a tap on the name field still gives the field the keys, and what the player types next goes into it.
TEST_F(GuideScreen, ATapOnTheNameFieldUnderAStepOfTextLeavesItAndGivesTheFieldTheKeys) {
  OpenRoleView();
  ASSERT_EQ(Current(), "Default_Disguise1:1");
  TapOn("UITakeDefaultRoleView/_nickNameInput");
  EXPECT_EQ(Current(), "Default_Disguise1:2");
  EXPECT_TRUE(driver.Get<TextField>("UITakeDefaultRoleView/_nickNameInput").IsFocused());
  EXPECT_TRUE(server.Sent<ModifyNickNameReqMsg>().empty()) << "nothing else heard of the tap";
}

// Beside the control of the step that lets such a tap through, the same.
TEST_F(GuideScreen, ATapOnTheNameFieldBesideTheControlGivesItTheKeys) {
  OpenRoleView();
  Click("UIGuideView/m_Mask");
  ASSERT_EQ(Current(), "Default_Disguise1:2");
  TapOn("UITakeDefaultRoleView/_nickNameInput");
  EXPECT_EQ(Current(), "");
  EXPECT_TRUE(driver.Get<TextField>("UITakeDefaultRoleView/_nickNameInput").IsFocused());
}

// Its second step becomes current at once but stays unseen for one second.
class DelayedStepScreen : public GuideScreen {
 protected:
  DelayedStepScreen() : GuideScreen(RoleGuide(R"("Type": "HintText", "DelaySecond": 1)")) {}
};

TEST_F(DelayedStepScreen, ADelayedStepTakesNoTapUntilItShows) {
  OpenRoleView();
  Click("UIGuideView/m_Mask");
  ASSERT_EQ(Current(), "Default_Disguise1:2");
  EXPECT_FALSE(Showing("UIGuideView/_content"));
  // This press comes before the second is over, so it must not count. The step is already current
  // by then, which means that being current is not enough for a step to take a tap.
  Click("UIGuideView/m_Mask");
  EXPECT_EQ(Current(), "Default_Disguise1:2");
  Pass(1000);
  EXPECT_TRUE(Showing("UIGuideView/_content"));
  Click("UIGuideView/m_Mask");
  EXPECT_EQ(Current(), "");
}

TEST_F(GuideScreen, AStepPointsAtTheControlOfItsLatestReport) {
  OpenRoleView();
  Click("UIGuideView/m_Mask");
  // A reference to the manager's own step, so the check after the second report reads the new
  // control and not an old copy.
  const auto& step = GuideManager::Instance().CurrentStep();
  EXPECT_EQ(step->ClickRect, driver.Find("UITakeDefaultRoleView/takeRole"));
  const Ref<Node> rebuilt = Node::Create("rebuilt");
  // Reports the same step again with another node, as a view does when it has built its control
  // anew. The later report wins.
  GuideManager::Instance().ReportStep("Default_Disguise1", 2, {}, rebuilt);
  EXPECT_EQ(step->ClickRect, rebuilt);
  // The node was created outside any view, so the test destroys it itself.
  rebuilt->Destroy();
}

// Follows the two requests in their order: the role button sends only the name, and the accepted
// name is what sends the role. A refused name leaves the view open with one toast and no role
// request, and the same button tries again.
TEST_F(GuideScreen, TheRoleViewTakesTheNameFirstAndTheRoleOnlyOnceTheNameIsAccepted) {
  OpenRoleView();
  Click("UIGuideView/m_Mask");
  Click("UIGuideView/m_Mask");  // the guide is over
  Type("UITakeDefaultRoleView/_nickNameInput", "Juniper");
  Click("UITakeDefaultRoleView/takeRole");
  EXPECT_EQ(std::string(server.LastSent<ModifyNickNameReqMsg>().NickName), "Juniper");
  Deliver(ModifyNickNameRspMsg{EC::ContainsIllegalWord});
  EXPECT_TRUE(server.Sent<TakeDefaultRoleReqMsg>().empty());
  EXPECT_TRUE(Showing("UITakeDefaultRoleView"));
  ASSERT_EQ(toasts.size(), size_t{1});

  Click("UITakeDefaultRoleView/takeRole");
  Deliver(ModifyNickNameRspMsg{});
  // The count covers the whole test, so one means that the refused attempt sent none and the
  // accepted one sent exactly one.
  EXPECT_EQ(server.Sent<TakeDefaultRoleReqMsg>().size(), size_t{1});
  Deliver(TakeDefaultRoleRspMsg{});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UITakeDefaultRoleView));
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UILobbyView));
}

TEST_F(GuideScreen, OnlyAChangeOfSexIsSent) {
  OpenRoleView();
  // Skip ends the guide in the manager, and the view is hidden by a call of its own. Both are
  // needed before the toggles are pressed without a guide over them.
  GuideManager::Instance().Skip("Default_Disguise1");
  UIViewManager::HidView(views::UIGuideView);
  Settle();
  EXPECT_TRUE(driver.Get<Toggle>("UITakeDefaultRoleView/_maleBtn").IsOn());
  // The record's sex is Male, so this toggle is already on. The empty list of requests also covers
  // the moment when the view set the toggle as it opened.
  Click("UITakeDefaultRoleView/_maleBtn");
  EXPECT_TRUE(server.Sent<ModifySexReqMsg>().empty()) << "neither the opening nor the sex the player has";
  Click("UITakeDefaultRoleView/_femaleBtn");
  EXPECT_EQ(server.LastSent<ModifySexReqMsg>().Sex, Sex::Female);
}

TEST_F(GuideScreen, TheAnswerIsStoredBeforeTheRoadGoesOn) {
  // Drops the stored answer that the newcomer's record carries, so the question is open again.
  player->Settings.Set("{}");
  Open(views::UISetOldHandGuideView);
  Photograph(views::UISetOldHandGuideView);
  // No reply is delivered after this click, so the next view opens without waiting for the server.
  // An old hand goes to the role view and no guide fight is asked for; the fresh answer below
  // starts the fight on its map instead.
  Click("UISetOldHandGuideView/oldHand");
  EXPECT_THAT(std::string(server.LastSent<ModifySettingsReqMsg>().Settings), HasSubstr(R"("IsOldHand":true)"));
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UITakeDefaultRoleView));
  EXPECT_TRUE(server.Sent<StartGuideFightReqMsg>().empty());

  Open(views::UISetOldHandGuideView);
  Click("UISetOldHandGuideView/fresh");
  EXPECT_THAT(std::string(server.LastSent<ModifySettingsReqMsg>().Settings), HasSubstr(R"("IsOldHand":false)"));
  EXPECT_EQ(std::string(server.LastSent<StartGuideFightReqMsg>().MapName), "Map_Guide_Props");
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UISetOldHandGuideView));
}

}  // namespace
}  // namespace client

namespace client {
namespace {

TEST_F(GuideScreen, TheHelpOpensTheLastStandWalkThroughWhichRunsPageByPage) {
  Open(views::UIChooseFightModeView);
  Open("UIChooseFightModeView/help", views::UIHelpView);
  Photograph(views::UIHelpView);
  Click("UIHelpView/lastStandGuide");
  Pass(1500);  // behind the curtain
  ASSERT_TRUE(UIViewManager::ViewIsShow(views::UILastStandFightGuideView));
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIHelpView));
  EXPECT_TRUE(Showing("UILastStandFightGuideView/first"));
  Photograph(views::UILastStandFightGuideView);
  // Turning a page takes time: the next page's buttons are still hidden right after the click, and
  // within a second the old page is gone and they show.
  Click("UILastStandFightGuideView/first/next");
  EXPECT_FALSE(Showing("UILastStandFightGuideView/second/next")) << "the buttons come a moment later";
  Pass(1000);
  EXPECT_FALSE(Showing("UILastStandFightGuideView/first"));
  EXPECT_TRUE(Showing("UILastStandFightGuideView/second/next"));

  // Skip on the second page leads to the last page rather than out of the view. The background and
  // the mask are gone there, and only that page's own button closes the walk-through.
  Click("UILastStandFightGuideView/second/skip");
  Pass(1000);
  EXPECT_TRUE(Showing("UILastStandFightGuideView/last"));
  EXPECT_FALSE(Showing("UILastStandFightGuideView/m_BG"));
  EXPECT_FALSE(Showing("UILastStandFightGuideView/m_Mask"));
  Click("UILastStandFightGuideView/last/next");
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UILastStandFightGuideView));
}

TEST_F(GuideScreen, TheFirstTeamRacePickShowsHowItGoesOnce) {
  Open(views::UIChooseFightModeView);
  Click("UIChooseFightModeView/casual");
  Click("teams");
  // The refusal keeps the player out of a room, so the pages stay in front and the same button can
  // be pressed again at the end.
  Deliver(AddRoomRspMsg{EC::InvalidOperation});  // the room is not what this is about
  ASSERT_TRUE(UIViewManager::ViewIsShow(views::UI3V3GuideView));
  // The key goes into the player's settings as soon as the pages open, not when they are closed.
  // It is what keeps them from showing at the second pick.
  EXPECT_THAT(std::string(server.LastSent<ModifySettingsReqMsg>().Settings), HasSubstr("Guide3V3FightGuideKey"));
  EXPECT_FALSE(Showing("UI3V3GuideView/m_BtnFirstPrev"));
  EXPECT_FALSE(Showing("UI3V3GuideView/m_BtnClose"));
  Pass(4000);  // for the toast to go
  Photograph(views::UI3V3GuideView);
  // Three presses lead from the first page to the fourth and last, where the next button gives
  // way. One press back brings it out again, and one more forward returns to the last page, from
  // which the view is closed.
  for (int page = 0; page < 3; ++page) Click("UI3V3GuideView/m_BtnLastNext");
  EXPECT_TRUE(Shows("first team to clear", "UI3V3GuideView"));
  EXPECT_FALSE(Showing("UI3V3GuideView/m_BtnLastNext"));
  Click("UI3V3GuideView/m_BtnFirstPrev");
  EXPECT_TRUE(Showing("UI3V3GuideView/m_BtnLastNext"));
  Click("UI3V3GuideView/m_BtnLastNext");
  Click("UI3V3GuideView/m_BtnClose");
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UI3V3GuideView));

  Click("teams");
  // Nothing has cleared the sent messages, so two is one request for each pick.
  EXPECT_EQ(server.Sent<AddRoomReqMsg>().size(), size_t{2}) << "a later pick starts the race as the first did";
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UI3V3GuideView));
}

TEST_F(GuideScreen, TheClickHintShadesTheScreenAndTakesItsPresses) {
  OpenRoleView();
  GuideManager::Instance().Skip("Default_Disguise1");
  UIViewManager::HidView(views::UIGuideView);
  Open(views::UIClickHintView);
  Photograph(views::UIClickHintView);
  const std::string given = Name();
  TapOn("UITakeDefaultRoleView/randomName");
  EXPECT_EQ(Name(), given) << "with no control to highlight, nothing beneath is reached";
}

// The adventure's first visit, after the lobby's tour: its speech stands beside the button that it speaks of, whole
// on the screen, and covers none of it, whatever the window's shape.
class AdventureGuideScreen : public GuideScreen {
 protected:
  AdventureGuideScreen() {
    player->LastPVELevelName.Set("Orchard05");
    PlayerSettings::Add(PlayerSettings::Settings().GuideComplete, "Guide_Lobby");
    // The base constructor has already initialised the manager with the lobby's tour still to do.
    // Starting it over makes it take in the guide just marked as complete, without which the
    // adventure's guide would not be the one to open.
    GuideManager::Instance().UnInit();
    GuideManager::Instance().Init();
  }
};

TEST_F(AdventureGuideScreen, TheSpeechCoversNoneOfTheButtonItPointsAt) {
  Open(views::UIChoosePVEMapView);
  ASSERT_EQ(Current(), "Guide_Adventure:0");
  // Three of the sizes are 16:9 and 1024x768 is 4:3, so both the scale and the shape of the window
  // change.
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {800, 450}, {2560, 1440}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    driver.Resize(width, height);
    Settle();
    Photograph(Format("UIGuideView-adventure-{0}x{1}", width, height));
    // Both rectangles are read again after each resize, because the layout moves with the window.
    const Rect speech = driver.Get("UIGuideView/_speakerRectTransform").WorldRect();
    const Rect button = driver.Get("UIChoosePVEMapView/m_lastLevelTitleName").WorldRect();
    EXPECT_FALSE(speech.Overlaps(button));
    const Rect screen = driver.Get("UIGuideView").WorldRect();
    // The bounds are inclusive, so a speech that just touches the screen's edge still counts as
    // whole.
    EXPECT_TRUE(speech.Min.x >= screen.Min.x && speech.Min.y >= screen.Min.y && speech.Max.x <= screen.Max.x &&
                speech.Max.y <= screen.Max.y);
  }
}

// A guide of three steps whose second is never shown, with markers that report them, the last one hidden at first; and
// a panel that a press anywhere folds.
class GuideMarkersScreen : public GuideScreen {
 protected:
  // The steps are linked 0, 1, 2. This text does not go through Format, so its braces stand
  // single.
  GuideMarkersScreen()
      : GuideScreen({{"Guide.json", R"({"Guide_Markers": {"Steps": [
          {"StepIndex": 0, "LastStepIndex": -1, "NextStepIndex": 1, "Type": "HintText", "Text": "First"},
          {"StepIndex": 1, "LastStepIndex": 0, "NextStepIndex": 2, "Type": "HintText", "Text": "Passed by"},
          {"StepIndex": 2, "LastStepIndex": 1, "NextStepIndex": -1, "Type": "HintText", "Text": "Last"}]}})"}}) {}
  // Either node may be null, since not every test instantiates both. This body runs before the
  // members are destroyed, so the nodes go while the bundle that holds their templates is still
  // mounted.
  ~GuideMarkersScreen() override {
    for (const auto& node : {markers, folding})
      if (node) node->Destroy();
  }

  std::string Spoken() const { return driver.Get<Label>("UIGuideView/_content").Text(); }
  // A press in a corner of the screen, where nothing of the guide's or the panel's lies once the guide has gone.
  void PressAside() {
    // The point lies 4 units in from the lower left corner of the guide's view and is kept after
    // the first call. That first call has to come while the view can still be found; the later
    // ones work after it has closed.
    if (!aside) aside = driver.Get("UIGuideView").WorldRect().Min + Vec2{4, 4};
    driver.ClickAt(*aside);
    driver.Step();
  }

  // Instantiate finds these templates by their path without the extension. The marker named "last"
  // starts invisible, so step 2 is not reported until a test activates it. The second marker is of
  // the type that passes its step by, and the watcher in the other template is bound to the toggle
  // that it folds.
  std::unique_ptr<engine::Bundle> bundle = support::MountTestBundle({
      {"Test/Markers.qml", R"(import Kit
        Item {
            Item { Script { type: "UIGuideStep"; set: ({ _guideName: "Guide_Markers", _step: 0, _clickRect: null, _speakerPos: null }) } }
            Item { Script { type: "GuideAutoSkipStep"; set: ({ _guideName: "Guide_Markers", _step: 1, _clickRect: null, _speakerPos: null }) } }
            Item { objectName: "last"; visible: false
                   Script { type: "UIGuideStep"; set: ({ _guideName: "Guide_Markers", _step: 2, _clickRect: null, _speakerPos: null }) } }
        })"},
      {"Test/Folding.qml", R"(import Kit
        Item {
            Toggle { id: panel; objectName: "panel"; checked: true }
            Script { type: "MouseClickAnywhere"; set: ({ m_Object: panel }) }
        })"},
  });
  Ref<Node> markers;
  Ref<Node> folding;
  // Empty until the first press aside.
  std::optional<Vec2> aside;
};

// The step in the middle is passed by as soon as the guide would show it: the guide waits, unseen, for the step after
// it, and shows that one when it is reported.
TEST_F(GuideMarkersScreen, TheAutoSkipStepIsNeverShownAndTheGuideMovesOnAtOnce) {
  markers = engine::Instantiate("Test/Markers");
  Pass(2000);
  ASSERT_EQ(Current(), "Guide_Markers:0");
  EXPECT_EQ(Spoken(), "First");

  // Leaving step 0 makes step 1 current, but its marker passes it by, and step 2 has not been
  // reported yet. The manager therefore stays at index 1 with the view closed.
  Click("UIGuideView/m_Mask");
  EXPECT_EQ(Current(), "Guide_Markers:1");
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIGuideView));

  // Activating the marker reports step 2, which is what brings the guide back on the screen.
  markers->Find("last")->SetActive(true);
  Pass(2000);
  EXPECT_EQ(Current(), "Guide_Markers:2");
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIGuideView));
  EXPECT_EQ(Spoken(), "Last");
  Click("UIGuideView/m_Mask");
  EXPECT_TRUE(GuideManager::Instance().GuideIsComplete("Guide_Markers"));
}

// Once asked to watch, the first press after the guide's view has closed folds the panel 0.2 s later; presses while the
// guide shows do not count. The watch ends with that press, and when the watcher is disabled.
TEST_F(GuideMarkersScreen, APressAnywhereAfterTheGuideHasClosedFoldsThePanelAMomentLater) {
  markers = engine::Instantiate("Test/Markers");
  folding = engine::Instantiate("Test/Folding");
  Settle();
  const Toggle& panel = driver.Get<Toggle>("panel");
  MouseClickAnywhere& watcher = *folding->GetComponent<MouseClickAnywhere>();
  // The watch starts while the guide is still showing, so the press that follows is ignored
  // without using the watch up.
  watcher.BeginCheck(true);
  ASSERT_TRUE(UIViewManager::ViewIsShow(views::UIGuideView));
  PressAside();
  Pass(500);
  EXPECT_TRUE(panel.IsOn()) << "the guide showed";

  GuideManager::Instance().Skip("Guide_Markers");
  UIViewManager::HidView(views::UIGuideView);
  Settle();
  PressAside();
  // The fold is due 200 ms after the press. At 120 ms the panel must still be open, and after 150
  // more, at 270 ms, it must be folded.
  Pass(120);
  EXPECT_TRUE(panel.IsOn()) << "at once";
  Pass(150);
  EXPECT_FALSE(panel.IsOn());

  // Opens the panel again by way of its node, as the reference held above is const. No new watch
  // is begun, so the next press has nothing to set off.
  folding->Find("panel")->GetComponent<Toggle>()->SetIsOn(true);
  PressAside();
  Pass(500);
  EXPECT_TRUE(panel.IsOn()) << "the watch ended with the press that folded it";

  watcher.BeginCheck(true);
  // Disabling the watcher drops the watch, and enabling it again does not bring it back.
  folding->SetActive(false);
  folding->SetActive(true);
  PressAside();
  Pass(500);
  EXPECT_TRUE(panel.IsOn()) << "the watch ended as the watcher was disabled";
}

// Marks the role's guide as complete and initialises the manager again, so that the lobby's tour
// is the next guide to run.
class LobbyTourScreen : public GuideScreen {
 protected:
  LobbyTourScreen() {
    PlayerSettings::Add(PlayerSettings::Settings().GuideComplete, "Default_Disguise1");
    GuideManager::Instance().UnInit();
    GuideManager::Instance().Init();
  }
};

// The steps that tell of the Play and the Adventure cards light the card that they tell of, and the speech's tail
// points into it, whatever the window's shape; they pointed at nothing, and nothing was lit.
TEST_F(LobbyTourScreen, EachCardThatTheTourTellsOfIsLitAndPointedAt) {
  Open(views::UILobbyView);
  ASSERT_EQ(Current(), "Guide_Lobby:0");
  // Each round begins by leaving the step before it: from 0 to 1 for the first card, then from 1
  // to 2 for the second.
  for (const auto& [step, card] : {std::pair{1, "UILobbyView/moreModes"}, {2, "UILobbyView/adventure"}}) {
    Click("UIGuideView/m_Mask");
    ASSERT_EQ(Current(), Format("Guide_Lobby:{0}", step));
    // All three sizes are close to 16:9, so it is mainly the scale that varies here.
    for (const auto& [width, height] : {std::pair{1333, 750}, {800, 450}, {1600, 900}}) {
      SCOPED_TRACE(Format("{0} at {1}x{2}", card, width, height));
      driver.Resize(width, height);
      Settle();
      Photograph(Format("UIGuideView-lobby-{0}-{1}x{2}", step, width, height));
      const Rect target = driver.Get(card).WorldRect();
      const Node& mask = driver.Get("UIGuideView/m_Mask");
      const Rect screen = mask.WorldRect();
      ASSERT_TRUE(mask.Get("hasHole").AsBool()) << "the card is lit";
      // The hole is given in the mask's own units from its top left corner, so it is scaled to
      // world units first. With a scale of 0.5, a holeX of 200 lies 100 units right of the
      // screen's left edge. As the world's y grows upwards, holeY is taken away from the top edge.
      // The hole's corner must meet the card's top left within one unit.
      EXPECT_NEAR(screen.Min.x + static_cast<float>(mask.Get("holeX").AsNumber()) * mask.WorldScale().x, target.Min.x,
                  1);
      EXPECT_NEAR(screen.Max.y - static_cast<float>(mask.Get("holeY").AsNumber()) * mask.WorldScale().y, target.Max.y,
                  1);

      const Rect speech = driver.Get("UIGuideView/_speakerRectTransform").WorldRect();
      EXPECT_FALSE(speech.Overlaps(target)) << "the speech covers none of it";
      const Node& tail = driver.Get("UIGuideView/_pointer");
      const Vec2 from = tail.WorldRect().Center();
      // Clockwise on the screen from the right, where the world's y grows upwards; a corner of the square is its tip.
      const float angle = static_cast<float>(tail.Get("rotation").AsNumber() + 45) * std::numbers::pi_v<float> / 180;
      // The sine is negated because the angle runs clockwise while y grows upwards. An unrotated
      // tail gives 45 degrees and about (0.71, -0.71), to the lower right; a rotation of 45 gives
      // 90 degrees and (0, -1), straight down.
      const Vec2 along{std::cos(angle), -std::sin(angle)};
      bool reaches = false;
      // Walks from the tail's centre along its direction in steps of 2 units and stops at the
      // first point inside the card, or gives up at 3000.
      for (float distance = 0; distance < 3000 && !reaches; distance += 2)
        reaches = target.Contains(from + along * distance);
      EXPECT_TRUE(reaches) << "the tail points into it";
      const Rect other = driver.Get(step == 1 ? "UILobbyView/adventure" : "UILobbyView/moreModes").WorldRect();
      bool across = false;
      // The same walk, ended on reaching the lit card, so the other card counts only if it lies
      // between the tail and its target and not if it lies behind it.
      for (float distance = 0; distance < 3000 && !target.Contains(from + along * distance); distance += 2)
        across = across || other.Contains(from + along * distance);
      EXPECT_FALSE(across) << "the tail points across the card beside it";
      EXPECT_GT(mask.Get("holeRadius").AsNumber(), 0) << "the light is as round as the card";
    }
  }
  // Step 2 is the last of the tour, so this press leaves no step current.
  Click("UIGuideView/m_Mask");
  EXPECT_EQ(Current(), "");
}

}  // namespace
}  // namespace client
