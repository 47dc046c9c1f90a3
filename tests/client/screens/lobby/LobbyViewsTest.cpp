/*
 * Drives two kinds of lobby view through the test driver: the matching view and a pair of simple
 * dialogs. Match state sits in the FightMatchManager and RoomManager singletons, so the first test
 * fills them, raises their notifications by hand and then reads labels, toasts and whether the
 * view still shows.
 */
#include <gmock/gmock.h>

#include "appcore/fight/MapSelector.h"
#include "appcore/managers/play/FightMatchManager.h"
#include "appcore/managers/play/RoomManager.h"
#include "client/screens/lobby/LobbyTexts.h"
#include "client/ui/Views.h"
#include "models/account/PlayerInfo.h"
#include "models/data/Map.h"
#include "models/play/FightMatchRound.h"
#include "models/play/Room.h"
#include "support/client/ViewTest.h"
#include "views/Lobby.h"

namespace client {
namespace {

class LobbyViewsTest : public support::ViewTest {
 protected:
  // The manager outlives the test, so the round is dropped here, whatever the test's outcome.
  ~LobbyViewsTest() override { FightMatchManager::Instance().Round = nullptr; }

  std::string Text(std::string_view path) { return driver.Get<Label>(path).Text(); }
};

TEST_F(LobbyViewsTest, TheMatchingViewSeatsThoseWhoHaveBeenFound) {
  const auto group = New<FightMatchGroup>();
  for (const std::string role : {"Fox", "Panda", "Bunny", "Frog"}) {
    const auto member = New<FightMatchMember>();
    member->Info = New<PlayerInfo>();
    member->Info->NickName = "Quick " + role;
    member->Info->Fashion = "Fashion_" + role;
    group->Members.push_back(member);
  }
  const auto round = New<FightMatchRound>();
  round->MapName = MapSelector::Select(GameMode::Fun, "3V3", PropsModeOption::Have)->Name;
  round->MaxTotalMemberCount = 6;
  round->Teams.push_back(New<FightMatchTeam>());
  round->Teams[0]->Groups.push_back(group);
  FightMatchManager::Instance().Round = round;

  Open(views::UIMatchingView);
  // The one group seats four members, and MaxTotalMemberCount is 6.
  EXPECT_EQ(Text("m_labCount"), "4/6");
  EXPECT_EQ(Text("m_labModeName"), Language::QuickMatch());  // only a quick match is asked for outside a room
  Photograph(views::UIMatchingView);
  RoomManager::Instance().Room = New<Room>(2, 3);
  // The round itself has not changed; the event is raised so that the view chooses its mode label
  // again, now with a room set.
  FightMatchManager::Instance().OnNotifyRoundChanged(FightMatchManager::Instance());
  EXPECT_EQ(Text("m_labModeName"), Language::GameModeFun());
  // The destructor clears only the round, so the room must be put back here.
  RoomManager::Instance().Room.Reset();

  FightMatchManager::Instance().OnNotifyMatchFail(FightMatchManager::Instance());
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIMatchingView));
  EXPECT_THAT(toasts, testing::ElementsAre(Language::MatchFail()));
}

TEST_F(LobbyViewsTest, TheFreeAwardAndUnlockDialogsOpen) {
  for (const client::ViewName& name : {views::UIAdTakeFreePointView, views::UIUnlockAchievementView}) {
    UIBaseView& view = Open(name);
    Photograph(name);
    view.Close();
    Settle();
  }
}

}  // namespace
}  // namespace client
