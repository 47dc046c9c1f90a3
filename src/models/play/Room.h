#pragma once

#include "common/core/FunctionRef.h"
#include "models/fight/props/PropsModeOption.h"
#include "models/play/RoomScheme.h"
#include "models/play/RoomTeam.h"

namespace models {

struct LineGridRace;
struct Map;

struct RoomOption {
  models::PropsModeOption PropsModeOption{};
};

// Where players gather in teams before a fight. A search goes team by team, and gives the first seat that fits, or
// empty.
class Room : public Object {
 public:
  Room() = default;
  Room(int32_t teamCount, int32_t memberCountPerTeam) { Rebuild(teamCount, memberCountPerTeam); }

  int32_t TeamCount{};
  int32_t MemberCountPerTeam{};
  int64_t Id{};
  String SchemeName;
  String MapName;
  String VoiceName;
  List<Shared<RoomTeam>> Teams;
  Shared<RoomOption> Option;
  String LineGridFile;  // empty for a random board
  String PVESpawnerName;
  Shared<LineGridRace> TopRace;
  Shared<LineGridRace> ThisWeekRace;
  int32_t ChooseMapPlayerUserId = -1;

  // Lays out empty seats in teams numbered from 1, in place of those that were there.
  void Rebuild(int32_t teamCount, int32_t memberCountPerTeam);
  // Gives the teams and seats of a room from the wire their back links and positions.
  void Init();

  Shared<RoomScheme> Scheme() const;
  Shared<models::Map> Map() const;
  // Seats, taken or not.
  int32_t MemberCount() const;
  int32_t JoinedMemberCount() const;
  bool IsEmpty() const { return !GetFirstJoinedMember(); }
  bool IsFull() const { return !GetJoinableMember(); }
  bool IsReady() const;

  Shared<RoomTeam> GetTeam(int32_t index) const;
  Shared<RoomTeam> GetTeamByUnion(int32_t unionId) const;
  Shared<RoomTeam> GetJoinableTeam() const;

  std::vector<Shared<RoomMember>> Seats() const;
  Shared<RoomMember> Owner() const;
  Shared<RoomMember> GetJoinableMember() const;
  Shared<RoomMember> GetMemberByUserId(int32_t userId) const;
  Shared<RoomMember> GetFirstJoinedMember() const;
  // Stops, and returns false, when `visit` returns false.
  bool Foreach(FunctionRef<bool(const Shared<RoomMember>&)> visit) const;
};

struct RoomInviteInfo {
  int32_t UserId{};  // who invites
  String NickName;
  int64_t RoomId{};
  String MapName;
  // The team and the seat offered; -1 for any.
  int32_t Union{};
  int32_t Index{};
};

struct RoomRejectInviteInfo {
  int32_t UserId{};  // who refuses
  String NickName;
  int64_t RoomId{};
};

}  // namespace models
