#pragma once

#include "common/core/FunctionRef.h"
#include "common/records/Record.h"
#include "models/account/ClientDeviceType.h"
#include "models/general/Range.h"

namespace models {

struct Map;
struct PlayerInfo;

enum class FightMatchCondition : int32_t { Beginner, NegativeScore, Generic, Debug };

struct FightMatchMember {
  int32_t UserId{};
  Shared<PlayerInfo> Info;
  DateTime StartTime;  // when the member entered matching
  // The rest stays on the server.
  int32_t Score{};
  int32_t ScoreLevel{};
  int32_t Division{};
  int32_t DivisionExp{};
  int32_t DivisionLevel{};
  int32_t ContinuousLoseTimes{};
  int32_t TotalFightTimes{};

  bool IsRobot() const;
  // In seconds.
  double ElapsedTime() const;
};

// The searches that groups, teams and rounds share. Each gives the first member that fits, or empty.
class FightMatchMemberSet {
 public:
  virtual ~FightMatchMemberSet() = default;

  // Team by team, and group by group.
  virtual std::vector<Shared<FightMatchMember>> AllMembers() const = 0;

  int32_t TotalMemberCount() const;
  Shared<FightMatchMember> GetMemberByUserId(int32_t userId) const;
  Shared<FightMatchMember> GetMaxScoreMember() const;
  Shared<FightMatchMember> GetMaxDivisionExpMember() const;
  // Stops, and returns false, when `visit` returns false.
  bool Foreach(FunctionRef<bool(const Shared<FightMatchMember>&)> visit) const;

 private:
  Shared<FightMatchMember> GetMaxMember(int32_t FightMatchMember::*figure) const;
};

// Players who entered matching together.
struct FightMatchGroup : FightMatchMemberSet {
  List<Shared<FightMatchMember>> Members = List<Shared<FightMatchMember>>::Empty();
  // The rest stays on the server.
  bool IsRobot{};
  ClientDeviceType DeviceType{};
  int32_t OwerUserId = -1;
  String LineGridFile;
  int32_t LineGridFileWeight{};

  std::vector<Shared<FightMatchMember>> AllMembers() const override { return Members; }
};

struct FightMatchTeam : FightMatchMemberSet {
  List<Shared<FightMatchGroup>> Groups = List<Shared<FightMatchGroup>>::Empty();

  std::vector<Shared<FightMatchMember>> AllMembers() const override;
};

// The players whom matching has gathered so far for one fight.
struct FightMatchRound : FightMatchMemberSet {
  FightMatchRound() = default;
  FightMatchRound(String mapName, int32_t teamCount, int32_t memberCountPerTeam, int32_t maxTotalMemberCount,
                  ClientDeviceType deviceType);

  List<Shared<FightMatchTeam>> Teams = List<Shared<FightMatchTeam>>::Empty();
  String MapName;
  int32_t TeamCount{};
  int32_t MemberCountPerTeam{};
  int32_t MaxTotalMemberCount{};  // how many players the round needs
  // The rest stays on the server.
  RangeInt ScoreLevelRange;
  RangeInt DivisionRange;
  ClientDeviceType DeviceType{};
  bool OnlyMatchRobot{};
  DateTime MatchRobotNextTime;

  std::vector<Shared<FightMatchMember>> AllMembers() const override;
  Shared<models::Map> Map() const;
  int32_t TotalGroupCount() const;
  int32_t RobotGroupCount() const;
  // The longest wait of any member, in seconds.
  double MaxElapsedTime() const;

  void Clear();
  // Returns whether a team held the group.
  bool RemoveGroup(const Shared<FightMatchGroup>& group);
  void RemoveEmptyGroups();
};

}  // namespace models
