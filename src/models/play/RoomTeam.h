#pragma once

#include "common/records/Record.h"

namespace models {

struct PlayerInfo;
class Room;
class RoomTeam;

enum class RoomMemberState : int32_t { Empty, NotReady, Ready };

// One seat of a room.
class RoomMember {
 public:
  RoomMember() = default;
  RoomMember(RoomTeam& team, int32_t index);

  Ref<RoomTeam> Team;
  int32_t Index{};
  int32_t UserId{};  // 0 in an empty seat
  Shared<PlayerInfo> Info;
  bool IsOwner{};
  RoomMemberState State{};

  bool IsJoined() const { return State != RoomMemberState::Empty; }
  void Clear() { CopyFrom({}); }
  // Takes over the other seat's player, and keeps its own place.
  void CopyFrom(const RoomMember& other);
};

// A row of seats. A search gives the first seat that fits, or empty.
class RoomTeam : public Object {
 public:
  RoomTeam() = default;
  RoomTeam(models::Room& room, int32_t index, int32_t unionId, int32_t memberCount);

  Ref<models::Room> Room;
  int32_t Index{};
  int32_t Union{};  // the number by which fights and invitations name the team
  List<Shared<RoomMember>> Members;

  bool IsEmpty() const { return !GetFirstJoinedMember(); }
  bool IsFull() const { return !GetMemberByState(RoomMemberState::Empty); }
  // Empty seats do not hold a team up.
  bool IsReady() const;

  Shared<RoomMember> GetMember(int32_t index) const;
  Shared<RoomMember> GetMemberByUserId(int32_t userId) const;
  Shared<RoomMember> GetMemberByState(RoomMemberState state) const;
  Shared<RoomMember> GetFirstJoinedMember() const;
};

}  // namespace models
