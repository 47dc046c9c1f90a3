// The server's rules in this process, on a stepped clock, with connections that keep what they are sent.

#include <gmock/gmock.h>

#include "common/async/MessageLooper.h"
#include "network/service/NetMessageManager.h"
#include "network/service/NetMessageSerializer.h"
#include "network/service/NetPackage.h"
#include "serialisation/social/FriendMessages.h"
#include "server/core/Feature.h"
#include "server/core/Store.h"
#include "server/services/Contacts.h"
#include "server/services/Players.h"
#include "support/common/Folders.h"
#include "support/common/SteppedTime.h"
#include "support/models/ShippedTables.h"
#include "support/network/RecordingConnection.h"
#include "support/server/RunningFeatures.h"

namespace server {
namespace {

using Recorder = support::RecordingConnection;

// A player with a connection of their own.
struct Client {
  Shared<Recorder> connection = New<Recorder>();
  server::Session session{connection};

  // How long ago the last word of that player's presence said they were seen, in minutes.
  std::optional<double> MinutesSinceSeen(int32_t userId) const {
    std::optional<double> minutes;
    for (const auto& list : connection->Received<NotifyInitFriendsMsg>()) {
      for (const auto& entry : list.Friends)
        if (entry->FriendId() == userId) minutes = entry->Info()->DaysAgoLogin * 24.0 * 60.0;
    }
    for (const auto& change : connection->Received<NotifyFriendInfoChangedMsg>()) {
      if (change.FriendId == userId) minutes = change.Info->DaysAgoLogin * 24.0 * 60.0;
    }
    return minutes;
  }

  // Whether the last word of that player's presence, in a list or as a change, had them online.
  std::optional<bool> SeesOnline(int32_t userId) const {
    std::optional<bool> online;
    for (const auto& list : connection->Received<NotifyInitFriendsMsg>()) {
      for (const auto& entry : list.Friends)
        if (entry->FriendId() == userId) online = entry->Info()->IsOnline;
    }
    for (const auto& answer : connection->Received<AddFriendRspMsg>()) {
      if (answer.Friend && answer.Friend->FriendId() == userId) online = answer.Friend->Info()->IsOnline;
    }
    for (const auto& change : connection->Received<NotifyFriendInfoChangedMsg>()) {
      if (change.FriendId == userId) online = change.Info->IsOnline;
    }
    return online;
  }
};

class FriendPresence : public testing::Test {
 protected:
  static constexpr int64_t Tick = 250;

  // The features register their handlers once in a process, so the suite shares one server.
  static void SetUpTestSuite() {
    tables.emplace();
    Store::Instance().Open(folder->Path() / "server.db");
    MessageLooper::Instance()
        .RunOnce();  // what earlier suites left, such as the outbox's flush, which sends go on waiting for
    time.emplace();
    NetPackage::SetKey(Bytes(NetPackage::KeySize, 7));
    NetMessageManager::Instance().Start();
    features.emplace();
  }
  static void TearDownTestSuite() {
    features.reset();
    time.reset();
    NetMessageManager::Instance().Stop();
    Store::Instance().Close();
    tables.reset();
  }

  // Each test has people of its own.
  static int32_t NewPlayer() {
    static int32_t last = 20000;
    Players::Instance().Create(++last, Format("Player{0}", last));
    return last;
  }

  static void Enter(Client& client, int32_t userId) {
    Sessions::Instance().SignIn(client.session, userId);
    Sessions::Instance().Enter(client.session, Players::Instance().Find(userId));
    time->Pass(0);
  }
  static void Leave(Client& client) {
    Sessions::Instance().SignOut(client.session);
    time->Pass(0);
  }

  template <class Request>
  static void Ask(Client& client, const Request& request) {
    const PooledBytes body = NetMessageSerializer::Serialize(request);
    NetPackage::ToBytes(TableOf<Request>(), body.Span(), 0, false, [&](ByteSpan frame) {
      Requests::Instance().Dispatch(client.session, NetPackage::FromBytes(frame, false).value());
      return true;
    });
    time->Pass(0);
  }

  static void Pass(int64_t milliseconds) { time->Pass(milliseconds); }

  static inline std::optional<support::ShippedTables> tables;
  static inline std::optional<support::TemporaryFolder> folder{std::in_place};
  static inline std::optional<support::SteppedTime> time;
  static inline std::optional<support::RunningFeatures> features;
};

TEST_F(FriendPresence, APlayerWhoStaysIsAnnouncedOnline) {
  const int32_t ann = NewPlayer(), ben = NewPlayer();
  Contacts::Instance().SetState(ann, ben, FriendState::Normal);
  Client annsClient, bensClient;
  Enter(annsClient, ann);
  Pass(Tick);
  EXPECT_EQ(annsClient.SeesOnline(ben), false);

  Enter(bensClient, ben);
  Pass(Tick);
  EXPECT_EQ(annsClient.SeesOnline(ben), true);
  Leave(bensClient);
  Pass(Tick);
  EXPECT_EQ(annsClient.SeesOnline(ben), false);
  Leave(annsClient);
}

// Whoever saw a player online, in their list or in a request's row, sees them leave, however soon they go.
TEST_F(FriendPresence, APlayerWhoLeavesWithinATickIsAnnouncedOffline) {
  const int32_t ann = NewPlayer(), ben = NewPlayer(), cid = NewPlayer();
  Contacts::Instance().SetState(ann, ben, FriendState::Normal);
  Client annsClient, bensClient, cidsClient;
  Enter(cidsClient, cid);
  Pass(Tick);

  Pass(Tick / 5);
  Enter(bensClient, ben);
  Enter(annsClient, ann);
  Ask(cidsClient, AddFriendReqMsg{ben});
  ASSERT_EQ(annsClient.SeesOnline(ben), true);
  ASSERT_EQ(cidsClient.SeesOnline(ben), true);
  Pass(Tick / 5);
  Leave(bensClient);

  Pass(Tick);
  EXPECT_EQ(annsClient.SeesOnline(ben), false);
  EXPECT_EQ(cidsClient.SeesOnline(ben), false);
  Leave(annsClient);
  Leave(cidsClient);
}

// A player who leaves and comes back between two ticks is announced again, to whoever listed them while they were gone.
TEST_F(FriendPresence, APlayerWhoComesBackWithinATickIsAnnouncedOnline) {
  const int32_t ann = NewPlayer(), ben = NewPlayer();
  Contacts::Instance().SetState(ann, ben, FriendState::Normal);
  Client bensClient, bensNextClient, annsClient;
  Enter(bensClient, ben);
  Pass(Tick);

  Pass(Tick / 5);
  Leave(bensClient);
  Enter(annsClient, ann);
  ASSERT_EQ(annsClient.SeesOnline(ben), false);
  Enter(bensNextClient, ben);
  Pass(Tick);
  EXPECT_EQ(annsClient.SeesOnline(ben), true);
  Leave(annsClient);
  Leave(bensNextClient);
}

// A friend who played for an hour and left two minutes ago was seen two minutes ago, not an hour ago.
TEST_F(FriendPresence, AFriendWhoLeftWasLastSeenWhenTheyLeft) {
  const int32_t ann = NewPlayer(), ben = NewPlayer();
  Contacts::Instance().SetState(ann, ben, FriendState::Normal);
  Contacts::Instance().SetState(ben, ann, FriendState::Normal);
  Client annsClient, bensClient;
  Enter(annsClient, ann);
  Enter(bensClient, ben);
  Pass(60 * 60'000);
  Leave(bensClient);
  Pass(Tick);
  ASSERT_EQ(annsClient.SeesOnline(ben), false);
  EXPECT_NEAR(*annsClient.MinutesSinceSeen(ben), 0, 0.1);

  Leave(annsClient);
  Pass(2 * 60'000);
  Client annsNextClient;
  Enter(annsNextClient, ann);
  ASSERT_TRUE(annsNextClient.MinutesSinceSeen(ben));
  EXPECT_NEAR(*annsNextClient.MinutesSinceSeen(ben), 2, 0.1);
  Leave(annsNextClient);
}

}  // namespace
}  // namespace server
