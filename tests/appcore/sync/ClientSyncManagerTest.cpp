/*
 * Feeds sync messages from a scripted server to the sync manager and checks which registered
 * objects they change. A message names its target by sync id and member, so the register has to
 * keep in step as nested records join and leave. The manager is a shared instance, so TearDown
 * removes the root that SetUp registered.
 */
#include "appcore/sync/ClientSyncManager.h"

#include <gmock/gmock.h>

#include "common/records/Describe.h"
#include "common/records/SyncDictionary.h"
#include "common/records/SyncIndexer.h"
#include "common/records/SyncList.h"
#include "serialisation/account/ClientSyncMessages.h"
#include "serialisation/codec/ClientSyncObjectSerializer.h"
#include "support/common/LogCapture.h"
#include "support/network/ScriptedGateway.h"

namespace appcore {
namespace {

using testing::ElementsAre;

struct Purse : SyncRecord {
  OBSERVED(int32_t, Coin);
  StrKeySyncDictionary<Purse> Pockets;
  SyncList<Purse> Spares;
  SyncIndexer<int32_t> Slots{3};
};
RECORD(Purse, SyncId, Coin, Pockets, Spares, Local, Slots);

Shared<Purse> MakePurse(int64_t syncId) {
  auto purse = New<Purse>();
  purse->SyncId.Set(syncId);
  return purse;
}

struct ClientSyncTest : testing::Test {
  support::LogCapture log;
  support::ScriptedGateway server;
  ClientSyncManager& sync = ClientSyncManager::Instance();
  Shared<Purse> root = MakePurse(1);

  void SetUp() override {
    sync.Start();
    sync.AddSyncObject(root);
  }
  void TearDown() override {
    sync.RemoveSyncObject(root);
    sync.Stop();
    EXPECT_THAT(log.Warnings(), ElementsAre()) << "a registration was left";
  }

  // The pocket passed in is just a pattern: the entry is read back from its serialised form, so
  // look it up with Find before checking it.
  void AddPocket(const Shared<Purse>& pocket) {
    server.Deliver(
        ClientSyncStrKeyDictionaryAddMsg{1, "Pockets", "left", ClientSyncObjectSerializer::Serialize(*pocket)});
  }
};

TEST_F(ClientSyncTest, UpdatesReachMembersAndSlotsByNameAndIgnoreWhatIsUnknown) {
  // The last value is an index, with -1 for a plain member. The first two updates apply; the
  // others fail on an index given to Coin, on the unregistered id 2 and on an unknown name.
  for (const ClientSyncUpdateMsg& update : std::vector<ClientSyncUpdateMsg>{{1, "Coin", int64_t{500}, -1},
                                                                            {1, "Slots", 7, 2},
                                                                            {1, "Coin", 9, 0},
                                                                            {2, "Coin", 9, -1},
                                                                            {1, "Nothing", 9, -1}}) {
    server.Deliver(update);
  }
  EXPECT_EQ(root->Coin(), 500);
  EXPECT_EQ(root->Slots[2], 7);
  EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(ClientSyncTest, AReplacedEntryHandsItsUpdatesToItsSuccessor) {
  const auto pocket = MakePurse(2);
  pocket->Spares.Add(MakePurse(3));
  AddPocket(pocket);
  EXPECT_EQ(sync.Count(), 3u);
  const auto replaced = root->Pockets.Find("left");

  AddPocket(MakePurse(2));
  server.Deliver(ClientSyncUpdateMsg{2, "Coin", 5, -1});
  EXPECT_EQ(root->Pockets.Find("left")->Coin(), 5);
  EXPECT_EQ(replaced->Coin(), 0);
  // The replacement took out the old pocket together with its spare 3, which leaves root and the
  // new pocket.
  EXPECT_EQ(sync.Count(), 2u);

  server.Deliver(ClientSyncStrKeyDictionaryRemoveMsg{1, "Pockets", "left", 2});
  EXPECT_EQ(root->Pockets.Count(), 0);
}

TEST_F(ClientSyncTest, ListItemsComeAndGoBySyncId) {
  for (const int64_t id : {2, 3}) {
    server.Deliver(ClientSyncListAddMsg{1, "Spares", ClientSyncObjectSerializer::Serialize(*MakePurse(id))});
  }
  // The 2 is a sync id, not a position; item 3 is left at index 0.
  server.Deliver(ClientSyncListRemoveMsg{1, "Spares", 2});
  ASSERT_EQ(root->Spares.Count(), 1);
  EXPECT_EQ(sync.GetSyncObject(3), root->Spares[0]);
}

TEST_F(ClientSyncTest, ADuplicateIdIsLoggedAndTheRestIsStillRegistered) {
  const auto other = MakePurse(5);
  other->Spares.Add(MakePurse(1));
  other->Spares.Add(MakePurse(6));
  sync.AddSyncObject(other);
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_TRUE(sync.GetSyncObject(6));
  sync.RemoveSyncObject(other);
  // Removing other must not take id 1 with it, as that registration belongs to root.
  EXPECT_EQ(sync.GetSyncObject(1), root);
}

}  // namespace
}  // namespace appcore
