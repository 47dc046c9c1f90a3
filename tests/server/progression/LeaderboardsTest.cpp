#include <gmock/gmock.h>

#include "common/config/DefineManager.h"
#include "common/util/UserIdHelper.h"
#include "models/cosmetics/Disguise.h"
#include "models/cosmetics/HeadIconDefine.h"
#include "models/general/EC.h"
#include "serialisation/progression/RaceMessages.h"
#include "serialisation/progression/RankMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

struct LeaderboardsTest : testing::Test {
  support::ShippedTables tables;
  support::ServerProcess server;
  support::ProtocolClient ann{server};

  void SetUp() override { ann.EnterAs("Ann"); }

  template <class Response, class Request>
  Response Ask(const Request& request) {
    return ann.Ask<Response>(request);
  }
};

template <class Rows>
bool PlacedInOrder(const Rows& rows) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i]->Place != static_cast<int32_t>(i) + 1) return false;
  return true;
}

// Robots fill the board, best first; a newcomer with no score is off it, and a second asking with the tag sends no rows
// but the own row again.
TEST_F(LeaderboardsTest, ScoreBoardHoldsRobotsAndComesAgainOnlyWhenChanged) {
  const auto first = Ask<GetScoreRanksRspMsg>(GetScoreRanksReqMsg{ScoreRankType::ThisWeek, 0});
  ASSERT_EQ(first.ErrorCode, EC::Success);
  ASSERT_FALSE(first.Ranks.empty());
  EXPECT_LE(first.Ranks.size(), 50u);
  EXPECT_TRUE(PlacedInOrder(first.Ranks));
  EXPECT_TRUE(std::ranges::is_sorted(first.Ranks, std::greater{}, [](const auto& row) { return row->Score; }));
  EXPECT_TRUE(UserIdHelper::IsRobot(first.Ranks[0]->UserId));
  EXPECT_FALSE(first.Ranks[0]->NickName.empty());
  EXPECT_NE(first.ChangeTag, 0);
  ASSERT_TRUE(first.MyRank);
  EXPECT_EQ(first.MyRank->UserId, ann.UserId());
  EXPECT_EQ(first.MyRank->Place, 0);
  EXPECT_EQ(first.MyRank->NickName, "Ann");

  const auto again = Ask<GetScoreRanksRspMsg>(GetScoreRanksReqMsg{ScoreRankType::ThisWeek, first.ChangeTag});
  EXPECT_EQ(again.ChangeTag, first.ChangeTag);
  EXPECT_TRUE(again.Ranks.IsAbsent());
  ASSERT_TRUE(again.MyRank);
  EXPECT_EQ(again.MyRank->UserId, ann.UserId());
}

// A robot's head is its role's, as a person's first role gives: a row and the role beside it show the same animal.
TEST_F(LeaderboardsTest, ARobotsHeadIsThatOfItsRole) {
  const auto board = Ask<GetScoreRanksRspMsg>(GetScoreRanksReqMsg{ScoreRankType::ThisWeek, 0});
  ASSERT_FALSE(board.Ranks.empty());
  const auto& defines = DefineManager::Instance();
  for (const auto& row : board.Ranks) {
    const auto fashion = defines.GetDefine<DisguiseDefine>(row->Fashion);
    ASSERT_TRUE(fashion && !fashion->Role.empty()) << row->Fashion;
    const auto head = defines.GetDefine<HeadIconDefine>(row->HeadIcon);
    ASSERT_TRUE(head) << row->HeadIcon;
    EXPECT_EQ(head->Icon, defines.GetDefine<DisguiseDefine>(fashion->Role)->Icon) << row->NickName;
  }
}

// Every board answers every one of its types with a tag and an own row; last week's board is empty on a new server.
TEST_F(LeaderboardsTest, EveryBoardAnswersEachTypeWithAnOwnRow) {
  for (const auto type : {DivisionRankType::ThisSeason, DivisionRankType::LastSeason, DivisionRankType::Top}) {
    const auto answer = Ask<GetDivisionRanksRspMsg>(GetDivisionRanksReqMsg{type, 0});
    EXPECT_EQ(answer.ErrorCode, EC::Success);
    EXPECT_NE(answer.ChangeTag, 0);
    EXPECT_TRUE(answer.MyRank && answer.MyRank->UserId == ann.UserId());
    EXPECT_EQ(answer.Ranks.empty(), type == DivisionRankType::LastSeason);
    EXPECT_TRUE(PlacedInOrder(answer.Ranks));
  }
  const auto pass = Ask<GetPassRanksRspMsg>(GetPassRanksReqMsg{PassRankType::ThisWeek, 0});
  ASSERT_FALSE(pass.Ranks.empty());
  EXPECT_GE(pass.Ranks[0]->ChapterIndex, 0);
  EXPECT_TRUE(pass.MyRank);
  const auto stars = Ask<GetStarRanksRspMsg>(GetStarRanksReqMsg{StarRankType::ThisWeek, 0});
  ASSERT_FALSE(stars.Ranks.empty());
  EXPECT_GT(stars.Ranks[0]->Star, 0);
  EXPECT_TRUE(stars.MyRank);
  const auto lastWeek = Ask<GetStarRanksRspMsg>(GetStarRanksReqMsg{StarRankType::LastWeek, 0});
  EXPECT_FALSE(lastWeek.Ranks.IsAbsent());
  EXPECT_TRUE(lastWeek.Ranks.empty());
}

// Each board that can be played alone has a record, a robot's while nobody has set one.
TEST_F(LeaderboardsTest, RaceBoardHasARecordForEverySoloBoard) {
  const auto answer = Ask<GetLineGridRaceRanksRspMsg>(GetLineGridRaceRanksReqMsg{LineGridRaceRankType::Top, 0});
  ASSERT_EQ(answer.ErrorCode, EC::Success);
  EXPECT_NE(answer.ChangeTag, 0);
  ASSERT_FALSE(answer.Ranks.empty());
  for (const auto& race : answer.Ranks) {
    EXPECT_TRUE(race->Define()) << race->DefineName;
    EXPECT_GT(race->Duration, 0);
  }
}

// Among all, robots have times and the player has none; among friends, a player without any stands alone, off the
// board.
TEST_F(LeaderboardsTest, SingleBoardAmongAllAndAmongFriends) {
  const auto all = Ask<GetSingleLineGridRaceRanksRspMsg>(
      GetSingleLineGridRaceRanksReqMsg{SingleLineGridRaceRankType::All, "Board_Heart"});
  ASSERT_EQ(all.ErrorCode, EC::Success);
  EXPECT_EQ(all.DefineName, "Board_Heart");
  ASSERT_FALSE(all.Ranks.empty());
  EXPECT_TRUE(std::ranges::is_sorted(all.Ranks, {}, [](const auto& row) { return row->Duration; }));
  ASSERT_TRUE(all.MyRank);
  EXPECT_EQ(all.MyRank->Duration, -1);
  EXPECT_EQ(all.MyRank->Place, 0);

  const auto friends = Ask<GetSingleLineGridRaceRanksRspMsg>(
      GetSingleLineGridRaceRanksReqMsg{SingleLineGridRaceRankType::Friend, "Board_Heart"});
  EXPECT_TRUE(friends.Ranks.empty());
  ASSERT_TRUE(friends.MyRank);
  EXPECT_EQ(friends.MyRank->UserId, ann.UserId());
}

// Among friends are only friends: a robot that has not yet answered the player's request is off the board, and on it
// with its time once it has accepted, which it does at the player's next entry after its answers were sped up.
TEST(FriendsRaceBoard, HoldsARobotOnlyOnceItHasAcceptedTheRequest) {
  constexpr int32_t Robot = 7;
  const support::ShippedTables tables;
  support::ServerProcess server(
      std::map<std::string, std::string>{{"Server/SocialTuning.json", R"({"RobotAnswerDelay": 3600000})"}});
  const auto friendsBoard = [](support::ProtocolClient& ann) {
    std::vector<int32_t> userIds;
    for (const auto& row : ann.Ask<GetSingleLineGridRaceRanksRspMsg>(
                                  GetSingleLineGridRaceRanksReqMsg{SingleLineGridRaceRankType::Friend, "Board_Heart"})
                               .Ranks)
      userIds.push_back(row->UserId);
    return userIds;
  };
  {
    support::ProtocolClient ann{server};
    ann.EnterAs("Ann");
    ASSERT_EQ(ann.Ask<AddFriendRspMsg>(AddFriendReqMsg{Robot}).ErrorCode, EC::Success);
    EXPECT_THAT(friendsBoard(ann), testing::IsEmpty());
  }
  server.Override("Server/SocialTuning.json", R"({"RobotAnswerDelay": 1})");
  server.Stop();
  server.Start();
  support::ProtocolClient ann{server};
  ann.EnterAs("Ann");
  ann.Await<NotifyAddFriendAcceptedByMsg>();
  EXPECT_THAT(friendsBoard(ann), testing::ElementsAre(Robot));
}

// A type or a board that does not exist is refused.
TEST_F(LeaderboardsTest, UnknownTypesAndBoardsAreRefused) {
  EXPECT_EQ(Ask<GetScoreRanksRspMsg>(GetScoreRanksReqMsg{static_cast<ScoreRankType>(7), 0}).ErrorCode, EC::InvalidArg);
  EXPECT_EQ(Ask<GetDivisionRanksRspMsg>(GetDivisionRanksReqMsg{static_cast<DivisionRankType>(-1), 0}).ErrorCode,
            EC::InvalidArg);
  EXPECT_EQ(
      Ask<GetLineGridRaceRanksRspMsg>(GetLineGridRaceRanksReqMsg{static_cast<LineGridRaceRankType>(2), 0}).ErrorCode,
      EC::InvalidArg);
  EXPECT_EQ(Ask<GetSingleLineGridRaceRanksRspMsg>(
                GetSingleLineGridRaceRanksReqMsg{SingleLineGridRaceRankType::All, "Board_Nowhere"})
                .ErrorCode,
            EC::InvalidArg);
}

}  // namespace
}  // namespace server
