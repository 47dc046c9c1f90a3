// What strangers make another player keep: 1,500 throw-away players once each asked the same one to be friends, and
// all were kept, his entry slowed by each, and his list grew too large for his connection to carry.

#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "common/core/Format.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "models/social/MessageBoardItem.h"
#include "models/social/family/Family.h"
#include "models/social/friends/Friend.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/social/FamilyAdministrationMessages.h"
#include "serialisation/social/FamilyMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "serialisation/social/MessageBoardMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"
#include "support/network/TableOverrides.h"

namespace server {
namespace {

using support::ProtocolClient;

std::map<std::string, std::string> KeepingTwo() {
  std::map<std::string, std::string> overrides;
  support::Patch(overrides, "Server/SocialTuning.json",
                 R"({"FriendRequestsKept": 2, "BoardLikersKept": 2, "BoardLength": 2, "RobotBoardNotes": [],
                     "PushesPerSender": 3, "PushesPerTarget": 1000, "PushWindow": 600000})");
  support::Patch(overrides, "Misc.json",
                 R"({"MaxFamilyJoinRequestCount": 2, "MaxFamilyJoinInviteCount": 2, "CreateFamilyCost": 50,
                     "JoinFamilyCd": 0})");
  return overrides;
}

template <class Entries, class Owner>
std::set<int32_t> Owners(const Entries& entries, Owner owner) {
  std::set<int32_t> owners;
  for (const auto& [key, entry] : entries) owners.insert(owner(*entry));
  return owners;
}

struct Strangers : testing::Test {
  support::ShippedTables tables;
  support::ServerProcess server{KeepingTwo()};
  ProtocolClient victim{server, "kcp"};
  std::vector<std::unique_ptr<ProtocolClient>> strangers;

  void SetUp() override {
    victim.EnterAs("Victoria");
    for (const char* name : {"Stranger1", "Stranger2", "Stranger3"})
      strangers.emplace_back(std::make_unique<ProtocolClient>(server))->EnterAs(name);
  }
  // The two who came last.
  std::set<int32_t> Newest() const { return {strangers[1]->UserId(), strangers[2]->UserId()}; }

  std::vector<Shared<Friend>> VictimsList() {
    ProtocolClient again(server, "kcp");
    again.EnterAs("Victoria");
    return again.Await<NotifyInitFriendsMsg>().Friends;
  }
  Shared<MessageBoardItem> NewestNote(ProtocolClient& reader) {
    const auto page = reader.Ask<MessageBoardGetMoreOtherReceivedItemsRspMsg>(
        MessageBoardGetMoreOtherReceivedItemsReqMsg{victim.UserId(), 0});
    return page.Items.empty() ? nullptr : page.Items[0];
  }
};

// Each kind of record that others leave with one player, three strangers one after another, each within his own
// budget of pushes: he keeps the two newest, and every one of them was answered as done. His list is read last, as
// signing in again puts out his first connection.
TEST_F(Strangers, EachKindThatOthersLeaveWithAPlayerIsBoundedTheOldestGivingWay) {
  int64_t ownFamily = 0;
  struct Kind {
    std::string Name;
    std::function<int32_t(ProtocolClient&)> Leave;  // what one stranger does, and its code
    std::function<std::set<int32_t>()> Kept;        // whose of them the victim keeps
  };
  const std::vector<Kind> kinds{
      {"family applications",
       [&](ProtocolClient& stranger) {
         if (ownFamily == 0) ownFamily = victim.Ask<CreateFamilyRspMsg>(CreateFamilyReqMsg{"Mine"}).Family->FamilyId();
         return stranger.Ask<JoinFamilyRspMsg>(JoinFamilyReqMsg{ownFamily}).ErrorCode;
       },
       [&] {
         const auto family = victim.Ask<EnterGameRspMsg>(EnterGameReqMsg{"Game1"}).Family;
         EXPECT_EQ(victim.Ask<LeaveFamilyRspMsg>(LeaveFamilyReqMsg{}).ErrorCode, EC::Success);  // for the invitations
         return Owners(family->FamilyJoinRequests, [](const auto& asking) { return asking.UserId(); });
       }},
      {"family invitations",
       [&](ProtocolClient& stranger) {
         const auto family = stranger.Ask<CreateFamilyRspMsg>(CreateFamilyReqMsg{Format("F{0}", stranger.UserId())});
         EXPECT_EQ(family.ErrorCode, EC::Success);
         return stranger.Ask<InviteJoinMyFamilyRspMsg>(InviteJoinMyFamilyReqMsg{victim.UserId()}).ErrorCode;
       },
       [&] {
         const auto entered = victim.Ask<EnterGameRspMsg>(EnterGameReqMsg{"Game1"}).Player;
         return Owners(entered->FamilyJoinInvites, [](const auto& invite) { return invite.OwnerId(); });
       }},
      {"board notes",
       [&](ProtocolClient& stranger) {
         return stranger.Ask<MessageBoardSendRspMsg>(MessageBoardSendReqMsg{victim.UserId(), "hello"}).ErrorCode;
       },
       [&] {
         std::set<int32_t> writers;
         for (const auto& note :
              victim.Ask<MessageBoardGetLatestReceivedItemsRspMsg>(MessageBoardGetLatestReceivedItemsReqMsg{}).Items)
           writers.insert(note->UserId);
         return writers;
       }},
      {"likes of a board note",
       [&](ProtocolClient& stranger) {
         const auto note = NewestNote(stranger);
         return stranger.Ask<MessageBoardLikeRspMsg>(MessageBoardLikeReqMsg{victim.UserId(), note->Id}).ErrorCode;
       },
       [&] {
         std::set<int32_t> likers;
         for (const auto& stranger : strangers)
           if (NewestNote(*stranger)->HasLiked) likers.insert(stranger->UserId());
         EXPECT_EQ(NewestNote(victim)->LikeCount, 3) << "every like counts";
         return likers;
       }},
      {"friend requests",
       [&](ProtocolClient& stranger) {
         return stranger.Ask<AddFriendRspMsg>(AddFriendReqMsg{victim.UserId()}).ErrorCode;
       },
       [&] {
         std::set<int32_t> asking;
         for (const auto& entry : VictimsList())
           if (entry->State() == FriendState::ExpectAdd) asking.insert(entry->FriendId());
         return asking;
       }},
  };
  for (const Kind& kind : kinds) {
    for (const auto& stranger : strangers) EXPECT_EQ(kind.Leave(*stranger), EC::Success) << kind.Name;
    EXPECT_EQ(kind.Kept(), Newest()) << kind.Name;
  }
}

// The oldest request gives way as if quietly refused: its asker hears so, may ask again, and Victoria clears the rest
// however quickly, as answers spend none of her pushes.
TEST_F(Strangers, AFriendRequestThatGivesWayIsRefusedQuietlyAndAnswersAreNotRefusedByTheAnswerersPushes) {
  for (const auto& stranger : strangers)
    ASSERT_EQ(stranger->Ask<AddFriendRspMsg>(AddFriendReqMsg{victim.UserId()}).ErrorCode, EC::Success);
  const auto refusal = strangers[0]->Await<NotifyAddFriendRejectedByMsg>();
  EXPECT_EQ(refusal.FriendId, victim.UserId());
  EXPECT_TRUE(refusal.IsQuiet);
  EXPECT_EQ(victim.Await<NotifyFriendRemovedByMsg>().FriendId, strangers[0]->UserId());

  EXPECT_EQ(strangers[0]->Ask<AddFriendRspMsg>(AddFriendReqMsg{victim.UserId()}).ErrorCode, EC::Success);
  EXPECT_EQ(strangers[1]->Await<NotifyAddFriendRejectedByMsg>().FriendId, victim.UserId());
  ASSERT_EQ(victim.Ask<CreateFamilyRspMsg>(CreateFamilyReqMsg{"Mine"}).ErrorCode, EC::Success);
  for (const auto& stranger : strangers)
    ASSERT_EQ(victim.Ask<InviteJoinMyFamilyRspMsg>(InviteJoinMyFamilyReqMsg{stranger->UserId()}).ErrorCode,
              EC::Success);
  ASSERT_EQ(victim.Ask<InviteJoinMyFamilyRspMsg>(InviteJoinMyFamilyReqMsg{strangers[0]->UserId()}).ErrorCode,
            EC::ChatSendTooFrequently)
      << "her pushes are spent";
  EXPECT_EQ(victim.Ask<AcceptAddFriendRspMsg>(AcceptAddFriendReqMsg{strangers[0]->UserId()}).ErrorCode, EC::Success);
  EXPECT_EQ(victim.Ask<RejectAddFriendRspMsg>(RejectAddFriendReqMsg{strangers[2]->UserId()}).ErrorCode, EC::Success);
}

// Strangers' notes make room among themselves: a board that keeps two holds its owner's friend's note, or his own,
// however many strangers write after it, and the newest stranger's beside it.
TEST_F(Strangers, StrangersBoardNotesMakeRoomAmongThemselvesAndKeepAFriendsAndTheOwnersOwn) {
  ProtocolClient friendly(server);
  friendly.EnterAs("Friendly");
  ASSERT_EQ(friendly.Ask<AddFriendRspMsg>(AddFriendReqMsg{victim.UserId()}).ErrorCode, EC::Success);
  ASSERT_EQ(victim.Ask<AcceptAddFriendRspMsg>(AcceptAddFriendReqMsg{friendly.UserId()}).ErrorCode, EC::Success);
  const auto write = [&](ProtocolClient& writer) {
    return writer.Ask<MessageBoardSendRspMsg>(MessageBoardSendReqMsg{victim.UserId(), "hello"}).ErrorCode;
  };
  const auto writers = [&] {
    std::set<int32_t> kept;
    for (const auto& note :
         victim.Ask<MessageBoardGetLatestReceivedItemsRspMsg>(MessageBoardGetLatestReceivedItemsReqMsg{}).Items)
      kept.insert(note->UserId);
    return kept;
  };
  for (ProtocolClient* kept : {&friendly, &victim}) {
    ASSERT_EQ(victim.Ask<MessageBoardClearReceivedItemsRspMsg>(MessageBoardClearReceivedItemsReqMsg{}).ErrorCode,
              EC::Success);
    ASSERT_EQ(write(*kept), EC::Success);
    for (const auto& stranger : strangers) ASSERT_EQ(write(*stranger), EC::Success);
    EXPECT_EQ(writers(), std::set({kept->UserId(), strangers[2]->UserId()})) << kept->UserId();
  }
}

}  // namespace
}  // namespace server
