/*
 * Checks the game hall's mission lists and the membership badge, with the hall's answers written
 * by the tests. The platform asks about players on a timer; HallTells lets that interval pass and
 * delivers the answer as JSON, and the open views then redraw claims and badges from it. Mission
 * records come from the player, while membership comes only from the hall, so a finished club
 * mission can be claimed only once both fit. The last fixture opens the same views with no
 * platform started.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "appcore/fight/MapSelector.h"
#include "appcore/live/LiveController.h"
#include "appcore/managers/play/FightMatchManager.h"
#include "client/platform/portal/TavixGameHallPlatform.h"
#include "client/platform/portal/UITavixGameVip.h"
#include "client/screens/mission/UITavixGameMissionItem.h"
#include "client/ui/Views.h"
#include "engine/services/Desktop.h"
#include "models/account/PlayerInfo.h"
#include "models/data/Map.h"
#include "models/play/FightMatchRound.h"
#include "models/player/Player.h"
#include "serialisation/account/SignInMessages.h"
#include "serialisation/progression/MissionMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Lobby.h"
#include "views/Mission.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum MissionState;

constexpr int32_t Rook = 301;

// Numbers the records 101 to 109 in the order written here. The five club missions among them are
// all Finished, so whether one can be claimed depends on the membership alone.
Shared<Player> WithHallMissions() {
  auto player = New<Player>();
  int64_t syncId = 100;
  for (const auto& [name, state] :
       std::vector<std::pair<std::string, MissionState>>{{"TavixHall_Regist_Welcome", Finished},
                                                         {"TavixHall_Daily_Play", Unlocked},
                                                         {"TavixHall_Daily_Login", Taken},
                                                         {"TavixHall_Grow_Win", Locked},
                                                         {"Skyshard_Guide", Finished},
                                                         {"Skyshard_Daily_3", Finished},
                                                         {"Skyshard_Daily_4", Finished},
                                                         {"Skyshard_SuperDaily", Finished},
                                                         {"Skyshard_YearDaily", Finished}}) {
    const auto record = New<MissionRecord>();
    record->SyncId.Set(++syncId);
    record->DefineName.Set(name);
    record->State.Set(state);
    player->MissionRecords.Add(name, record);
  }
  return player;
}

// The rows' missions, and for each whether it may be claimed now.
std::vector<std::string> Rows(const engine::Driver& driver, std::string_view view) {
  std::vector<std::string> rows;
  for (const auto& row : driver.Get(view).GetComponentsInChildren<UITavixGameMissionItem>())
    if (row->GetNode().ActiveInHierarchy()) rows.push_back(row->Define()->Name + (row->CanTake() ? " +" : ""));
  return rows;
}

// Keeps the marked rows and cuts off the two characters of the mark: "Skyshard_Guide +" has 16
// characters, of which 14 stay.
std::vector<std::string> Claimable(const engine::Driver& driver, std::string_view view) {
  std::vector<std::string> names;
  for (const std::string& row : Rows(driver, view))
    if (row.ends_with(" +")) names.push_back(row.substr(0, row.size() - 2));
  return names;
}

// The hall's missions, for a player signed in through the hall, whose membership the hall tells.
struct TavixGameMissionScreen : support::ScreenTest {
  // The switch and the platform are set before a test opens a view. Members are initialised before
  // the constructor's body runs, so hall can be handed over here although it is declared further
  // down.
  TavixGameMissionScreen() : ScreenTest(WithHallMissions()) {
    live.ClientConfig.ControlSwitches["TavixGame"] = true;
    PlatformManager::Instance().Start(hall);
    Desktop::OnOpenUrl().Add(this, [this](const std::string& url) { opened.push_back(url); });
  }
  // LiveController and PlatformManager are singletons that outlive the fixture, so the switch and
  // the platform are taken back here; otherwise a later test could still find itself on the hall.
  ~TavixGameMissionScreen() override {
    live.ClientConfig = {};
    PlatformManager::Instance().Stop();
  }

  // The hall answers the question about the players that is on its way.
  void HallTells(const Json& member) {
    // The platform sends its question when its timer runs out, so the interval has to pass first.
    // A failed ASSERT leaves only this helper, not the test that called it.
    Pass(TavixGameHallPlatform::TavixUserInfosTimerInterval);
    ASSERT_FALSE(server.Sent<CallFunctionReqMsg>().empty());
    Deliver(CallFunctionRspMsg{EC::Success, 2, Json{{"ret", 0}, {"infos", Json::array({member})}}.dump()});
  }
  // Plain and super membership are separate flags, so a super member need not be a plain one; the
  // defaults give a plain member without the yearly mark.
  static Json Member(int32_t userId, int level, bool vip = true, bool super = false, bool year = false) {
    return {{"userid", userId},
            {"nickname", "Hall name"},
            {"is_skyshard_vip", vip ? 1 : 0},
            {"is_super_skyshard_vip", super ? 1 : 0},
            {"skyshard_vip_level", level},
            {"is_skyshard_year_vip", year ? 1 : 0}};
  }

  LiveController& live = LiveController::Instance();
  Shared<TavixGameHallPlatform> hall = New<TavixGameHallPlatform>(1, Json{{"TypeName", "TavixGameHallPlatform"},
                                                                          {"PayUrl", "https://hall/pay?{0}"},
                                                                          {"SkyshardVipHomeUrl", "https://hall/club"}});
  std::vector<std::string> opened;
};

TEST_F(TavixGameMissionScreen, TheHallsMissionsListTheirKindsInOrderAndAClaimPays) {
  Open(views::UILobbyView);
  EXPECT_FALSE(Showing("UILobbyView/vexmoor"));
  Open("UILobbyView/tavixGame", views::UITavixGameMissionView);
  EXPECT_TRUE(Shows("Game Hall Missions", "UITavixGameMissionView/heading"));
  // State does not sort these rows: the taken login stands before the play mission that is still
  // to do. TavixHall_Grow_Win, which is Locked, has a record but no row.
  EXPECT_THAT(Rows(driver, views::UITavixGameMissionView),
              ElementsAre("TavixHall_Regist_Welcome +", "TavixHall_Daily_Login", "TavixHall_Daily_Play"));
  Photograph(views::UITavixGameMissionView);

  driver.Click(driver.Get(views::UITavixGameMissionView)
                   .GetComponentsInChildren<UITavixGameMissionItem>()
                   .front()
                   ->GetNode()
                   .Find("take"));
  EXPECT_EQ(server.LastSent<TakeMissionAwardReqMsg>().DefineName, "TavixHall_Regist_Welcome");
  // Set before the reply, which carries no state. The row then loses its mark and keeps its place
  // at the head.
  player->MissionRecords.Find("TavixHall_Regist_Welcome")->State.Set(Taken);
  Deliver(TakeMissionAwardRspMsg{EC::Success, "TavixHall_Regist_Welcome", -1});
  EXPECT_THAT(Rows(driver, views::UITavixGameMissionView),
              ElementsAre("TavixHall_Regist_Welcome", "TavixHall_Daily_Login", "TavixHall_Daily_Play"));
}

// Which club missions a member may claim, by what the hall tells of them.
TEST_F(TavixGameMissionScreen, OnlyAFittingMemberClaimsAClubMission) {
  struct Case {
    const char* who;
    Json member;
    std::vector<std::string> claimable;
  };
  // The daily gift goes by the exact level: level 4 claims Skyshard_Daily_4 and not
  // Skyshard_Daily_3. The super flag without the plain one opens nothing, not even the guide.
  const std::vector<Case> cases = {
      {"a level 3 member", Member(Me, 3), {"Skyshard_Guide", "Skyshard_Daily_3"}},
      {"a level 4 yearly super member",
       Member(Me, 4, true, true, true),
       {"Skyshard_Guide", "Skyshard_Daily_4", "Skyshard_SuperDaily", "Skyshard_YearDaily"}},
      {"a super member who is no plain member", Member(Me, 3, false, true), {}},
  };
  Open(views::UITavixGameMissionVIPView);
  const std::vector<std::string> rows = Rows(driver, views::UITavixGameMissionVIPView);
  // Eleven rows for the five club records given above, so a mission is listed even without one of
  // them. The ASSERT also keeps front() and back() off an empty list.
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows.front(), "Skyshard_Guide");
  EXPECT_EQ(rows.back(), "Skyshard_YearDaily");
  EXPECT_THAT(Claimable(driver, views::UITavixGameMissionVIPView), IsEmpty()) << "before the hall has told";
  EXPECT_TRUE(Shows("Not finished", views::UITavixGameMissionVIPView));
  for (const Case& test : cases) {
    HallTells(test.member);
    EXPECT_EQ(Claimable(driver, views::UITavixGameMissionVIPView), test.claimable) << test.who;
  }
  HallTells(Member(Me, 3));
  Photograph(views::UITavixGameMissionVIPView);

  // What the hall tells of another player does not redraw the lists; of this player it does.
  player->MissionRecords.Find("Skyshard_Guide")->State.Set(Taken);
  hall->GetTavixUserInfo(Rook);
  HallTells(Member(Rook, 4));
  // The guide is already Taken in its record, so its still being listed after Rook's answer shows
  // that the rows were not redrawn.
  EXPECT_THAT(Claimable(driver, views::UITavixGameMissionVIPView), ElementsAre("Skyshard_Guide", "Skyshard_Daily_3"));
  // Marking the info invalid makes the next GetTavixUserInfo ask the hall again; the result of
  // that call is not needed.
  hall->GetTavixUserInfo(Me)->IsValid = false;
  hall->GetTavixUserInfo(Me);
  HallTells(Member(Me, 3));
  EXPECT_THAT(Claimable(driver, views::UITavixGameMissionVIPView), ElementsAre("Skyshard_Daily_3"));

  Click("UITavixGameMissionVIPView/join");
  Click("UITavixGameMissionVIPView/home");
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_THAT(opened[0], testing::StartsWith("tavixgameprotocol:///openembedwebdialog Caption=Join-Skyshard "));
  EXPECT_EQ(opened[1], "https://hall/club");
}

TEST_F(TavixGameMissionScreen, TheBadgeShowsTheLevelThatItsPicturesNameAndTheYearMark) {
  Open(views::UILobbyView);
  const std::string badge = "UILobbyView/myHead/_tavixGameVip";
  EXPECT_TRUE(Showing(badge));
  EXPECT_FALSE(Showing(badge + "/_vipLevel")) << "before the hall has told";
  const auto level = [&] { return driver.Get<Image>(badge + "/_vipLevel").Sprite().Name; };

  EXPECT_FALSE(Showing("UILobbyView/tavixGameVip/dot"));
  HallTells(Member(Me, 3, true, false, true));
  EXPECT_EQ(level(), "Art/TavixGame/Vip3.svg");
  // Three of the five finished club missions count: Skyshard_Guide, Skyshard_Daily_3 and
  // Skyshard_YearDaily. Skyshard_Daily_4 needs another level and Skyshard_SuperDaily the super
  // flag.
  EXPECT_EQ(driver.Get<Label>("UILobbyView/tavixGameVip/count").Text(), "3")
      << "the guide, the daily gifts of the level and of the year";
  EXPECT_TRUE(Showing(badge + "/_yearVip"));
  Photograph("UILobbyView-tavixGameVip");

  hall->GetTavixUserInfo(Me)->IsValid = false;
  hall->GetTavixUserInfo(Me);
  HallTells(Member(Me, 5, false, true));
  EXPECT_EQ(level(), "Art/TavixGame/SuperVip5.svg") << "a super member who is no plain member";
  EXPECT_FALSE(Showing(badge + "/_yearVip"));

  // A level that has no picture hides only the level; the year mark comes from its own flag and
  // stays.
  for (const int unnamed : {0, 9, -1}) {
    hall->GetTavixUserInfo(Me)->IsValid = false;
    hall->GetTavixUserInfo(Me);
    HallTells(Member(Me, unnamed, true, false, true));
    EXPECT_FALSE(Showing(badge + "/_vipLevel")) << unnamed;
    EXPECT_TRUE(Showing(badge + "/_yearVip")) << unnamed;
  }
}

TEST_F(TavixGameMissionScreen, TheMatchingSeatsShowTheBadgeOfThoseWhomTheHallTellsOf) {
  const auto group = New<FightMatchGroup>();
  for (const int32_t userId : {Me, Rook}) {
    const auto member = New<FightMatchMember>();
    member->Info = New<PlayerInfo>();
    member->Info->UserId = userId;
    member->Info->NickName = userId == Me ? "Me" : "Rook";
    member->Info->Fashion = "Fashion_Fox";
    group->Members.push_back(member);
  }
  const auto round = New<FightMatchRound>();
  round->MapName = MapSelector::Select(GameMode::Fun, "3V3", PropsModeOption::Have)->Name;
  round->MaxTotalMemberCount = 6;
  round->Teams.push_back(New<FightMatchTeam>());
  round->Teams[0]->Groups.push_back(group);
  // The manager is a singleton, so the round is set before the view opens and cleared at the end;
  // otherwise it would stay there after this test.
  FightMatchManager::Instance().Round = round;
  Open(views::UIMatchingView);
  // Only Rook is told of, with both flags at level 2, and the super picture is the one that shows.
  HallTells(Member(Rook, 2, true, true));
  std::vector<std::string> shown;
  for (const auto& badge : driver.Get(views::UIMatchingView).GetComponentsInChildren<UITavixGameVip>()) {
    const auto level = badge->GetNode().Find("_vipLevel");
    if (level->ActiveInHierarchy()) shown.push_back(level->GetComponent<Image>()->Sprite().Name);
  }
  EXPECT_THAT(shown, ElementsAre("Art/TavixGame/SuperVip2.svg"))
      << "Rook's, and none for a player the hall has not told of";
  FightMatchManager::Instance().Round = nullptr;
}

// Off the hall there is no membership to tell: the badge hides, and a club mission cannot be claimed.
struct OffTheHall : support::ScreenTest {
  // Has the same records as the hall's fixture but starts no platform and sets no switch.
  OffTheHall() : ScreenTest(WithHallMissions()) {}
};

TEST_F(OffTheHall, NoBadgeShowsAndNoClubMissionIsClaimed) {
  Open(views::UILobbyView);
  EXPECT_FALSE(Showing("UILobbyView/myHead/_tavixGameVip"));
  EXPECT_FALSE(Showing("UILobbyView/tavixGame"));
  Open(views::UITavixGameMissionVIPView);
  // The list itself does not depend on the hall: all eleven rows are there, and only the claiming
  // goes.
  EXPECT_EQ(Rows(driver, views::UITavixGameMissionVIPView).size(), 11u);
  EXPECT_THAT(Claimable(driver, views::UITavixGameMissionVIPView), IsEmpty());
  // ActiveSelf looks at the button's own flag, so the button must be switched off itself and not
  // merely sit under a hidden parent.
  for (const auto& row : driver.Get(views::UITavixGameMissionVIPView).GetComponentsInChildren<UITavixGameMissionItem>())
    EXPECT_FALSE(row->GetNode().Find("take")->ActiveSelf());
  Click("UITavixGameMissionVIPView/join");
  EXPECT_TRUE(server.Sent<CallFunctionReqMsg>().empty());
}

}  // namespace
}  // namespace client
