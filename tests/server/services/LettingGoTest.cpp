// People who are not in the game are let go from memory a while after they were last asked for, run in this process on
// a stepped clock, and what others read of them, or give them meanwhile, is found in the store.

#include <gmock/gmock.h>

#include "common/async/MessageLooper.h"
#include "models/player/Player.h"
#include "network/service/NetMessageManager.h"
#include "network/service/NetMessageSerializer.h"
#include "network/service/NetPackage.h"
#include "serialisation/social/MessageBoardMessages.h"
#include "server/core/Feature.h"
#include "server/core/Store.h"
#include "server/services/Bag.h"
#include "server/services/Contacts.h"
#include "server/services/PlayerIndex.h"
#include "server/services/Players.h"
#include "server/social/PushBudgets.h"
#include "support/common/Folders.h"
#include "support/common/SteppedTime.h"
#include "support/models/ShippedTables.h"
#include "support/network/RecordingConnection.h"
#include "support/server/RunningFeatures.h"

namespace server {
namespace {

class LettingGoTest : public testing::Test {
 protected:
  static constexpr int32_t Ann = 50001, Ben = 50002, Cid = 50003;

  static void SetUpTestSuite() {
    tables.emplace();
    Store::Instance().Open(folder->Path() / "server.db");
    MessageLooper::Instance().RunOnce();
    time.emplace();
    NetPackage::SetKey(Bytes(NetPackage::KeySize, 7));
    NetMessageManager::Instance().Start();
    features.emplace();
    Players::Instance().Create(Ann, "Ann");
    Players::Instance().Create(Ben, "Ben")->Score.Set(1234);
    Players::Instance().Create(Cid, "Cid");
    Contacts::Instance().SetState(Ann, Ben, FriendState::Normal);
  }
  static void TearDownTestSuite() {
    features.reset();
    time.reset();
    NetMessageManager::Instance().Stop();
    Store::Instance().Close();
    tables.reset();
  }

  // Ann is in the game, her friend Ben has gone.
  void SetUp() override {
    session.emplace(connection);
    Sessions::Instance().SignIn(*session, Ann);
    Sessions::Instance().Enter(*session, Players::Instance().Find(Ann));
    time->Pass(0);
  }
  // What signing out changed is saved and flushed here: the suite's end clears the queue that the flush waits in.
  void TearDown() override {
    Sessions::Instance().SignOut(*session);
    session.reset();
    time->Pass(0);
  }

  // The answer that the asker's connection got.
  template <class Response, class Request>
  static Response Ask(Session& asker, const support::RecordingConnection& heard, const Request& request) {
    const PooledBytes body = NetMessageSerializer::Serialize(request);
    NetPackage::ToBytes(TableOf<Request>(), body.Span(), 0, false, [&](ByteSpan frame) {
      Requests::Instance().Dispatch(asker, NetPackage::FromBytes(frame, false).value());
      return true;
    });
    time->Pass(0);
    const auto answers = heard.Received<Response>();
    return answers.empty() ? Response{.ErrorCode = -1} : answers.back();
  }

  // Long enough for anyone not in the game, and not held, to be let go.
  static void Wait() {
    for (int64_t waited = 0; waited <= Players::KeptAwayFor; waited += Players::LettingGoInterval)
      time->Pass(Players::LettingGoInterval);
  }

  static inline std::optional<support::ShippedTables> tables;
  static inline std::optional<support::TemporaryFolder> folder{std::in_place};
  static inline std::optional<support::SteppedTime> time;
  static inline std::optional<support::RunningFeatures> features;
  static inline Shared<support::RecordingConnection> connection = New<support::RecordingConnection>();
  std::optional<Session> session;
};

TEST_F(LettingGoTest, OneWhoHasGoneIsLetGoAfterAWhileAndComesBackWhole) {
  // What he holds, and what others leave him: props, a note on his board, a request that waits for his answer.
  Bag::GiveProps(*Players::Instance().Find(Ben), "HammerProps", 3);
  const int32_t hammers = Players::Instance().Find(Ben)->GetPropsRecord("HammerProps")->Count();
  EXPECT_EQ(Ask<MessageBoardSendRspMsg>(*session, *connection, MessageBoardSendReqMsg{Ben, "Welcome back"}).ErrorCode,
            EC::Success);
  Contacts::Instance().SetState(Cid, Ben, FriendState::RequestAdd);
  time->Pass(0);

  const Ref<Player> ben = Players::Instance().Find(Ben).Get();
  const Ref<Player> ann = Players::Instance().Find(Ann).Get();
  time->Pass(Players::KeptAwayFor - Players::LettingGoInterval);
  EXPECT_TRUE(ben) << "asked for a moment ago";
  Wait();
  EXPECT_FALSE(ben) << "gone, and unasked for a while";
  EXPECT_TRUE(ann) << "in the game";
  EXPECT_EQ(Players::Instance().PeopleHeld(), 1u);

  // What his friend sees of him, and gives him while he is away, comes from the store and goes back to it.
  const int64_t reads = Players::Reads();
  EXPECT_EQ(Players::Instance().InfoOf(*Players::Instance().Find(Ben))->NickName, "Ben");
  EXPECT_EQ(Players::Reads(), reads + 1);
  Players::Instance().Quietly(*Players::Instance().Find(Ben), [] { Players::Instance().Find(Ben)->Power.Add(5); });
  const int32_t power = Players::Instance().Find(Ben)->Power();
  time->Pass(0);
  Wait();
  EXPECT_EQ(Players::Instance().PeopleHeld(), 1u) << "let go again, once what was given was saved";
  EXPECT_TRUE(PlayerIndex::Instance().IsNamed("BEN")) << "the index keeps everyone";

  const auto bensConnection = New<support::RecordingConnection>();
  Session again(bensConnection);
  Sessions::Instance().SignIn(again, Ben);
  Sessions::Instance().Enter(again, Players::Instance().Find(Ben));
  const Player& back = *again.Player;
  EXPECT_EQ(back.NickName(), "Ben");
  EXPECT_EQ(back.Score(), 1234);
  EXPECT_EQ(back.Power(), power);
  ASSERT_TRUE(back.GetPropsRecord("HammerProps"));
  EXPECT_EQ(back.GetPropsRecord("HammerProps")->Count(), hammers);
  EXPECT_EQ(Contacts::Instance().StateOf(Ben, Ann), FriendState::Normal);
  EXPECT_EQ(Contacts::Instance().StateOf(Ben, Cid), FriendState::ExpectAdd);
  const auto board =
      Ask<MessageBoardGetLatestReceivedItemsRspMsg>(again, *bensConnection, MessageBoardGetLatestReceivedItemsReqMsg{});
  EXPECT_TRUE(std::ranges::any_of(
      board.Items, [](const auto& note) { return note->UserId == Ann && note->Content == "Welcome back"; }))
      << board.Items.size() << " notes";
  Wait();
  EXPECT_EQ(again.Player.Get(), &back) << "in the game, however long";
  Sessions::Instance().SignOut(again);
}

// Asking whether a stranger's push reaches someone once kept that person's book of contacts until his record was next
// let go, which for one whose record was never read was never.
TEST_F(LettingGoTest, ABookOfOneWhoseRecordIsNotHeldGoesWithTheWorkThatReadIt) {
  Wait();
  ASSERT_EQ(Players::Instance().PeopleHeld(), 1u) << "Ann alone";
  const size_t held = Contacts::Instance().Held();
  constexpr int32_t Nobody = 70001, Robot = 42;
  EXPECT_EQ(Contacts::Instance().StateOf(Ben, Ann), FriendState::Normal) << "read from the store";
  EXPECT_TRUE(PushBudgets::Instance().Reaches(Ann, Nobody));
  EXPECT_FALSE(Contacts::Instance().HasBlocked(Robot, Ann));
  EXPECT_EQ(Contacts::Instance().Held(), held + 3) << "while the work that read them runs";
  time->Pass(0);
  EXPECT_EQ(Contacts::Instance().Held(), held);

  // One whose record is read meanwhile keeps his book beside it, until both are let go.
  EXPECT_EQ(Contacts::Instance().StateOf(Cid, Ann), FriendState::Undefined);
  ASSERT_TRUE(Players::Instance().Find(Cid));
  time->Pass(0);
  EXPECT_EQ(Contacts::Instance().Held(), held + 1);
  Wait();
  EXPECT_EQ(Contacts::Instance().Held(), held);
  EXPECT_EQ(Contacts::Instance().StateOf(Ben, Ann), FriendState::Normal) << "and read again when asked";
}

TEST_F(LettingGoTest, OneHeldElsewhereStaysAndACrowdOfThemIsLetGoOldestFirst) {
  const Shared<Player> fighting = Players::Instance().Find(Ben);
  Wait();
  EXPECT_EQ(Players::Instance().Find(Ben), fighting) << "what holds him and what others find are one record";

  constexpr int32_t First = 60001, Crowd = static_cast<int32_t>(Players::MostKeptAway) + 100;
  std::vector<Ref<Player>> crowd;
  for (int32_t userId = First; userId < First + Crowd; ++userId) {
    crowd.emplace_back(Players::Instance().Create(userId, Format("Crowd{0}", userId)).Get());
    time->Pass(1);
  }
  const Ref<Player> first = Players::Instance().Find(First).Get();  // asked for again, so the newest of all
  time->Pass(Players::LettingGoInterval);
  EXPECT_LE(Players::Instance().PeopleHeld(), Players::MostKeptAway + 2) << "besides Ann in the game and Ben held";
  EXPECT_TRUE(first);
  EXPECT_TRUE(crowd.back());
  EXPECT_FALSE(crowd[1]) << "unasked the longest";
  EXPECT_EQ(Players::Instance().Find(First + 1)->NickName(), Format("Crowd{0}", First + 1));
}

}  // namespace
}  // namespace server
