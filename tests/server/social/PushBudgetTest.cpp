// What one player's requests make the server push to others: an invitation made again and again once reached its
// guest twenty thousand times a second.

#include <gmock/gmock.h>

#include <set>

#include "common/core/Format.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "models/social/family/Family.h"
#include "models/social/friends/Friend.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/room/RoomMessages.h"
#include "serialisation/social/FamilyAdministrationMessages.h"
#include "serialisation/social/FamilyMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"
#include "support/network/TableOverrides.h"

namespace server {
namespace {

using support::ProtocolClient;

std::map<std::string, std::string> Budgets(int32_t perSender, int32_t perPair, int32_t perTarget) {
  std::map<std::string, std::string> overrides;
  support::Patch(
      overrides, "Server/SocialTuning.json",
      Format(R"({{"PushesPerSender": {0}, "PushesPerPair": {1}, "PushesPerTarget": {2}, "PushWindow": 600000}})",
             perSender, perPair, perTarget));
  support::Patch(overrides, "Misc.json", R"({"CreateFamilyCost": 50, "JoinFamilyCd": 0})");
  return overrides;
}

struct Players {
  ProtocolClient ann, ben, cid, dan;

  explicit Players(const support::ServerProcess& server) : ann(server), ben(server), cid(server), dan(server) {
    ann.EnterAs("Annabel");
    ben.EnterAs("Benedict");
    cid.EnterAs("Cidalia");
    dan.EnterAs("Daniel");
  }
};

int32_t Add(ProtocolClient& asker, const ProtocolClient& other) {
  return asker.Ask<AddFriendRspMsg>(AddFriendReqMsg{other.UserId()}).ErrorCode;
}
int32_t Remove(ProtocolClient& asker, const ProtocolClient& other) {
  return asker.Ask<RemoveFriendRspMsg>(RemoveFriendReqMsg{other.UserId()}).ErrorCode;
}
int32_t Invite(ProtocolClient& owner, const ProtocolClient& guest) {
  return owner.Ask<InviteJoinMyFamilyRspMsg>(InviteJoinMyFamilyReqMsg{guest.UserId()}).ErrorCode;
}

TEST(PushBudget, EveryRequestThatReachesAnotherPlayerSpendsOneBudgetOfItsSender) {
  support::ShippedTables tables;
  support::ServerProcess server{Budgets(6, 100, 100)};
  Players people(server);
  auto& [ann, ben, cid, dan] = people;
  const auto family = ann.Ask<CreateFamilyRspMsg>(CreateFamilyReqMsg{"Maple"}).Family;  // reaches nobody else
  ASSERT_TRUE(family);

  // Invitations to a family and to a room, and friend requests made and withdrawn, all draw on one budget.
  EXPECT_EQ(Invite(ann, ben), EC::Success);
  EXPECT_EQ(Add(ann, cid), EC::Success);
  ASSERT_EQ(cid.Ask<AcceptAddFriendRspMsg>(AcceptAddFriendReqMsg{ann.UserId()}).ErrorCode, EC::Success);
  ASSERT_TRUE(ann.Ask<AddRoomRspMsg>(AddRoomReqMsg{"1V1", "Map_Room_1V1", New<RoomOption>()}).Room);
  EXPECT_EQ(ann.Ask<InviteRoomRspMsg>(InviteRoomReqMsg{cid.UserId(), -1, -1}).ErrorCode, EC::Success);
  EXPECT_EQ(Add(ann, dan), EC::Success);
  EXPECT_EQ(Remove(ann, dan), EC::Success);
  EXPECT_EQ(Invite(ann, ben), EC::Success);

  // The seventh is refused, whoever it is for, and changes nothing: Dan has no request to accept.
  EXPECT_EQ(Invite(ann, ben), EC::ChatSendTooFrequently);
  EXPECT_EQ(Add(ann, dan), EC::ChatSendTooFrequently);
  EXPECT_EQ(ann.Ask<InviteRoomRspMsg>(InviteRoomReqMsg{cid.UserId(), -1, -1}).ErrorCode, EC::ChatSendTooFrequently);
  EXPECT_NE(dan.Ask<AcceptAddFriendRspMsg>(AcceptAddFriendReqMsg{ann.UserId()}).ErrorCode, EC::Success);
  // What reaches only herself is not counted.
  EXPECT_EQ(ann.Ask<LeaveRoomRspMsg>(LeaveRoomReqMsg{}).ErrorCode, EC::Success);

  // Others' budgets are their own.
  EXPECT_EQ(Add(ben, dan), EC::Success);
  EXPECT_EQ(ben.Ask<AcceptJoinFamilyInviteRspMsg>(AcceptJoinFamilyInviteReqMsg{family->FamilyId()}).ErrorCode,
            EC::Success);
}

// How many requests, and withdrawals, have been pushed to him so far.
std::pair<int32_t, int32_t> Heard(ProtocolClient& player) {
  player.Ask<PingRspMsg>(PingReqMsg{});  // after whatever was sent to him before
  const std::vector<std::string> names = player.UnreadNames();
  player.ForgetUnread();
  return {static_cast<int32_t>(std::ranges::count(names, "NotifyFriendAddedByMsg")),
          static_cast<int32_t>(std::ranges::count(names, "NotifyFriendRemovedByMsg"))};
}

// Two strangers once spent all that could reach Ben by asking him and taking it back, and his friend could then neither
// invite him nor start the room that he was in.
TEST(PushBudget, StrangersWhoFloodAPlayerAreHeldToTheirOwnBudgetsAndStopNobodyElse) {
  support::ShippedTables tables;
  support::ServerProcess server{Budgets(100, 3, 5)};
  Players people(server);
  auto& [ann, ben, cid, dan] = people;
  ASSERT_EQ(Add(ann, ben), EC::Success);
  ASSERT_EQ(ben.Ask<AcceptAddFriendRspMsg>(AcceptAddFriendReqMsg{ann.UserId()}).ErrorCode, EC::Success);
  ben.ForgetUnread();

  // A sender has a budget towards each player of his own, besides his whole one.
  EXPECT_EQ(Add(cid, ben), EC::Success);
  EXPECT_EQ(Remove(cid, ben), EC::Success);
  EXPECT_EQ(Add(cid, ben), EC::Success);
  EXPECT_EQ(Remove(cid, ben), EC::ChatSendTooFrequently);
  EXPECT_EQ(Add(cid, dan), EC::Success);
  // Ben has been told five times by those who were not his friends then, Ann's request among them: what more they send
  // him is done, and kept, but not pushed.
  EXPECT_EQ(Add(dan, ben), EC::Success);
  EXPECT_EQ(Remove(dan, ben), EC::Success);
  EXPECT_EQ(Add(dan, ben), EC::Success);
  EXPECT_EQ(Heard(ben), std::pair(3, 1));
  ProtocolClient again(server);
  again.EnterAs("Benedict");
  const auto list = again.Await<NotifyInitFriendsMsg>().Friends;
  EXPECT_TRUE(std::ranges::any_of(list, [&](const auto& entry) {
    return entry->FriendId() == dan.UserId() && entry->State() == FriendState::ExpectAdd;
  })) << "Dan's request waits for him";

  // His friend still reaches him, and the room that they share answers to its own members alone.
  const auto room = ann.Ask<AddRoomRspMsg>(AddRoomReqMsg{"1V1", "Map_Room_1V1", New<RoomOption>()}).Room;
  ASSERT_TRUE(room);
  EXPECT_EQ(ann.Ask<InviteRoomRspMsg>(InviteRoomReqMsg{ben.UserId(), -1, -1}).ErrorCode, EC::Success);
  EXPECT_EQ(again.Await<NotifyInvitedByRoomMsg>().Info->RoomId, room->Id);
  EXPECT_EQ(again.Ask<JoinRoomRspMsg>(JoinRoomReqMsg{room->Id, -1, -1}).ErrorCode, EC::Success);
  EXPECT_EQ(again.Ask<MakeRoomMemberReadyRspMsg>(MakeRoomMemberReadyReqMsg{}).ErrorCode, EC::Success);
  EXPECT_EQ(ann.Ask<StartRoomFightRspMsg>(StartRoomFightReqMsg{}).ErrorCode, EC::Success);
}

// How many messages of that kind have been pushed to him so far.
int32_t Heard(ProtocolClient& player, const std::string& kind) {
  player.Ask<PingRspMsg>(PingReqMsg{});
  const std::vector<std::string> names = player.UnreadNames();
  player.ForgetUnread();
  return static_cast<int32_t>(std::ranges::count(names, kind));
}

template <class Key, class Entry>
std::set<Key> KeysOf(const SyncDictionary<Key, Entry>& entries) {
  std::set<Key> keys;
  for (const auto& [key, entry] : entries) keys.insert(key);
  return keys;
}

// Invitations to a family and requests to join one travel as changes of the records that their player holds, and forty
// strangers with a family of their own once pushed one player 160 of them a second.
TEST(PushBudget, StrangersFamilyInvitationsAndRequestsPastTheBoundWaitForTheNextEntry) {
  support::ShippedTables tables;
  support::ServerProcess server{Budgets(100, 100, 2)};
  Players people(server);
  auto& [ann, ben, cid, dan] = people;
  std::vector<int64_t> families;
  for (ProtocolClient* owner : {&ann, &cid, &dan}) {
    const auto family = owner->Ask<CreateFamilyRspMsg>(CreateFamilyReqMsg{Format("Fam{0}", families.size())}).Family;
    ASSERT_TRUE(family);
    families.push_back(family->FamilyId());
  }
  ben.ForgetUnread();
  for (ProtocolClient* owner : {&ann, &cid, &dan}) EXPECT_EQ(Invite(*owner, ben), EC::Success);
  EXPECT_EQ(Heard(ben, "ClientSyncLongKeyDictionaryAddMsg"), 2);
  const auto entered = ben.Ask<EnterGameRspMsg>(EnterGameReqMsg{"Game1"}).Player;
  ASSERT_TRUE(entered);
  EXPECT_EQ(KeysOf(entered->FamilyJoinInvites), std::set(families.begin(), families.end()));
  EXPECT_EQ(ben.Ask<AcceptJoinFamilyInviteRspMsg>(AcceptJoinFamilyInviteReqMsg{families[2]}).ErrorCode, EC::Success)
      << "the invitation that was not pushed is as good as the others";
  ASSERT_EQ(ben.Ask<LeaveFamilyRspMsg>(LeaveFamilyReqMsg{}).ErrorCode, EC::Success);

  // The requests to join Ann's family, from Ben, Cid and Dan once the last two have left their own.
  for (ProtocolClient* owner : {&cid, &dan})
    ASSERT_EQ(owner->Ask<LeaveFamilyRspMsg>(LeaveFamilyReqMsg{}).ErrorCode, EC::Success);
  ann.ForgetUnread();
  for (ProtocolClient* asker : {&ben, &cid, &dan})
    EXPECT_EQ(asker->Ask<JoinFamilyRspMsg>(JoinFamilyReqMsg{families[0]}).ErrorCode, EC::Success);
  EXPECT_EQ(Heard(ann, "ClientSyncIntKeyDictionaryAddMsg"), 2);
  const auto family = ann.Ask<EnterGameRspMsg>(EnterGameReqMsg{"Game1"}).Family;
  ASSERT_TRUE(family);
  EXPECT_EQ(KeysOf(family->FamilyJoinRequests), (std::set{ben.UserId(), cid.UserId(), dan.UserId()}));
}

}  // namespace
}  // namespace server
