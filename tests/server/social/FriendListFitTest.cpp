// A player's friend list over KCP, whose messages are the smallest: a book that others' requests had grown past what
// that connection carries once left its owner with no list at all, his friends' entries with the strangers'.

#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <set>

#include "common/async/MessageLooper.h"
#include "common/core/Format.h"
#include "models/player/Player.h"
#include "network/service/NetMessageManager.h"
#include "network/service/NetMessageSerializer.h"
#include "network/service/NetPackage.h"
#include "serialisation/social/FriendMessages.h"
#include "server/core/Feature.h"
#include "server/core/Requests.h"
#include "server/core/Store.h"
#include "server/services/Contacts.h"
#include "server/services/Players.h"
#include "server/social/SocialTuning.h"
#include "support/common/Folders.h"
#include "support/common/SteppedTime.h"
#include "support/models/ShippedTables.h"
#include "support/network/RecordingConnection.h"
#include "support/server/RunningFeatures.h"

namespace server {
namespace {

constexpr size_t KcpMessage = 88'055;  // the most that one message over KCP carries, its frame included

class KcpSizedConnection : public support::RecordingConnection {
 public:
  size_t MaxPayloadSize() const override { return KcpMessage; }
};

// A motto as wide as a motto may be, of letters at random so that a list of them does not compress.
std::string WideMotto(std::minstd_rand& random) {
  std::string motto;
  for (int i = 0; i < 30; ++i) {
    const auto letter = static_cast<char32_t>(0x4E00 + random() % 0x5000);
    motto += static_cast<char>(0xE0 | letter >> 12);
    motto += static_cast<char>(0x80 | (letter >> 6 & 0x3F));
    motto += static_cast<char>(0x80 | (letter & 0x3F));
  }
  return motto;
}

class FriendListFit : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    tables.emplace();
    Store::Instance().Open(folder->Path() / "server.db");
    MessageLooper::Instance().RunOnce();  // what earlier suites left, such as the outbox's flush
    time.emplace();
    Store::Instance().NextId("FamilyLog", 1'000'000);  // the features may hold another suite's family logs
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

  Player& NewPlayer() {
    static int32_t last = 40000;
    ++last;
    Player& player = *Players::Instance().Create(last, Format("Player{0}", last));
    player.Signature.Set(WideMotto(random));
    return player;
  }

  std::minstd_rand random;
  static inline std::optional<support::ShippedTables> tables;
  static inline std::optional<support::TemporaryFolder> folder{std::in_place};
  static inline std::optional<support::SteppedTime> time;
  static inline std::optional<support::RunningFeatures> features;
};

// Ann's book holds 1,000 strangers' requests, as one kept from before they were bounded: she gets her friends, her own
// request and as many of theirs as her connection carries, the newest first; the next request brings her book within
// the bound.
TEST_F(FriendListFit, OthersRequestsPastWhatTheConnectionCarriesLeaveTheOwnersListWhole) {
  Contacts& contacts = Contacts::Instance();
  Player& ann = NewPlayer();
  std::set<int32_t> own;
  for (int i = 0; i < 3; ++i) {
    own.insert(NewPlayer().UserId());
    contacts.SetState(ann.UserId(), *own.rbegin(), FriendState::Normal);
  }
  own.insert(NewPlayer().UserId());
  contacts.SetState(ann.UserId(), *own.rbegin(), FriendState::RequestAdd);
  std::vector<int32_t> asking;
  for (int i = 0; i < 1000; ++i) {
    asking.push_back(NewPlayer().UserId());
    contacts.SetState(asking.back(), ann.UserId(), FriendState::RequestAdd);
  }

  const auto connection = New<KcpSizedConnection>();
  Session session{connection};
  Sessions::Instance().SignIn(session, ann.UserId());
  Sessions::Instance().Enter(session, Players::Instance().Find(ann.UserId()));
  time->Pass(0);

  const auto lists = connection->Received<NotifyInitFriendsMsg>();
  ASSERT_EQ(lists.size(), 1u) << "the list was sent";
  EXPECT_LE(NetPackage::FrameSize(NetMessageSerializer::Serialize(lists[0]).size(), true), KcpMessage);
  std::set<int32_t> listedOwn;
  std::vector<int32_t> listedAsking;
  for (const auto& entry : lists[0].Friends) {
    if (entry->State() == FriendState::ExpectAdd)
      listedAsking.push_back(entry->FriendId());
    else
      listedOwn.insert(entry->FriendId());
  }
  EXPECT_EQ(listedOwn, own);
  ASSERT_GT(listedAsking.size(), 100u);
  ASSERT_LT(listedAsking.size(), asking.size()) << "the fixture is too small to show the fault";
  EXPECT_TRUE(std::equal(listedAsking.begin(), listedAsking.end(), asking.rbegin())) << "the newest first";

  // One more asks: her book keeps the newest of them and his, and she hears of his alone, not of each that went.
  Player& late = NewPlayer();
  Session latesSession{New<support::RecordingConnection>()};
  Sessions::Instance().SignIn(latesSession, late.UserId());
  Sessions::Instance().Enter(latesSession, Players::Instance().Find(late.UserId()));
  const PooledBytes body = NetMessageSerializer::Serialize(AddFriendReqMsg{ann.UserId()});
  NetPackage::ToBytes(TableOf<AddFriendReqMsg>(), body.Span(), 0, false, [&](ByteSpan frame) {
    Requests::Instance().Dispatch(latesSession, NetPackage::FromBytes(frame, false).value());
    return true;
  });
  time->Pass(0);
  const auto kept = static_cast<size_t>(SocialTuning::Get().FriendRequestsKept);
  EXPECT_EQ(contacts.Count(ann.UserId(), FriendState::ExpectAdd), static_cast<int32_t>(kept));
  EXPECT_EQ(contacts.StateOf(ann.UserId(), late.UserId()), FriendState::ExpectAdd);
  EXPECT_EQ(contacts.StateOf(ann.UserId(), asking[asking.size() - kept + 1]), FriendState::ExpectAdd);
  EXPECT_EQ(contacts.StateOf(ann.UserId(), asking[asking.size() - kept]), FriendState::Undefined);
  EXPECT_EQ(connection->Received<NotifyFriendAddedByMsg>().size(), 1u);
  EXPECT_TRUE(connection->Received<NotifyFriendRemovedByMsg>().empty());
  Sessions::Instance().SignOut(latesSession);
  Sessions::Instance().SignOut(session);
  time->Pass(0);
}

}  // namespace
}  // namespace server
