/*
 * Pins the bytes of the friend, family, mail, message board and chat types. The table compares
 * what is written, for filled and for newly made values; the second test reads arrays with too few
 * entries and checks that the lacking keys are cleared rather than left as a new object has them.
 */
#include <gmock/gmock.h>

#include "serialisation/social/ChatMessages.h"
#include "serialisation/social/FamilyAdministrationMessages.h"
#include "serialisation/social/FamilyMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "serialisation/social/FriendPowerMessages.h"
#include "serialisation/social/FriendRelationMessages.h"
#include "serialisation/social/MailMessages.h"
#include "serialisation/social/MessageBoardMessages.h"
#include "support/serialisation/Wire.h"

namespace serialisation {
namespace {

using namespace support;

TEST(SocialWire, IsWrittenAsPinned) {
  FriendPowerRecord power;
  power.SyncId.Set(5);
  power.UserId.Set(1001);
  power.FriendId.Set(1002);
  FamilyJoinRequest asking;
  asking.UserId.Set(1001);
  asking.NickName.Set("ab");
  asking.Timestamp.Set(9);
  asking.VipGrowth.Set(7);

  // The RoomId of 1 << 32 pins a 64-bit key, and 70000 a 32-bit one. For mails to remove, an empty
  // list is 90 and a missing one C0, so the two stay distinct on the wire.
  const std::pair<std::string, std::string> pins[] = {
      {WireOf(RejectAddFriendReqMsg{.FriendId = 42}), "92 2A C2"},
      {WireOf(NotifyFriendRemovedByMsg{7}), "91 07"},
      {WireOf(TrackFriendRspMsg{.FriendId = 7, .RoomId = 1LL << 32}), "93 00 07 CF 00 00 00 01 00 00 00 00"},
      {WireOf(MakeFriendRelationReqMsg{.FriendId = 1234, .Relation = FriendRelation::Lover}), "92 CD 04 D2 01"},
      {WireOf(power), "96 05 CD 03 E9 CD 03 EA 00 00 00"},
      {WireOf(GivePowerToFriendReqMsg{1002}), "91 CD 03 EA"},
      {WireOf(FamilyMember()), "9D 00 00 00 00 C0 C0 C0 00 C0 CA 00 00 00 00 C2 00 00"},
      {WireOf(asking), "9A 00 00 CD 03 E9 A2 61 62 C0 C0 00 09 00 07"},
      {WireOf(LeaveFamilyReqMsg{}), "90"},
      {WireOf(SearchFamiliesReqMsg{.Condition = ""}), "92 A0 00"},
      {WireOf(BatchJoinFamiliesReqMsg{{5, 300, 70000}}), "91 93 05 CD 01 2C CE 00 01 11 70"},
      {WireOf(ModifyFamilyIdentityReqMsg{.MemberId = 300, .Identity = FamilyIdentity::Uncle}), "92 CD 01 2C 0B"},
      {WireOf(SystemMessageJoinFamilyMsg{.MemberId = 300, .NickName = "ab"}), "92 CD 01 2C A2 61 62"},
      {WireOf(MessageBoardGetLatestReceivedItemsReqMsg{.IsEmpty = true, .TopItemId = 9}), "92 C3 09"},
      {WireOf(SendChatToPlayerMsg{.ReceiverId = 300, .Content = "a"}), "93 CD 01 2C A1 61 00"},
      {WireOf(ChatMessage{.ChatType = ChatType::World}), "94 04 98 00 C0 C0 C0 00 00 00 00 C0 00"},
      {WireOf(BatchRemoveMailsReqMsg{List<int32_t>::Empty()}), "91 90"},
      {WireOf(BatchRemoveMailsReqMsg{}), "91 C0"},
  };
  for (const auto& [written, pinned] : pins) EXPECT_EQ(written, pinned);
}

TEST(SocialWire, AShortArrayOverridesWhatANewRecordStartsWith) {
  // A new ChatMessage has a Sender, the 98 array in the table above, but one read without that key
  // has none.
  EXPECT_FALSE(FromWire<Shared<ChatMessage>>("91 04")->Sender);
  // A MessagePack timestamp of 12 bytes, type -1: four for the nanoseconds and eight for the
  // seconds since 1970. The seconds are -62,135,596,800, the start of year 1, which is tick zero.
  const std::string zeroTicks = "C7 0C FF 00 00 00 00 FF FF FF F1 88 6E 09 00";
  EXPECT_EQ(WireOf(Friend()), "9A 00 00 00 A0 " + zeroTicks + " 00 00 00 00 C0");
  // The fourth entry turns from A0, as in a new Friend, to C0, because the array ended at the
  // third. The time is tick zero either way.
  EXPECT_EQ(WireOf(FromWire<Shared<Friend>>("93 01 02 07")), "9A 01 02 07 C0 " + zeroTicks + " 00 00 00 00 C0");
}

}  // namespace
}  // namespace serialisation
