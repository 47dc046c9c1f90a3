#include <gmock/gmock.h>

#include "client/fight/fight/RestoredBattle.h"
#include "client/fight/fight/status/FightPlayerStatus.h"
#include "client/ui/Views.h"
#include "views/Fight.h"

namespace client {
namespace {

using ::testing::UnorderedElementsAre;

using PlayerStatus = RestoredBattle;

// Beside the boards each player shows the head icon that they chose, as the lobby and the lists do, and not the head of
// the role that they wear.
TEST_F(PlayerStatus, EachPanelShowsThePlayersChosenHeadIconOverTheirRole) {
  Begin("Map_Fun_Solo", views::UILinePVPFightView, 40'000, [](PVPRestoreFightSyncData& data) {
    for (const auto& context : data.Contexts) {
      const bool mine = context->UserId() == Me;
      context->PlayerInfo->HeadIcon = mine ? "Head_Panda" : "Head_Tiger";
      context->PlayerInfo->Fashion = mine ? "Fashion_Fox" : "Fashion_Panda";
    }
  });
  std::vector<std::string> faces;
  for (const auto& status : driver.Get("UILinePVPFightView").GetComponentsInChildren<FightPlayerStatus>())
    if (status->FightContext())
      faces.push_back(status->GetNode().Find("systemHeadIcon")->GetComponent<Image>()->Sprite().Name);
  EXPECT_THAT(faces, UnorderedElementsAre("Panda", "Tiger"));
}

}  // namespace
}  // namespace client
