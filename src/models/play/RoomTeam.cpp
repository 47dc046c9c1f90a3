/*
 * Manages the seats of one team and finds them by place, user id or state. Whether a seat is taken
 * is read from its State, not from its UserId.
 */
#include "models/play/RoomTeam.h"

#include "common/records/Describe.h"
#include "models/account/PlayerInfo.h"
#include "models/play/Room.h"
#include "models/play/Search.h"

namespace models {

ENUM_NAMES(RoomMemberState, Empty, NotReady, Ready);
RECORD(RoomMember, Index, UserId, Info, IsOwner, State);
RECORD(RoomTeam, Index, Union, Members);

RoomMember::RoomMember(RoomTeam& team, int32_t index) : Team(&team), Index(index) {}

// Team and Index are left alone because they belong to the seat and not to the player. Clear
// relies on this: it copies from a default seat, which resets the player and sets Empty.
void RoomMember::CopyFrom(const RoomMember& other) {
  UserId = other.UserId;
  Info = other.Info;
  IsOwner = other.IsOwner;
  State = other.State;
}

RoomTeam::RoomTeam(models::Room& room, int32_t index, int32_t unionId, int32_t memberCount)
    : Room(&room), Index(index), Union(unionId) {
  Members.clear();
  for (int32_t seat = 0; seat < memberCount; ++seat) Members.push_back(New<RoomMember>(*this, seat));
}

// Searches for a taken seat that is not ready; an empty team has none and so is ready.
bool RoomTeam::IsReady() const {
  return !FirstThat(Members,
                    [](const RoomMember& seat) { return seat.IsJoined() && seat.State != RoomMemberState::Ready; });
}

Shared<RoomMember> RoomTeam::GetMember(int32_t index) const {
  return Members.HasIndex(index) ? Members[index] : nullptr;
}

Shared<RoomMember> RoomTeam::GetMemberByUserId(int32_t userId) const {
  return FirstWith(Members, &RoomMember::UserId, userId);
}

Shared<RoomMember> RoomTeam::GetMemberByState(RoomMemberState state) const {
  return FirstWith(Members, &RoomMember::State, state);
}

Shared<RoomMember> RoomTeam::GetFirstJoinedMember() const { return FirstThat(Members, &RoomMember::IsJoined); }

}  // namespace models
