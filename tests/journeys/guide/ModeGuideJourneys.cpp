/*
 * Takes one player from the lobby through the choice of modes to two walk-throughs: the one that
 * the help offers on request, and the one that opens by itself over the first team room and has to
 * stay away the next time.
 */
#include "client/ui/views/UIViewManager.h"
#include "journeys/support/Journey.h"
#include "views/Guide.h"
#include "views/Lobby.h"
#include "views/Room.h"

namespace client {
namespace {

using ModeGuideJourney = support::Journey;

TEST_F(ModeGuideJourney, TheHelpLeadsToTheLastStandWalkThroughAndTheFirstTeamRaceExplainsItselfOnce) {
  Play();
  Open("UILobbyView/moreModes", views::UIChooseFightModeView);
  Open("UIChooseFightModeView/help", views::UIHelpView);
  Click("UIHelpView/lastStandGuide");
  AwaitView(views::UILastStandFightGuideView);
  Click("UILastStandFightGuideView/first/next");
  Click("UILastStandFightGuideView/second/skip");
  Click("UILastStandFightGuideView/last/next");
  AwaitClosed(views::UILastStandFightGuideView);

  Open("UIChooseFightModeView/casual", views::UIChooseFunModeView);
  Click("UIChooseFunModeView/teams");
  AwaitView(views::UIRoomView);
  AwaitView(views::UI3V3GuideView);
  for (int page = 0; page < 3; ++page) Click("UI3V3GuideView/m_BtnLastNext");
  Click("UI3V3GuideView/m_BtnClose");
  AwaitClosed(views::UI3V3GuideView);
  Shut(views::UIRoomView);

  Click("UIChooseFunModeView/teams");  // the picker is still open
  AwaitView(views::UIRoomView);
  // Only the absence after the room is up counts: before that, the guide could simply not have
  // opened yet.
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UI3V3GuideView));
}

}  // namespace
}  // namespace client
