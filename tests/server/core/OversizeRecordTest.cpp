// The server's rules in this process, with records made larger than any request may make them now, as older data can
// be: one such record must neither stop the saves nor make another player's answer too large to send.

#include <gmock/gmock.h>

#include <random>

#include "common/async/MessageLooper.h"
#include "common/records/Describe.h"
#include "models/player/Player.h"
#include "network/service/NetMessageManager.h"
#include "network/service/NetMessageSerializer.h"
#include "network/service/NetPackage.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/social/FamilyMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "serialisation/social/MessageBoardMessages.h"
#include "server/core/Feature.h"
#include "server/core/Store.h"
#include "server/services/Contacts.h"
#include "server/services/Players.h"
#include "server/social/SocialTuning.h"
#include "support/common/Folders.h"
#include "support/common/LogCapture.h"
#include "support/common/SteppedTime.h"
#include "support/models/ShippedTables.h"
#include "support/network/RecordingConnection.h"
#include "support/server/RunningFeatures.h"

namespace server {

// As the players' store keeps each record.
struct StoredPlayerCopy {
  int32_t UserId{};
  Binary WireForm;
  Dictionary<std::string, Value> LocalMembers;
};
RECORD(StoredPlayerCopy, UserId, WireForm, LocalMembers);

namespace {

using testing::HasSubstr;

constexpr size_t KcpMessage = 88'055;  // the most that one message over KCP carries, its frame included

struct Client {
  Shared<support::RecordingConnection> connection = New<support::RecordingConnection>();
  Session session{connection};

  // The size on the wire of the last message of that type that this player was sent.
  template <class Message>
  size_t LastFrame() const {
    const auto received = connection->Received<Message>();
    if (received.empty()) return 0;
    return NetPackage::FrameSize(NetMessageSerializer::Serialize(received.back()).size(), true);
  }
};

// A name from before texts were checked: a letter, then a megabyte of bytes that no character starts with, at random so
// that they do not compress.
std::string OldHugeName() {
  std::minstd_rand random;
  std::string name = "a";
  for (int i = 0; i < 1 << 20; ++i) name += static_cast<char>(0x80 + random() % 64);
  return name;
}

class OversizeRecord : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    tables.emplace();
    Store::Instance().Open(folder->Path() / "server.db");
    MessageLooper::Instance().RunOnce();  // what earlier suites left, such as the outbox's flush, which sends wait for
    time.emplace();
    // The features may have started on another suite's store, whose family logs they still hold.
    Store::Instance().NextId("FamilyLog", 1'000'000);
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

  static Player& NewPlayer() {
    static int32_t last = 30000;
    ++last;
    return *Players::Instance().Create(last, Format("Player{0}", last));
  }
  static void Enter(Client& client, const Player& player) {
    Sessions::Instance().SignIn(client.session, player.UserId());
    Sessions::Instance().Enter(client.session, Players::Instance().Find(player.UserId()));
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

  static Shared<Player> Stored(const Player& player) {
    const auto stored = Store::Instance().Load<StoredPlayerCopy>("Player", ToText(player.UserId()));
    if (!stored) return nullptr;
    Shared<Player> copy = New<Player>();
    MessagePackSerializer::Deserialize(TypeOf<Player>, copy.Get(), stored->WireForm);
    return copy;
  }

  support::LogCapture log;
  static inline std::optional<support::ShippedTables> tables;
  static inline std::optional<support::TemporaryFolder> folder{std::in_place};
  static inline std::optional<support::SteppedTime> time;
  static inline std::optional<support::RunningFeatures> features;
};

TEST_F(OversizeRecord, OneThatCannotBeStoredFailsAloneAndEveryOtherIsCommitted) {
  Player &ann = NewPlayer(), &ben = NewPlayer();
  Store::Instance().Commit();
  ann.NickName.Set(std::string(17 << 20, 'a'));  // more than any stored value may hold
  ben.Age.Set(31);
  EXPECT_NO_THROW(Store::Instance().Commit());
  ben.Age.Set(32);
  EXPECT_NO_THROW(Store::Instance().Commit());

  EXPECT_EQ(Stored(ben)->Age(), 32);
  EXPECT_EQ(Stored(ann)->NickName(), Format("Player{0}", ann.UserId()));
  const auto errors = log.TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0],
              HasSubstr(Format("Player {0} cannot be stored, and keeps what was stored before", ann.UserId())));
  ann.NickName.Set("Ann");
  time->Pass(0);  // the outbox's flush, which the next suite's messages wait for
}

// Ann's name is a megabyte long: her family, her friends and the boards that she writes on still reach the others.
TEST_F(OversizeRecord, ANameKeptFromBeforeTheChecksLeavesOthersAnswersSendable) {
  Player &ann = NewPlayer(), &ben = NewPlayer();
  ann.NickName.Set(OldHugeName());
  Contacts::Instance().SetState(ann.UserId(), ben.UserId(), FriendState::Normal);
  Client annsClient, bensClient;
  Enter(annsClient, ann);
  Ask(annsClient, SearchFamiliesReqMsg{});
  const auto families = annsClient.connection->Received<SearchFamiliesRspMsg>().back().SearchResults;
  const auto roomy = std::ranges::find_if(families, [](const auto& family) { return family->MemberCount <= 4; });
  ASSERT_NE(roomy, families.end());
  const int64_t robots = (*roomy)->FamilyId;
  Ask(annsClient, JoinFamilyReqMsg{robots});
  time->Pass(SocialTuning::Get().RobotAnswerDelay);
  ASSERT_EQ(ann.FamilyId(), robots);
  Ask(annsClient, MessageBoardSendReqMsg{ben.UserId(), "hello"});

  Enter(bensClient, ben);
  Ask(bensClient, JoinFamilyReqMsg{robots});
  time->Pass(SocialTuning::Get().RobotAnswerDelay);
  ASSERT_EQ(ben.FamilyId(), robots);
  Ask(bensClient, EnterGameReqMsg{});
  Ask(bensClient, MessageBoardGetLatestReceivedItemsReqMsg{});

  const auto entry = bensClient.connection->Received<EnterGameRspMsg>();
  ASSERT_EQ(entry.size(), 1u);
  EXPECT_EQ(entry[0].ErrorCode, EC::Success);
  EXPECT_EQ(entry[0].Family->FamilyMembers.GetValue(ann.UserId())->NickName(), "a");
  EXPECT_LT(bensClient.LastFrame<EnterGameRspMsg>(), KcpMessage);
  EXPECT_LT(bensClient.LastFrame<NotifyInitFriendsMsg>(), KcpMessage);
  EXPECT_LT(bensClient.LastFrame<MessageBoardGetLatestReceivedItemsRspMsg>(), KcpMessage);
  EXPECT_GT(bensClient.LastFrame<NotifyInitFriendsMsg>(), 0u);
  EXPECT_GT(bensClient.LastFrame<MessageBoardGetLatestReceivedItemsRspMsg>(), 0u);
  Sessions::Instance().SignOut(annsClient.session);
  Sessions::Instance().SignOut(bensClient.session);
  ann.NickName.Set("Ann");
  time->Pass(0);
}

}  // namespace
}  // namespace server
