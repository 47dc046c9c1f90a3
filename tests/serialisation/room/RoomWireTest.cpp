/*
 * Pins the bytes of the room, match and contest types, and shows how a room read from bytes
 * becomes usable. Reading fills the teams and seats that came; Init then links them to one another
 * and numbers them by position.
 */
#include <gmock/gmock.h>

#include "serialisation/room/ContestMessages.h"
#include "serialisation/room/MatchMessages.h"
#include "serialisation/room/RoomMessages.h"
#include "support/serialisation/Wire.h"

namespace serialisation {
namespace {

using namespace support;

TEST(RoomWire, IsWrittenAsPinned) {
  FightMatchRound round({}, 1, 1, 2, {});
  round.TeamCount = 2;
  // One team with one empty group writes 91 91 91 91 90, lists and objects in turn. TeamCount is
  // written as it was set, 2, even though the list holds one team.
  round.Teams[0]->Groups.push_back(New<FightMatchGroup>());
  Contest contest;
  contest.SyncId.Set(7);
  contest.Id.Set(1001);
  contest.State.Set(ContestState::Ready);
  contest.PlayerCount.Set(3);
  contest.TotalPlayerCount.Set(200);
  const auto noRanks = List<Shared<ContestRank>>::Empty();

  // The cut to 17 characters keeps six bytes of the member, so its fourth entry is not compared.
  // The 200 players need CC C8, as one byte alone holds no more than 127.
  const std::pair<std::string, std::string> pins[] = {
      {WireOf(Room(1, 1)), "9D 01 01 00 C0 C0 C0 91 93 00 01 91 95 00 00 C0 C2 00 C0 C0 C0 C0 C0 FF"},
      {WireOf(JoinRoomReqMsg{.RoomId = 5, .Union = -1, .Index = -1}), "93 05 FF FF"},
      {WireOf(SelectRoomLineGridFileReqMsg{""}), "91 A0"},
      {WireOf(StartFightMatchRspMsg{25}), "91 19"},
      {WireOf(round), "95 91 91 91 91 90 C0 02 01 02"},
      {WireOf(FightMatchMember{.UserId = 12345}).substr(0, 17), "94 CD 30 39 C0 C0"},
      {WireOf(contest), "96 07 CD 03 E9 C0 01 03 CC C8"},
      {WireOf(ContestSettleInfo{}), "9B 00 00 00 00 00 00 00 00 C0 C0 C0"},
      {WireOf(NotifyContestRoundFinishedMsg{.Ranks = noRanks, .IsObsoleted = true}), "95 90 C0 C3 C2 C2"},
      {WireOf(NotifyContestRoundStartedMsg{.RoundNumber = 2, .ObsoleteScore = 1500, .Ranks = noRanks}),
       "94 02 CD 05 DC C0 90"},
  };
  for (const auto& [written, pinned] : pins) EXPECT_EQ(written, pinned);
}

TEST(RoomWire, ARoomHasOnlyTheSeatsThatCameAndIsLinkedByPosition) {
  // The first two entries, 1 and 1 for Room(1, 1), claim 2,147,483,647 here; the seats must follow
  // the one that is in the list.
  const auto room = FromWire<Shared<Room>>("97 CE 7F FF FF FF CE 7F FF FF FF 00 C0 C0 C0 91 93 09 04 91 92 09 07");
  ASSERT_EQ(room->Seats().size(), 1u);
  const auto seat = room->GetMemberByUserId(7);
  EXPECT_FALSE(seat->Team);
  room->Init();
  EXPECT_EQ(seat->Team->Room, room);
  // The bytes gave the team and the seat index 9, which Init replaces with 0. The Union, 4, is
  // kept.
  EXPECT_EQ(std::tuple(seat->Index, seat->Team->Index, seat->Team->Union), std::tuple(0, 0, 4));
}

TEST(RoomWire, ANilLineFailsAContestsWholeSettlement) {
  // The last entry is a list holding one nil, and reading has to fail as a whole.
  EXPECT_THAT(ReadFailure<NotifyContestSettleMsg>("95 00 00 00 C0 91 C0"), testing::HasSubstr("typecode is null"));
}

}  // namespace
}  // namespace serialisation
