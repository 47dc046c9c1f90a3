#include "appcore/managers/progression/GuideManager.h"
#include "appcore/managers/social/PlayerController.h"
#include "client/fight/fight/props/PropsItems.h"
#include "client/ui/settings/PlayerSettings.h"
#include "engine/widgets/Button.h"
#include "journeys/support/GuidedJourney.h"
#include "models/account/PlayerStanding.h"
#include "models/fight/FightStateId.h"
#include "views/Fight.h"
#include "views/Guide.h"
#include "views/PVEMap.h"

namespace client {
namespace {

using namespace PVEFightStateId;

// The adventure's first visit with its guide on, for a player who has had the lobby's tour.
class AdventureGuideJourney : public support::GuidedJourney {
 protected:
  AdventureGuideJourney() { Configure(R"({"ControlSwitches": {"SkipGuide": false}})"); }

  // A tap on the shade leaves a step of text.
  void TapOn(const std::string& guide, int32_t step) {
    AwaitStep(guide, step);
    Click("UIGuideView/m_Mask");
    AwaitClosed(views::UIGuideView);
  }

  // Whatever the client had sent before has been handled by the server once this answer is back.
  void AwaitRoundTrip() {
    bool answered = false;
    PlayerController& players = PlayerController::Instance();
    players.OnGetPlayerInfo.Add(this, [&] { answered = true; });
    ASSERT_EQ(players.GetPlayerInfo(Me().UserId()), 0);
    Await([&] { return answered; }, "the server's answer");
    players.OnGetPlayerInfo.Remove(this);
  }
};

// The guide speaks over the board that the opening has uncovered, and the level's clock starts only once it has.
TEST_F(AdventureGuideJourney, TheLevelsClockWaitsForTheOpeningAndTheGuide) {
  Play();
  GuideManager::Instance().Skip("Guide_Lobby");  // the tour has its own journey
  UIViewManager::HidView(views::UIGuideView);
  AwaitClosed(views::UIGuideView);

  Open(views::UIChoosePVEMapView);
  TapOn("Guide_Adventure", 0);
  Click("section0");
  driver->ClickText("1", "_UiChoosePveLevel");
  AwaitView(views::UIPveLevelAwardPreviewView);
  Click("_normalStartGameBtn");
  AwaitView(views::UIStoryLineView);
  driver->Advance(1);  // a story takes no taps at first
  Click("UIStoryLineView/skip");
  Await([] { return UIViewManager::ViewIsShow(views::UILinePVEFightV2View); }, "the level");
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIGuideView)) << "the opening has the screen to itself";

  AwaitText("Time: 01:00");
  driver->Advance(7);  // the opening flies in, stays and flies out
  AwaitStep("Guide_Adventure", 1);
  EXPECT_FALSE(driver->Shows("Time: 01:00")) << "the opening has gone";
  AwaitRoundTrip();
  EXPECT_EQ(Fight().StateId(), ReadyBattleState) << "no clock runs under the guide";
  driver->Advance(2.1);
  // The invitation to tap on lies over none of the level's buttons, where a second tap would arm a skill.
  const Rect invitation = AwaitNode("UIGuideView/_nextStepHint").WorldRect();
  ASSERT_FALSE(SkillButtons().empty());
  for (const auto& skill : SkillButtons())
    EXPECT_FALSE(skill->GetNode().WorldRect().Overlaps(invitation)) << skill->GetNode().Name();
  for (const auto& button : driver->Get("UILinePVEFightV2View").GetComponentsInChildren<Button>())
    EXPECT_FALSE(button->GetNode().WorldRect().Overlaps(invitation)) << button->GetNode().Name();
  Photograph("UILinePVEFightV2View-guide");

  TapOn("Guide_Adventure", 1);
  AwaitState(ChuZhiState);
  EXPECT_GT(Fight().RemainingTime(), 58'000) << "the whole time is left";
  EXPECT_TRUE(GuideManager::Instance().GuideIsComplete("Guide_Adventure"));
  LinkPair();
}

}  // namespace
}  // namespace client
