#include <gmock/gmock.h>

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/progression/MissionManager.h"
#include "appcore/managers/progression/SignedinManager.h"
#include "client/ui/Views.h"
#include "client/ui/text/Language.h"
#include "journeys/support/Journey.h"
#include "models/account/PlayerCard.h"
#include "models/account/PlayerStanding.h"
#include "models/general/EC.h"
#include "views/Active.h"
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

// What a player meets at each start: the lobby's pop-ups that are due, one at a time. Here every one of them is
// switched on, and due: the newcomer's membership ends in two days, which opens the renewal, and the events' mission
// is one step long, which the client may take.
class LobbyPopUpJourney : public support::Journey {
 protected:
  // Over a gateway that tells a lost connection at once.
  LobbyPopUpJourney() : Journey(EverythingDue()) {
    Configure(Format(R"({{"AgentUrls": ["{0}"], "ControlSwitches": {{"ForceGameNotice": true, "InviteFriendBtn": true,
                     "ForceShowActivityView": true, "SignInView": true, "VIPFirstPayBtn": true,
                     "ForceShowVIPFirstPay": true, "VIPRenewBtn": true, "ForceShowVIPRenew": true,
                     "ForceShowKoi": true, "ForceShowGuideMissionView": true,
                     "ForceShowSeasonPreviewAward": true}}}})",
                     server.Url("tcp")));
  }

  static std::map<std::string, std::string> EverythingDue() {
    return {{"Server/Newcomer.json", R"({"VipDays": 2})"},
            {"MissionDefines.json", R"({"New_Unlock_3": {"EntityType": "ClientMission", "MaxProgress": 1}})"}};
  }

  // The client's own steps of these missions; the tour's end lets the lobby's pop-ups come.
  static void Report(const std::vector<std::string>& missions) {
    for (const std::string& mission : missions)
      ASSERT_EQ(MissionManager::Instance().ReportAddProgress(mission), EC::Success) << mission;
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
      driver->Advance(1.5);  // long enough for the calendar to sign in
      UIViewManager::HidView(ViewName::Find(*shown).value());
      AwaitClosed(*shown);
      // Its answer too, before the test goes on: a server killed before it has answered leaves the day unsigned.
      if (*shown == views::UISignedinView.Text())
        Await([] { return Me().GetSignedinAwardState(SignedinManager::Instance().Today()); }, "the day's sign-in");
    }
    return met;
  }

  // A lost connection, and the road to the lobby again.
  void Reconnect() {
    const Shared<PlayerCard> before = PlayerManager::MyCard();
    server.Kill();
    server.Start();
    AwaitText(Language::NetworkDisconnected());
    Answer();
    Await([&] { return PlayerManager::MyCard() != before; }, "the player signed in again");
    AwaitLobby();
  }

  static const std::vector<std::string>& PopUps() {
    static const std::vector<std::string> names{
        views::UISeasonAwardPreviewView, views::UINoticeBoardView, views::UIShareView,    views::UIActiveView,
        views::UISignedinView,           views::UIVIPFirstPayView, views::UIVIPRenewView, views::UIOneYuanKoiBagView,
        views::UIGuideMissionView};
    return names;
  }
};

// A new player's first role brings the season's awards, and the tutorial's end every pop-up of the lobby, one at a
// time and in their order. At the next start those due again come; a reconnection while they come (it closes the one
// in front) brings none of them again.
TEST_F(LobbyPopUpJourney, EachIsShownInItsOrderOneAtATimeAndOnceAStart) {
  Play();
  AwaitView(views::UISeasonAwardPreviewView);  // as the role's answer comes
  EXPECT_THAT(MeetThePopUps(), testing::ElementsAre(views::UISeasonAwardPreviewView.Text()));
  Report({"New_Unlock_3", "Guide_M_2_13"});  // the events open, and the lobby's tour ends
  Await([] { return Me().FinishGuideForDay() == 1; }, "the tour done");
  EXPECT_THAT(
      MeetThePopUps(),
      testing::ElementsAre(views::UINoticeBoardView.Text(), views::UIShareView.Text(), views::UIActiveView.Text(),
                           views::UISignedinView.Text(), views::UIVIPFirstPayView.Text(), views::UIVIPRenewView.Text(),
                           views::UIOneYuanKoiBagView.Text(), views::UIGuideMissionView.Text()));
  Exit();
  Launch();
  AwaitLobby();
  AwaitView(views::UIShareView);  // the notice was read, and today's award taken
  Reconnect();
  EXPECT_THAT(MeetThePopUps(), testing::ElementsAre(views::UIActiveView.Text(), views::UIVIPFirstPayView.Text(),
                                                    views::UIVIPRenewView.Text(), views::UIOneYuanKoiBagView.Text(),
                                                    views::UIGuideMissionView.Text()));
  TakeErrors();
}

// With the shipped switches, in a newcomer's first week, with both offers open: only the day's sign-in comes by itself,
// once a day, and the rest waits behind the lobby's buttons.
class ShippedPopUpJourney : public LobbyPopUpJourney {
 protected:
  ShippedPopUpJourney() {
    Configure(Format(R"({{"AgentUrls": ["{0}"], "ControlSwitches": {{"InviteFriendBtn": null,
                     "ForceShowActivityView": null, "ForceShowGuideMissionView": null, "SignInView": null,
                     "ForceShowKoi": null, "ForceShowSeasonPreviewAward": null}}}})",
                     server.Url("tcp")));
  }
};

TEST_F(ShippedPopUpJourney, AReturningPlayersStartShowsAtMostOneAndAReconnectionNone) {
  Play();
  ASSERT_EQ(MissionManager::Instance().ReportAddProgress("Guide_M_2_13"), EC::Success);  // as the lobby's tour ends
  Await([] { return Me().FinishGuideForDay() == 1; }, "the tour done");
  EXPECT_THAT(MeetThePopUps(), testing::ElementsAre(views::UISignedinView.Text()));
  for (const char* offer : {"vipFirstPay", "vipRenew"})
    Await([&] { return driver->Get("UILobbyView").Find(offer)->ActiveSelf(); }, offer);
  Exit();
  Launch();
  AwaitLobby();
  EXPECT_THAT(MeetThePopUps(), testing::IsEmpty()) << "the day's sign-in is done";
  Reconnect();
  EXPECT_THAT(MeetThePopUps(), testing::IsEmpty());

  StepClock(TimeSpan::FromDays(1));
  Exit();
  Launch();
  AwaitLobby();
  EXPECT_THAT(MeetThePopUps(), testing::ElementsAre(views::UISignedinView.Text()));
  Reconnect();
  EXPECT_THAT(MeetThePopUps(), testing::IsEmpty());
  TakeErrors();
}

// An account made at noon on the 15th of the server's month, as the shipped switches have it.
class FifteenthPopUpJourney : public ShippedPopUpJourney {
 protected:
  FifteenthPopUpJourney() {
    const DateTime now = DateTime::UtcNow();
    DateTime fifteenth(now.Year(), now.Month(), 15, 12);
    if (fifteenth < now) fifteenth = fifteenth.AddMonths(1);
    server.Kill();
    server.ShiftClock(fifteenth - now);
    server.Start();
  }
};

// A new account's first calendar offers to make up no day before the account was made: those days went by without it.
TEST_F(FifteenthPopUpJourney, ANewAccountsCalendarOffersNoDayBeforeItsFirst) {
  Play();
  ASSERT_EQ(MissionManager::Instance().ReportAddProgress("Guide_M_2_13"), EC::Success);  // as the lobby's tour ends
  Await([] { return Me().FinishGuideForDay() == 1; }, "the tour done");
  AwaitView(views::UISignedinView);
  ASSERT_EQ(SignedinManager::Instance().Today(), 15);
  Await([] { return Me().GetSignedinAwardState(15); }, "the day's sign-in");
  Click("UISignedinView/previous");
  AwaitText("8" + Language::Day(), "UISignedinView/day0");
  Photograph("UISignedinView-new-account");
  for (int cell = 0; cell < 7; ++cell)
    EXPECT_FALSE(driver->Find(Format("UISignedinView/day{0}/makeUp", cell))) << cell + 8;
  TakeErrors();
}

}  // namespace
}  // namespace client
