#include <gmock/gmock.h>

#include "appcore/live/LiveController.h"
#include "client/screens/lobby/SubSystemUnlockController.h"
#include "client/ui/Views.h"
#include "engine/services/Desktop.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "models/player/Player.h"
#include "models/progression/Mission.h"
#include "serialisation/account/ProfileMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Common.h"
#include "views/Lobby.h"
#include "views/Mission.h"

namespace client {
namespace {

using enum MissionState;

// The growth ladder's unlock mission under way, the older week's mission open, and one day of the newer week to take.
Shared<Player> NewcomerInHerFirstWeek() {
  auto player = New<Player>();
  int64_t syncId = 100;
  for (const auto& [name, state] : {std::pair{"Unlock_Growth", Unlocked},
                                    {"Day7_Week", Unlocked},
                                    {"Day7_SignIn_1", Finished},
                                    {"Day7_Gift", Taken}}) {
    const auto record = New<MissionRecord>();
    record->SyncId.Set(++syncId);
    record->DefineName.Set(name);
    record->State.Set(state);
    player->MissionRecords.Add(name, record);
  }
  return player;
}

struct EntryButtons : support::ScreenTest {
  EntryButtons() : ScreenTest(NewcomerInHerFirstWeek()) {
    for (const char* entry : {"ShareBtn", "ShowSurverBtn", "ShowGuideMissionView"}) SetSwitch(entry, true);
    Desktop::OnOpenUrl().Add(this, [this](const std::string& url) { opened.push_back(url); });
  }
  ~EntryButtons() override { Desktop::OnOpenUrl().Remove(this); }

  // As a new configuration from the live service would.
  static void SetSwitch(const std::string& name, bool on) {
    LiveController& live = LiveController::Instance();
    live.ClientConfig.ControlSwitches[name] = on;
    live.OnRequestSuccess(live);
  }
  void SetState(const std::string& mission, MissionState state) {
    player->MissionRecords.Find(mission)->State.Set(state);
    driver.Step();
  }

  std::vector<std::string> opened;
};

TEST_F(EntryButtons, AFeatureIsGreyWithItsProgressWhileItsMissionRunsHiddenBeforeAndWholeOnceDone) {
  Open(views::UILobbyView);
  EXPECT_FALSE(driver.Get<Button>("UILobbyView/growth").IsInteractable());
  EXPECT_TRUE(Showing("UILobbyView/growthProgress"));
  EXPECT_FALSE(Showing("UILobbyView/growth/newGrowth")) << "no news mark on a shut feature";
  Photograph("UILobbyView-entries");
  Open("UILobbyView/growthProgress", views::UISubsystemUnlockProgressView);
  UIViewManager::HidView(views::UISubsystemUnlockProgressView);
  Settle();

  SetState("Unlock_Growth", Finished);
  EXPECT_TRUE(driver.Get<Button>("UILobbyView/growth").IsInteractable());
  EXPECT_FALSE(Showing("UILobbyView/growthProgress"));
  EXPECT_TRUE(Showing("UILobbyView/growth/newGrowth")) << "new until clicked";
  Open("UILobbyView/growth", views::UIGrowView);
  UIViewManager::HidView(views::UIGrowView);
  Settle();
  EXPECT_FALSE(Showing("UILobbyView/growth/newGrowth"));

  SetState("Unlock_Growth", Locked);
  EXPECT_FALSE(Showing("UILobbyView/growth"));
  SetState("Unlock_Growth", Unlocked);
  EXPECT_TRUE(Showing("UILobbyView/growth")) << "it comes back as its mission begins";
}

// After a race, a step short of the goal shows the bar that it moved; the step that reaches it, the feature alone,
// however soon the server tells the mission finished after its steps.
TEST_F(EntryButtons, AFeatureReachedIsToldOnceAsReached) {
  SubSystemUnlockController& unlocks = SubSystemUnlockController::Instance();
  unlocks.Init();
  Open(views::UILobbyView);
  const auto contests = player->MissionRecords.Find("Unlock_Contests");
  ASSERT_TRUE(contests && contests->State() == Unlocked && contests->Progress() == 0);
  unlocks.Check();
  contests->Progress.Set(1);
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UISubsystemUnlockProgressView));
  Pass(2000);
  EXPECT_TRUE(Shows("1/3", views::UISubsystemUnlockProgressView));
  Shut(views::UISubsystemUnlockProgressView);

  std::vector<std::string> shown;
  Object owner;
  UIViewManager::OnOpenView.Add(&owner, [&](const std::string& name, UIBaseView&) { shown.push_back(name); });
  unlocks.Check();
  const auto growth = player->MissionRecords.Find("Unlock_Growth");
  growth->Progress.Set(1);
  growth->State.Set(Finished);
  Settle();
  Pass(3000);
  EXPECT_THAT(shown, testing::ElementsAre(views::UISubsystemUnlockHintView.Text()));
  EXPECT_TRUE(Shows("Growth", views::UISubsystemUnlockHintView));
  UIViewManager::OnOpenView.Remove(&owner);
  unlocks.UnInit();
}

// Races in a room may reach two goals before the player is back in the lobby, where the news waits: the first race
// reaches the growth ladder and moves the contests' mission, the third reaches that. Each goal is told, one after the
// other, and no bar.
TEST_F(EntryButtons, EachGoalReachedBeforeTheNewsIsToldIsTold) {
  SubSystemUnlockController& unlocks = SubSystemUnlockController::Instance();
  unlocks.Init();
  Open(views::UILobbyView);
  std::vector<std::string> shown;
  Object owner;
  UIViewManager::OnOpenView.Add(&owner, [&](const std::string& name, UIBaseView&) { shown.push_back(name); });
  const auto growth = player->MissionRecords.Find("Unlock_Growth");
  const auto contests = player->MissionRecords.Find("Unlock_Contests");
  ASSERT_TRUE(growth && contests);
  growth->Progress.Set(1);
  growth->State.Set(Finished);
  for (const int32_t step : {1, 2, 3}) contests->Progress.Set(step);
  contests->State.Set(Finished);
  unlocks.Check();
  Settle();
  Pass(3000);
  const std::string& hint = views::UISubsystemUnlockHintView.Text();
  EXPECT_THAT(shown, testing::ElementsAre(hint));
  EXPECT_TRUE(Shows("Growth", hint));
  Click(hint + "/close");  // the same view opens again, with the next goal
  Pass(3000);
  EXPECT_THAT(shown, testing::ElementsAre(hint, hint));
  EXPECT_TRUE(Shows("Contests", hint));
  EXPECT_FALSE(Shows("Growth", hint));
  Shut(hint);
  Pass(3000);
  EXPECT_EQ(shown.size(), 2U) << "each goal once";
  UIViewManager::OnOpenView.Remove(&owner);
  unlocks.UnInit();
}

// Two goals reached and never told, as a client that ended before its news comes back to them, in the records' own
// order: the contests first, though the growth ladder leads to them.
struct TwoGoalsUntold : support::ScreenTest {
  TwoGoalsUntold() : ScreenTest(Reached({{"Unlock_Contests", 3}, {"Unlock_Growth", 1}})) {}

  static Shared<Player> Reached(std::initializer_list<std::pair<const char*, int32_t>> missions) {
    auto player = New<Player>();
    int64_t syncId = 100;
    for (const auto& [name, steps] : missions) {
      const auto record = New<MissionRecord>();
      record->SyncId.Set(++syncId);
      record->DefineName.Set(name);
      record->State.Set(Finished);
      record->Progress.Set(steps);
      player->MissionRecords.Add(name, record);
    }
    return player;
  }
};

// Each is told in the order in which they were earned, so that no news names as still to come what was told open.
TEST_F(TwoGoalsUntold, TheyAreToldInTheOrderInWhichTheyWereEarned) {
  SubSystemUnlockController& unlocks = SubSystemUnlockController::Instance();
  unlocks.Init();
  Open(views::UILobbyView);
  Pass(3000);
  const std::string& hint = views::UISubsystemUnlockHintView.Text();
  ASSERT_TRUE(UIViewManager::ViewIsShow(views::UISubsystemUnlockHintView));
  EXPECT_TRUE(Shows("Growth", hint + "/_name"));
  EXPECT_TRUE(Shows("Contests", hint + "/_nextSubsystemName"));
  Click(hint + "/close");
  Pass(3000);
  EXPECT_TRUE(Shows("Contests", hint + "/_name"));
  Shut(hint);
  unlocks.UnInit();
}

TEST_F(EntryButtons, SwitchedEntriesFollowTheLiveSwitchesAndTheSurveyOpensItsPage) {
  LiveController::Instance().ClientConfig.SurveyUrl = "https://127.0.0.1:8443/survey";
  Open(views::UILobbyView);
  Click("UILobbyView/survey");
  EXPECT_THAT(opened, testing::ElementsAre("https://127.0.0.1:8443/survey"));
  // Where no browser opens it, the player still sees the link, and copies it.
  ASSERT_TRUE(UIViewManager::ViewIsShow(views::UILinkDialogView));
  EXPECT_TRUE(Shows("https://127.0.0.1:8443/survey", views::UILinkDialogView));
  Photograph(views::UILinkDialogView);
  Click("UILinkDialogView/copy");
  EXPECT_EQ(Desktop::ClipboardText(), "https://127.0.0.1:8443/survey");
  EXPECT_THAT(toasts, testing::ElementsAre(Language::LinkCopied()));
  Shut(views::UILinkDialogView);

  for (const auto& [entry, path] :
       {std::pair{"ShowSurverBtn", "UILobbyView/survey"}, std::pair{"ShareBtn", "UILobbyView/share"},
        std::pair{"ShowGuideMissionView", "UILobbyView/sevenDaysEntry"}}) {
    SetSwitch(entry, false);
    EXPECT_FALSE(Showing(path)) << entry;
    SetSwitch(entry, true);
    EXPECT_TRUE(Showing(path)) << entry;
  }
}

TEST_F(EntryButtons, ThePhoneButtonGoesOnceANumberIsBound) {
  Open(views::UILobbyView);
  EXPECT_TRUE(Showing("UILobbyView/bindPhone"));
  player->Mobile.Set("13800000000");
  driver.Step();
  EXPECT_FALSE(Showing("UILobbyView/bindPhone"));
}

// The newer week keeps the button while any of it is untaken; the older week's mission keeps the way in.
TEST_F(EntryButtons, TheWeeksButtonStaysWhileAnythingOfTheWeekIsLeftAndComesBackForANewPlayer) {
  Open(views::UILobbyView);
  EXPECT_TRUE(Showing("UILobbyView/sevenDays"));
  for (const auto& record : player->MissionRecords.Values()) {
    const auto type = record->Define() ? record->Define()->Type : MissionType::Daily;
    if (type >= MissionType::NewDay7Guide && type <= MissionType::NewDay7GuideFreshmanGift) record->State.Set(Taken);
  }
  driver.Step();
  EXPECT_FALSE(Showing("UILobbyView/sevenDays"));
  EXPECT_TRUE(Showing("UILobbyView/offers/dailyGift"));
  Photograph("UILobbyView-weekTaken");

  SetState("Day7_SignIn_1", Finished);
  EXPECT_TRUE(Showing("UILobbyView/sevenDays"));
  SetState("Day7_Week", Taken);
  EXPECT_FALSE(Showing("UILobbyView/sevenDaysEntry"));

  SignIn(NewcomerInHerFirstWeek());
  driver.Step();
  EXPECT_TRUE(Showing("UILobbyView/sevenDaysEntry"));
  EXPECT_TRUE(Showing("UILobbyView/sevenDays"));
}

TEST_F(EntryButtons, TheWeeksHelpOpensAndItsGrandPrizesTurnOnceRoundThenRest) {
  Open(views::UIGuideMissionView);                      // which lets the opening settle
  std::vector<std::pair<std::string, Toggle*>> prizes;  // the view is pooled, so they outlive its closing
  for (const char* prize : {"bigVip", "bigDiamonds", "bigTicket"})
    prizes.emplace_back(prize, &driver.Get<Toggle>(std::string("UIGuideMissionView/") + prize));
  const auto on = [&] {
    std::vector<std::string> names;
    for (const auto& [name, toggle] : prizes)
      if (toggle->IsOn()) names.push_back(name);
    return names;
  };
  EXPECT_THAT(on(), testing::ElementsAre("bigVip"));
  Pass(500);
  EXPECT_THAT(on(), testing::ElementsAre("bigDiamonds"));
  Pass(2000);
  EXPECT_THAT(on(), testing::ElementsAre("bigVip")) << "once round";
  Pass(5000);
  EXPECT_THAT(on(), testing::ElementsAre("bigVip")) << "and at rest";
  Photograph(views::UIGuideMissionView);

  Open("UIGuideMissionView/help", views::UITextDialogView);
  EXPECT_TRUE(Shows(Language::GetText("Day7HelpTitle")));
  UIViewManager::HidView(views::UITextDialogView);
  Settle();

  Shut(views::UIGuideMissionView);
  Open(views::UIGuideMissionView);
  Shut(views::UIGuideMissionView);
  Pass(1000);
  EXPECT_THAT(on(), testing::ElementsAre("bigVip")) << "a closed view does not turn";
}

}  // namespace
}  // namespace client
