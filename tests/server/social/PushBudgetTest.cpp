// What one player's requests make the server push to others: an invitation made again and again once reached its
// guest twenty thousand times a second.

#include <gmock/gmock.h>

#include "common/core/Format.h"
#include "models/general/EC.h"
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

std::map<std::string, std::string> Budgets(int32_t perSender, int32_t perTarget) {
  std::map<std::string, std::string> overrides;
  support::Patch(
      overrides, "Server/SocialTuning.json",
      Format(R"({{"PushesPerSender": {0}, "PushesPerTarget": {1}, "PushWindow": 600000}})", perSender, perTarget));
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
  support::ServerProcess server{Budgets(6, 100)};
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

TEST(PushBudget, WhatReachesOnePlayerFromAllSendersTogetherHasABudget) {
  support::ShippedTables tables;
  support::ServerProcess server{Budgets(100, 4)};
  Players people(server);
  auto& [ann, ben, cid, dan] = people;
  ASSERT_TRUE(ann.Ask<CreateFamilyRspMsg>(CreateFamilyReqMsg{"Maple"}).Family);

  EXPECT_EQ(Add(ann, ben), EC::Success);
  EXPECT_EQ(Remove(ann, ben), EC::Success);
  EXPECT_EQ(Add(cid, ben), EC::Success);
  EXPECT_EQ(Remove(cid, ben), EC::Success);

  // Ben has heard four times: a fifth is refused, from anyone.
  EXPECT_EQ(Add(dan, ben), EC::ChatSendTooFrequently);
  EXPECT_EQ(Invite(ann, ben), EC::ChatSendTooFrequently);
  // Others can still be reached, and Ben can still reach them.
  EXPECT_EQ(Add(dan, cid), EC::Success);
  EXPECT_EQ(Invite(ann, dan), EC::Success);
  EXPECT_EQ(Add(ben, ann), EC::Success);
}

}  // namespace
}  // namespace server
