#include <gmock/gmock.h>

#include "appcore/managers/play/LineGridRaceManager.h"
#include "appcore/managers/play/RankManagers.h"
#include "appcore/managers/play/RoomManager.h"
#include "client/ui/Views.h"
#include "common/util/UserIdHelper.h"
#include "journeys/support/Journey.h"
#include "models/account/PlayerStanding.h"
#include "views/Lobby.h"
#include "views/Rank.h"
#include "views/Room.h"

namespace client {
namespace {

struct RankJourney : support::Journey {
  // Waits for the page's own row to show the player, and for its list to begin with a robot.
  template <class Manager, class Type>
  void AwaitBoard(std::string_view ownRow, Type type) {
    AwaitText(Me().NickName(), ownRow);
    Await(
        [type] {
          const auto& rows = Manager::Instance().TypedRanks.at(type);
          return !rows.empty() && UserIdHelper::IsRobot(rows.front()->UserId);
        },
        "a board of robots");
  }
};

// Every board shows robots, and the own row where the board has one; the board picker's details land on its board.
TEST_F(RankJourney, AllSixBoardsShowRobotsAndTheOwnRow) {
  Play();
  Open("UILobbyView/leaderboard", views::UIRankView);
  AwaitBoard<ScoreRankManager>("UIRankView/m_ScorePage/m_MyRankScoreItem", ScoreRankType::ThisWeek);
  Photograph("UIRankView-served");

  Click("UIRankView/toglDivision");
  AwaitBoard<DivisionRankManager>("UIRankView/m_DivPage/m_MyRankDivisionItem", DivisionRankType::ThisSeason);
  // A new device has shown no place: the arrow tells the whole of the served one, or hides where there is none.
  const int32_t place = DivisionRankManager::Instance().TypedMyRanks.at(DivisionRankType::ThisSeason)->Place;
  const auto arrow = driver->Find("UIRankView/m_DivPage/m_PlaceArrow");
  EXPECT_EQ(arrow && arrow->ActiveInHierarchy(), place >= 1) << "place " << place;
  if (place >= 1) AwaitText(std::to_string(place), "UIRankView/m_DivPage/m_PlaceArrow");
  Click("UIRankView/toglPVEPass");
  AwaitBoard<PassRankManager>("UIRankView/m_PassPage/MMyRankPvePassItem", PassRankType::ThisWeek);
  Click("UIRankView/toglPVEStar");
  AwaitBoard<StarRankManager>("UIRankView/m_StarPage/MMyRankPvePassItem", StarRankType::ThisWeek);
  Click("UIRankView/ToWhole");
  Await([] { return !LineGridRaceManager::Instance().TypedRanks.at(LineGridRaceRankType::ThisWeek).empty(); },
        "the records");
  AwaitNode("UIRankView/m_SpeedPage/m_rankList/m_LabMap");
  Click("UIRankView/ToSingle");
  AwaitText(Me().NickName(), "UIRankView/m_SinglePage/m_item");
  AwaitText(Language::GetText("NoRecord"), "UIRankView/m_SinglePage/m_item");
  Shut(views::UIRankView);

  Open("UILobbyView/moreModes", views::UIChooseFightModeView);
  Open("UIChooseFightModeView/room", views::UIChooseFunModeView);
  Open("UIChooseFunModeView/speed", views::UIRoomView);
  Open("UIRoomView/m_btnMap", views::UISelectMapGridView);
  driver->Get<Dropdown>("UISelectMapGridView/m_ddMaps").SetValue(2);
  Await([] { return !RoomManager::Instance().Room->LineGridFile.empty(); }, "the chosen board");
  const std::string board = RoomManager::Instance().Room->LineGridFile;
  Open("UISelectMapGridView/details", views::UIRankView);
  Await(
      [&board] {
        const auto& all = LineGridRaceManager::Instance().TypedSingleRanks;
        const auto found = all.find(SingleLineGridRaceRankType::All);
        return found != all.end() && found->second.Find(board);
      },
      "that board's times");
  EXPECT_TRUE(driver->Get<Toggle>("UIRankView/ToSingle").IsOn());
  AwaitText(Me().NickName(), "UIRankView/m_SinglePage/m_item");
  Photograph("UIRankView-single-served");
}

}  // namespace
}  // namespace client
