#include <gmock/gmock.h>

#include "appcore/resources/ResourceLoader.h"
#include "client/screens/mission/UIGuideMissionView.h"
#include "client/ui/Views.h"
#include "engine/services/Desktop.h"
#include "engine/widgets/Toggle.h"
#include "journeys/support/FightJourney.h"
#include "models/account/PlayerStanding.h"
#include "models/progression/Mission.h"
#include "network/web/HttpClient.h"
#include "views/Award.h"
#include "views/Lobby.h"
#include "views/Mission.h"
#include "views/Settlement.h"

namespace client {
namespace {

struct MissionJourney : support::FightJourney {
  using FightJourney::FightJourney;

  // Closes the awards that a claim shows.
  void Collect() {
    AwaitView(views::UIAwardView);
    Click("UIAwardView/m_buttonText");
    AwaitClosed(views::UIAwardView);
  }
};

TEST_F(MissionJourney, AMatchFinishesADailyMissionWhoseAwardsAreClaimedOnTheMissionsScreen) {
  Play();
  const auto dot = [this] { return driver->Get<Label>("UILobbyView/missions/count").Text(); };
  AwaitText("1", "UILobbyView/missions/count");  // signing in was the day's first deed
  AwaitNode("UILobbyView/growthProgress");       // the growth ladder opens with the first match

  StartMatch("Map_Fun_Solo");
  ClearBoard();
  AwaitView(views::UISoloModeMVPSettlementView);
  Click("UISoloModeMVPSettlementView/continue");
  Click("UITakePVPDropPointView/continue");
  AwaitView(views::UIFunModePersonalFightResultView);
  Click("UIFunModePersonalFightResultView/lobby");
  AwaitClosed(views::UIFunModePersonalFightResultView);
  AwaitNode("UISubsystemUnlockHintView/_other");  // the first match unlocks a feature
  Shut(views::UISubsystemUnlockHintView);
  AwaitText("2", "UILobbyView/missions/count");
  Await([&] { return !driver->Find("UILobbyView/growthProgress"); }, "the growth ladder to open");
  Open("UILobbyView/growth", views::UIGrowView);
  Shut(views::UIGrowView);

  Open("UILobbyView/missions", views::UIMissionView);
  const int32_t coins = Me().Coin();
  Click("daily/m_btnTake");  // the latest finished one comes first
  Collect();
  EXPECT_EQ(Me().MissionRecords.Find("Daily_Win")->State(), MissionState::Taken);
  EXPECT_EQ(dot(), "2") << "one mission, and the chest that its points reached";

  // The rest, and the chests that the points have reached, in one award view.
  Click("daily/takeAll");
  Collect();
  EXPECT_EQ(Me().MissionRecords.Find("Daily_Login")->State(), MissionState::Taken);
  EXPECT_EQ(Me().DailyMissionPoint(), 40);
  EXPECT_TRUE(Me().GetDailyMissionPointAwardState(0) && Me().GetDailyMissionPointAwardState(1));
  Click("daily/marker1");  // an open chest shows what it held
  Collect();
  Await([&] { return !driver->Find("UILobbyView/missions/dot"); }, "the dot to go out");
  EXPECT_EQ(Me().Coin(), coins + 100);
  Photograph("UIMissionView-claimed");

  Open("daily/m_btnTake", views::UIChooseFightModeView);  // the first mission still to do is a match's
}

// "Claim all" opens a chest that the points have reached, with no mission left to claim.
TEST_F(MissionJourney, ClaimAllOpensAReadyChest) {
  Play();
  Open("UILobbyView/missions", views::UIMissionView);
  Click("daily/m_btnTake");  // signing in was the day's first deed, and its points reach the first chest
  Collect();
  ASSERT_FALSE(Me().GetDailyMissionPointAwardState(0));
  Click("daily/takeAll");
  Collect();
  EXPECT_TRUE(Me().GetDailyMissionPointAwardState(0));
  EXPECT_THAT(toasts, testing::IsEmpty());
}

// The lobby's survey button opens the page that the server names, in the browser.
TEST_F(MissionJourney, TheSurveyButtonOpensTheServersSurveyPage) {
  std::vector<std::string> opened;
  Desktop::OnOpenUrl().Add(this, [&](const std::string& url) { opened.push_back(url); });
  Play();
  Click("UILobbyView/survey");
  ASSERT_THAT(opened, testing::ElementsAre(testing::EndsWith("/survey")));
  const auto page = HttpClient::SendAsync(HttpRequest{opened[0]}).Get();
  EXPECT_TRUE(page.IsSuccess());
  EXPECT_THAT(page.Body, testing::HasSubstr("<form"));
  Desktop::OnOpenUrl().Remove(this);
}

// The first day mission is done on arrival here, and the week's big box opens with it.
struct SevenDaysJourney : MissionJourney {
  SevenDaysJourney()
      : MissionJourney({{"MissionDefines/Day7.json",
                         R"({"Day7_Day1_Play": {"EntityType": "LoginMission"}, "Day7_Box_4": {"MaxProgress": 1}})"}}) {}
};

TEST_F(SevenDaysJourney, TheGiftTheFirstDayAndABoxWithAChoiceAreClaimedAndTomorrowStaysLocked) {
  Play();
  AwaitText("4", "UILobbyView/sevenDays/count");  // the gift, the first day's gift, a day mission and the box
  Open("UILobbyView/sevenDays", views::UIGuideMissionView);
  EXPECT_TRUE(ResourceLoader::Instance().IsLoaded(UIGuideMissionView::guidemissionBundle));
  Photograph(views::UIGuideMissionView);
  const int32_t diamonds = Me().Diamond();
  Click("UIGuideMissionView/receiveGift");
  Collect();
  EXPECT_EQ(Me().Diamond(), diamonds + 50);
  EXPECT_EQ(Me().MissionRecords.Find("Day7_Gift")->State(), MissionState::Taken);

  Click("UIGuideMissionView/signTab");
  Photograph("UIGuideMissionView-signIn");
  Click("UIGuideMissionView/receiveSign");
  Collect();
  EXPECT_EQ(Me().MissionRecords.Find("Day7_SignIn_1")->State(), MissionState::Taken);
  EXPECT_EQ(Me().MissionRecords.Find("Day7_SignIn_2")->State(), MissionState::Locked) << "tomorrow";

  Click("UIGuideMissionView/daysTab");
  EXPECT_TRUE(driver->Find("UIGuideMissionView/day1/lock"));
  EXPECT_FALSE(driver->Find("UIGuideMissionView/day0/lock"));
  Photograph("UIGuideMissionView-days");
  Click("UIGuideMissionView/box3");
  AwaitView(views::UIBigAwardView);
  driver->Click(driver->Get("UIBigAwardView/m_Items").GetComponentsInChildren<Toggle>().at(1)->GetNode());
  Click("UIBigAwardView/m_btnOk");
  Collect();
  EXPECT_EQ(Me().MissionRecords.Find("Day7_Box_4")->State(), MissionState::Taken);
  EXPECT_EQ(Me().Diamond(), diamonds + 50 + 100) << "the second award was chosen";

  // The week's layouts go with the view, and come back with its next opening.
  Shut(views::UIGuideMissionView);
  EXPECT_FALSE(ResourceLoader::Instance().IsLoaded(UIGuideMissionView::guidemissionBundle));
  Open("UILobbyView/sevenDays", views::UIGuideMissionView);
  EXPECT_TRUE(driver->Find("UIGuideMissionView/day1/lock"));
}

}  // namespace
}  // namespace client
