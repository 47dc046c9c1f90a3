/*
 * Plays the lobby through its nodes: clicks go in by path, and the tests wait for the views, texts
 * and toasts that answer them. Each test calls Play first, because the lobby and the player's
 * record are used straight after it. What a click brings is mostly awaited before the next one, so
 * a step moved forward may look for a view that is not open yet.
 */
#include <gmock/gmock.h>

#include "appcore/fight/FightManager.h"
#include "appcore/managers/progression/MissionManager.h"
#include "client/screens/lobby/SubSystemUnlockController.h"
#include "client/ui/Views.h"
#include "journeys/support/Journey.h"
#include "models/player/Player.h"

namespace client {
namespace {

using Lobby = support::Journey;

TEST_F(Lobby, PowerIsBoughtWithDiamonds) {
  Play();
  Photograph("UILobbyView");
  // Read before the purchase changes them, as the expected texts are worked out from here. From 20
  // power and 100 diamonds, say, the lobby must come to show 35 and 90.
  const int32_t power = Me().Power(), diamonds = Me().Diamond();

  Click("UILobbyView/power");
  AwaitView("UIBuyPowerView");
  Photograph("UIBuyPowerView");
  Click("UIBuyPowerView/buy");
  AwaitClosed("UIBuyPowerView");

  AwaitText(std::to_string(power + 15), "UILobbyView/power");
  AwaitText(std::to_string(diamonds - 10), "UILobbyView/diamonds");
}

TEST_F(Lobby, QuickMatchCanBeCancelledAndReachesAFight) {
  Play();
  Click("UILobbyView/ranked");
  AwaitToast(Language::UnlockMode());
  Click("UILobbyView/moreModes");
  AwaitView("UIChooseFightModeView");
  Photograph("UIChooseFightModeView");

  Click("UIChooseFightModeView/quick");
  AwaitView("UIMatchingView");
  Click("UIMatchingView/cancel");
  AwaitClosed("UIMatchingView");

  bool started = false;
  // Hooked up before the click, so that a fight which starts at once still sets the flag.
  FightManager::Instance().OnNotifyStartFight.Add(this, [&] { started = true; });
  Click("UIChooseFightModeView/quick");
  Await([&] { return started; }, "the fight");
  AwaitClosed("UIMatchingView");
}

// Here the client itself may advance the mission, which spares the journey a whole fight.
struct GatedLobby : support::Journey {
  GatedLobby() : Journey({{"MissionDefines.json", R"({"Unlock_Growth": {"EntityType": "ClientMission"}})"}}) {}
};

TEST_F(GatedLobby, AViewStaysShutUntilItsMissionIsDone) {
  Play();
  Click("UILobbyView/growth");
  AwaitView("UISubsystemUnlockProgressView");
  AwaitText("0/1", "UISubsystemUnlockProgressView");
  EXPECT_FALSE(UIViewManager::ViewIsShow("UIGrowView"));
  Photograph("UISubsystemUnlockProgressView");
  Click("UISubsystemUnlockProgressView/close");
  AwaitClosed("UISubsystemUnlockProgressView");

  SubSystemUnlockController::Instance().Check();
  // The progress view stood at 0/1, so this one step completes the mission and brings the hint
  // view.
  MissionManager::Instance().ReportAddProgress("Unlock_Growth");
  AwaitView("UISubsystemUnlockHintView");
  AwaitNode("UISubsystemUnlockHintView/_other");
  Photograph("UISubsystemUnlockHintView");
  Click("UISubsystemUnlockHintView/_other");

  AwaitView("UIGrowView");
  Photograph("UIGrowView");
  Click("UIGrowView/divisionTab");
  Photograph("UIGrowView-Divisions");
  Click("UIGrowView/help");
  AwaitView("UIDivisionHelpView");
  Photograph("UIDivisionHelpView");
}

}  // namespace
}  // namespace client
