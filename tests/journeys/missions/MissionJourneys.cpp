#include "client/ui/Views.h"
#include "journeys/support/FightJourney.h"
#include "models/player/Player.h"
#include "models/progression/Mission.h"
#include "views/Award.h"
#include "views/Lobby.h"
#include "views/Mission.h"
#include "views/Settlement.h"

namespace client {
namespace {

struct MissionJourney : support::FightJourney {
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

  Open("UILobbyView/missions", views::UIMissionView);
  const int32_t coins = Me().Coin();
  Click("daily/m_btnTake");  // the latest finished one comes first
  Collect();
  EXPECT_EQ(Me().MissionRecords.Find("Daily_Win")->State(), MissionState::Taken);
  EXPECT_EQ(dot(), "2") << "one mission, and the chest that its points reached";

  Click("daily/takeAll");
  Collect();
  EXPECT_EQ(Me().MissionRecords.Find("Daily_Login")->State(), MissionState::Taken);
  EXPECT_EQ(Me().DailyMissionPoint(), 40);

  for (const char* marker : {"daily/marker0", "daily/marker1"}) {
    Click(marker);
    Collect();
  }
  Await([&] { return !driver->Find("UILobbyView/missions/dot"); }, "the dot to go out");
  EXPECT_EQ(Me().Coin(), coins + 100);
  Photograph("UIMissionView-claimed");

  Open("daily/m_btnTake", views::UIChooseFightModeView);  // the first mission still to do is a match's
}

}  // namespace
}  // namespace client
