/*
 * Lays out the teams and seats of a room and finds players in them. Rebuild makes seats with their
 * links in place, while a room filled from a record has none until Init has run. Seat searches go
 * over the list from Seats and return the shared seats themselves, so a change made to a result
 * shows in the room.
 */
#include "models/play/Room.h"

#include "common/core/Numbers.h"
#include "common/records/Describe.h"
#include "models/data/MapManager.h"
#include "models/play/Search.h"
#include "models/progression/LineGridRace.h"

namespace models {

RECORD(RoomOption, PropsModeOption);
RECORD(Room, TeamCount, MemberCountPerTeam, Id, SchemeName, MapName, VoiceName, Teams, Option, LineGridFile,
       PVESpawnerName, TopRace, ThisWeekRace, ChooseMapPlayerUserId);
RECORD(RoomInviteInfo, UserId, NickName, RoomId, MapName, Union, Index);
RECORD(RoomRejectInviteInfo, UserId, NickName, RoomId);

void Room::Rebuild(int32_t teamCount, int32_t memberCountPerTeam) {
  TeamCount = teamCount;
  MemberCountPerTeam = memberCountPerTeam;
  Teams.clear();
  for (int32_t index = 0; index < teamCount; ++index) {
    // Rebuild(2, 3) makes teams with indexes 0 and 1 and unions 1 and 2, each with three seats.
    Teams.push_back(New<RoomTeam>(*this, index, index + 1, memberCountPerTeam));
  }
}

// Positions are counted afresh from the order of the lists, overwriting any that came with the
// record. Union is left as it came.
void Room::Init() {
  for (int32_t teamIndex = 0; const auto& team : Teams) {
    team->Room = this;
    team->Index = teamIndex++;
    for (int32_t seatIndex = 0; const auto& seat : team->Members) {
      seat->Team = team;
      seat->Index = seatIndex++;
    }
  }
}

Shared<RoomScheme> Room::Scheme() const { return RoomSchemeManager::Instance().GetSchemeByName(SchemeName); }

Shared<Map> Room::Map() const { return MapManager::Instance().GetMapByName(MapName); }

// Computed from the two counts and not from Teams; 2 teams of 3 give 6. The product is taken in
// double, so it cannot overflow int32.
int32_t Room::MemberCount() const { return TruncateToInt(static_cast<double>(TeamCount) * MemberCountPerTeam); }

int32_t Room::JoinedMemberCount() const {
  return static_cast<int32_t>(std::ranges::count_if(Seats(), &RoomMember::IsJoined));
}

// Holds for a room with nobody in it too, so it does not tell whether anyone has joined.
bool Room::IsReady() const { return std::ranges::all_of(Teams, &RoomTeam::IsReady); }

Shared<RoomTeam> Room::GetTeam(int32_t index) const { return Teams.HasIndex(index) ? Teams[index] : nullptr; }

// Matches the team's number, not its position: after Rebuild, union 1 is the team at index 0.
Shared<RoomTeam> Room::GetTeamByUnion(int32_t unionId) const { return FirstWith(Teams, &RoomTeam::Union, unionId); }

Shared<RoomTeam> Room::GetJoinableTeam() const { return FirstThat(Teams, std::not_fn(&RoomTeam::IsFull)); }

std::vector<Shared<RoomMember>> Room::Seats() const {
  std::vector<Shared<RoomMember>> seats;
  for (const auto& team : Teams) seats.insert(seats.end(), team->Members.begin(), team->Members.end());
  return seats;
}

Shared<RoomMember> Room::Owner() const { return FirstThat(Seats(), &RoomMember::IsOwner); }

Shared<RoomMember> Room::GetJoinableMember() const {
  return FirstWith(Seats(), &RoomMember::State, RoomMemberState::Empty);
}

Shared<RoomMember> Room::GetMemberByUserId(int32_t userId) const {
  // An id of 0 matches the first empty seat, since that is the id such seats carry.
  return FirstWith(Seats(), &RoomMember::UserId, userId);
}

Shared<RoomMember> Room::GetFirstJoinedMember() const { return FirstThat(Seats(), &RoomMember::IsJoined); }

bool Room::Foreach(FunctionRef<bool(const Shared<RoomMember>&)> visit) const {
  return std::ranges::all_of(Seats(), visit);
}

}  // namespace models
