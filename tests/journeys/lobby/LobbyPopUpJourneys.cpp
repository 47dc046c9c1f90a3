#include <gmock/gmock.h>

#include "appcore/account/PlayerManager.h"
#include "client/ui/Views.h"
#include "client/ui/text/Language.h"
#include "journeys/support/Journey.h"
#include "models/player/PlayerCard.h"
#include "views/Active.h"
#include "views/Invite.h"
#include "views/KoiActivity.h"
#include "views/Lobby.h"
#include "views/Mission.h"
#include "views/Notice.h"
#include "views/Signedin.h"
#include "views/VIP.h"

namespace client {
namespace {

// What a player meets at each start with the shipped switches: the lobby's pop-ups, one at a time.
class LobbyPopUpJourney : public support::Journey {
 protected:
  // Over a gateway that tells a lost connection at once.
  LobbyPopUpJourney() {
    Configure(Format(R"({{"AgentUrls": ["{0}"], "ControlSwitches": {{"InviteFriendBtn": true,
                     "ForceShowActivityView": true, "ForceShowGuideMissionView": true, "SignInView": true,
                     "ForceShowKoi": true}}}})",
                     server.Url("tcp")));
  }

  // Closes each pop-up as it comes, and names them in their order.
  std::vector<std::string> MeetThePopUps() {
    std::vector<std::string> met;
    for (int round = 0; round < 12; ++round) {
      driver->Advance(0.6);
      const auto shown = std::ranges::find_if(
          PopUps(), [](const std::string& name) { return UIViewManager::ViewIsShow(ViewName::Find(name).value()); });
      if (shown == PopUps().end()) break;
      const auto others = std::ranges::count_if(
          PopUps(), [](const std::string& name) { return UIViewManager::ViewIsShow(ViewName::Find(name).value()); });
      EXPECT_EQ(others, 1) << "one at a time";
      met.push_back(*shown);
      driver->Advance(0.6);
      UIViewManager::HidView(ViewName::Find(*shown).value());
      AwaitClosed(*shown);
    }
    return met;
  }

  static const std::vector<std::string>& PopUps() {
    static const std::vector<std::string> names{
        views::UINoticeBoardView, views::UIShareView,    views::UIActiveView,        views::UISignedinView,
        views::UIVIPFirstPayView, views::UIVIPRenewView, views::UIOneYuanKoiBagView, views::UIGuideMissionView};
    return names;
  }
};

// A new player meets none at the first start, which the tutorial has; at the next, those that are due come one at a
// time, in their order. A reconnection while they come (it closes the one in front) brings none of them again.
TEST_F(LobbyPopUpJourney, TheNextStartShowsThoseDueOnceEachAndOneAtATime) {
  Play();
  EXPECT_THAT(MeetThePopUps(), testing::IsEmpty());
  Exit();
  Launch();
  AwaitLobby();
  AwaitView(views::UIShareView);
  const Shared<PlayerCard> before = PlayerManager::MyCard();
  server.Kill();
  server.Start();
  AwaitText(Language::NetworkDisconnected());
  Answer();
  Await([&] { return PlayerManager::MyCard() != before; }, "the player signed in again");
  AwaitLobby();
  EXPECT_THAT(MeetThePopUps(), testing::ElementsAre(views::UISignedinView.Text(), views::UIOneYuanKoiBagView.Text(),
                                                    views::UIGuideMissionView.Text()));
  TakeErrors();
}

}  // namespace
}  // namespace client
