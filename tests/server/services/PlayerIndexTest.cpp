// Searches and leaderboards, run in this process, where what they read of the store can be counted.

#include <gmock/gmock.h>

#include <algorithm>

#include "common/async/MessageLooper.h"
#include "common/core/Strings.h"
#include "common/util/UserIdHelper.h"
#include "models/player/Player.h"
#include "network/service/NetMessageManager.h"
#include "network/service/NetMessageSerializer.h"
#include "network/service/NetPackage.h"
#include "serialisation/progression/RankMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "server/core/Feature.h"
#include "server/core/Store.h"
#include "server/services/Players.h"
#include "support/common/Folders.h"
#include "support/common/SteppedTime.h"
#include "support/models/ShippedTables.h"
#include "support/network/RecordingConnection.h"
#include "support/server/RunningFeatures.h"

namespace server {
namespace {

class PlayerIndexTest : public testing::Test {
 protected:
  static constexpr int32_t People = 60, FirstId = 40001;

  // The features register their handlers once in a process, so the suites that run them here share one server.
  static void SetUpTestSuite() {
    tables.emplace();
    Store::Instance().Open(folder->Path() / "server.db");
    MessageLooper::Instance().RunOnce();  // what earlier suites left, such as the outbox's flush, which sends wait for
    time.emplace();
    NetPackage::SetKey(Bytes(NetPackage::KeySize, 7));
    NetMessageManager::Instance().Start();
    features.emplace();
    // Among the best robots, the later the higher.
    for (int32_t i = 0; i < People; ++i)
      Players::Instance().Create(FirstId + i, Format("Seeker{0}", i))->Score.Set(99'000 + i);
    Players::Instance().Create(Asker, "Asker");
    Store::Instance().Commit();
    session.emplace(connection);
    Sessions::Instance().SignIn(*session, Asker);
    Sessions::Instance().Enter(*session, Players::Instance().Find(Asker));
    time->Pass(0);
  }
  static void TearDownTestSuite() {
    Sessions::Instance().SignOut(*session);
    session.reset();
    features.reset();
    time.reset();
    NetMessageManager::Instance().Stop();
    Store::Instance().Close();
    tables.reset();
  }

  template <class Response, class Request>
  static Response Ask(const Request& request) {
    const PooledBytes body = NetMessageSerializer::Serialize(request);
    NetPackage::ToBytes(TableOf<Request>(), body.Span(), 0, false, [&](ByteSpan frame) {
      Requests::Instance().Dispatch(*session, NetPackage::FromBytes(frame, false).value());
      return true;
    });
    time->Pass(0);
    return connection->Received<Response>().back();
  }
  static std::vector<int32_t> Found(const std::string& condition) {
    std::vector<int32_t> userIds;
    for (const auto& info : Ask<SearchFriendsRspMsg>(SearchFriendsReqMsg{condition}).Results)
      userIds.push_back(info->UserId);
    return userIds;
  }
  static std::vector<std::string> NamesFound(const std::string& condition) {
    std::vector<std::string> names;
    for (const auto& info : Ask<SearchFriendsRspMsg>(SearchFriendsReqMsg{condition}).Results)
      names.push_back(info->NickName);
    return names;
  }
  // The people on it.
  static std::vector<int32_t> ScoreBoard() {
    std::vector<int32_t> userIds;
    for (const auto& row : Ask<GetScoreRanksRspMsg>(GetScoreRanksReqMsg{ScoreRankType::ThisWeek, 0}).Ranks)
      if (!UserIdHelper::IsRobot(row->UserId)) userIds.push_back(row->UserId);
    return userIds;
  }

  static constexpr int32_t Asker = FirstId + People;
  static inline std::optional<support::ShippedTables> tables;
  static inline std::optional<support::TemporaryFolder> folder{std::in_place};
  static inline std::optional<support::SteppedTime> time;
  static inline std::optional<support::RunningFeatures> features;
  static inline Shared<support::RecordingConnection> connection = New<support::RecordingConnection>();
  static inline std::optional<Session> session;
};

TEST_F(PlayerIndexTest, SearchesAndBoardsFollowChangesWithoutReadingTheStoredPlayers) {
  NamesFound("Seeker");  // whatever the first asking has to build
  const int64_t reads = Players::Reads();

  EXPECT_THAT(NamesFound("SEEKER1"),
              testing::ElementsAre("Seeker1", "Seeker10", "Seeker11", "Seeker12", "Seeker13", "Seeker14"));
  EXPECT_THAT(NamesFound(ToText(FirstId + 5)), testing::ElementsAre("Seeker5"));
  EXPECT_THAT(NamesFound("asker"), testing::IsEmpty()) << "not oneself";
  const std::vector<int32_t> board = ScoreBoard();
  EXPECT_GE(board.size(), 26u) << "among fifty rows, and twenty-four robots at most";
  for (size_t i = 0; i < board.size(); ++i) EXPECT_EQ(board[i], FirstId + People - 1 - static_cast<int32_t>(i));

  const Shared<Player> seeker1 = Players::Instance().Find(FirstId + 1);
  seeker1->NickName.Set("Finder");
  seeker1->Score.Set(99'998);
  EXPECT_THAT(NamesFound("finder"), testing::ElementsAre("Finder"));
  EXPECT_THAT(NamesFound("seeker1"), testing::Not(testing::Contains("Seeker1")));
  EXPECT_EQ(ScoreBoard().front(), FirstId + 1);
  seeker1->Score.Set(0);
  EXPECT_THAT(ScoreBoard(), testing::Not(testing::Contains(FirstId + 1)));

  EXPECT_EQ(Players::Reads(), reads);
}

// A robot that a player met in a race or a list is found by its whole name, in any case, with any other robot that goes
// by it, or by its user id; after the people, as a part of its name finds only people, whom the robots would crowd out.
TEST_F(PlayerIndexTest, ARobotIsFoundByItsWholeNameOrItsUserIdAfterThePeople) {
  constexpr int32_t Robot = 4711;
  const std::string name = Players::Instance().Find(Robot)->NickName();
  ASSERT_GT(name.size(), 3u);
  const std::vector<int32_t> robots = Found(name);
  EXPECT_THAT(robots, testing::Contains(Robot));
  for (const int32_t userId : robots) {
    EXPECT_TRUE(UserIdHelper::IsRobot(userId));
    EXPECT_EQ(Players::Instance().Find(userId)->NickName(), name);
  }
  EXPECT_EQ(Found(ToUpper(name)), robots);
  EXPECT_THAT(Found(ToText(Robot)), testing::ElementsAre(Robot));
  EXPECT_THAT(Found(name.substr(0, name.size() - 1)), testing::Not(testing::Contains(Robot)));
  for (const char* notAnId : {"04711", "+4711", "0", "10000"})
    EXPECT_THAT(Found(notAnId), testing::Not(testing::Contains(testing::Le(UserIdHelper::MaxRobotId)))) << notAnId;

  // A person who goes by more of it comes first, then the robots as before, as many as the list holds.
  Players::Instance().Find(FirstId + 2)->NickName.Set(name + "s");
  const std::vector<int32_t> personFirst = Found(name);
  ASSERT_FALSE(personFirst.empty());
  EXPECT_EQ(personFirst.front(), FirstId + 2);
  EXPECT_TRUE(std::equal(personFirst.begin() + 1, personFirst.end(), robots.begin()));
  // Back as he was, and stored so before the next suite opens a store of its own.
  Players::Instance().Find(FirstId + 2)->NickName.Set("Seeker2");
  EXPECT_THAT(Found("Seeker2"), testing::Contains(FirstId + 2));
}

}  // namespace
}  // namespace server
