/*
 * Flattens groups and teams into lists of members and runs searches and counts over them. The
 * searches of the shared base class go through the virtual AllMembers, which a round builds from
 * its teams and a team from its groups. The lists are built anew at each call, so a result follows
 * the tree as it stands at that moment.
 */
#include "models/play/FightMatchRound.h"

#include "common/records/Describe.h"
#include "common/util/UserIdHelper.h"
#include "models/account/PlayerInfo.h"
#include "models/data/MapManager.h"
#include "models/play/Search.h"

namespace models {

namespace {

// Serves teams and groups alike, as both offer AllMembers. The vector is the caller's own, but the
// members in it are shared with the round.
template <class Part>
std::vector<Shared<FightMatchMember>> MembersOf(const List<Shared<Part>>& parts) {
  std::vector<Shared<FightMatchMember>> members;
  // AllMembers returns a temporary, so moving the pointers out of it takes nothing from the part
  // itself.
  for (const auto& part : parts) std::ranges::move(part->AllMembers(), std::back_inserter(members));
  return members;
}

}  // namespace

ENUM_NAMES(FightMatchCondition, Beginner, NegativeScore, Generic, Debug);
RECORD(FightMatchMember, UserId, Gap, Info, StartTime);
RECORD(FightMatchGroup, Members);
RECORD(FightMatchTeam, Groups);
RECORD(FightMatchRound, Teams, MapName, TeamCount, MemberCountPerTeam, MaxTotalMemberCount);

bool FightMatchMember::IsRobot() const { return UserIdHelper::IsRobot(UserId); }

// Now is local time, so the start is converted before the two are subtracted.
double FightMatchMember::ElapsedTime() const { return (DateTime::Now() - StartTime.ToLocalTime()).TotalSeconds(); }

int32_t FightMatchMemberSet::TotalMemberCount() const { return static_cast<int32_t>(AllMembers().size()); }

Shared<FightMatchMember> FightMatchMemberSet::GetMemberByUserId(int32_t userId) const {
  return FirstWith(AllMembers(), &FightMatchMember::UserId, userId);
}

Shared<FightMatchMember> FightMatchMemberSet::GetMaxScoreMember() const {
  return GetMaxMember(&FightMatchMember::Score);
}

Shared<FightMatchMember> FightMatchMemberSet::GetMaxDivisionExpMember() const {
  return GetMaxMember(&FightMatchMember::DivisionExp);
}

// The first of equals wins: scores of 30, 50 and 50 give the second member. Without the empty
// check the end iterator would be dereferenced.
Shared<FightMatchMember> FightMatchMemberSet::GetMaxMember(int32_t FightMatchMember::*figure) const {
  const auto members = AllMembers();
  return members.empty() ? nullptr : *std::ranges::max_element(members, {}, figure);
}

// True when there are no members. The walk uses a list made beforehand, so a visit may remove
// groups from the round without upsetting it.
bool FightMatchMemberSet::Foreach(FunctionRef<bool(const Shared<FightMatchMember>&)> visit) const {
  return std::ranges::all_of(AllMembers(), visit);
}

std::vector<Shared<FightMatchMember>> FightMatchTeam::AllMembers() const { return MembersOf(Groups); }

FightMatchRound::FightMatchRound(String mapName, int32_t teamCount, int32_t memberCountPerTeam,
                                 int32_t maxTotalMemberCount, ClientDeviceType deviceType)
    : MapName(std::move(mapName)),
      TeamCount(teamCount),
      MemberCountPerTeam(memberCountPerTeam),
      MaxTotalMemberCount(maxTotalMemberCount),
      DeviceType(deviceType) {
  // New runs once for each slot, so no two slots share a team and its groups.
  std::generate_n(std::back_inserter(Teams), teamCount, New<FightMatchTeam>);
}

std::vector<Shared<FightMatchMember>> FightMatchRound::AllMembers() const { return MembersOf(Teams); }

Shared<Map> FightMatchRound::Map() const { return MapManager::Instance().GetMapByName(MapName); }

int32_t FightMatchRound::TotalGroupCount() const {
  int32_t count = 0;
  for (const auto& team : Teams) count += team->Groups.Count();
  return count;
}

// Goes by the flag stored on the group, whereas a member's IsRobot is worked out from its user id.
int32_t FightMatchRound::RobotGroupCount() const {
  int32_t count = 0;
  for (const auto& team : Teams)
    count += static_cast<int32_t>(std::ranges::count_if(team->Groups, &FightMatchGroup::IsRobot));
  return count;
}

double FightMatchRound::MaxElapsedTime() const {
  double longest = 0;
  for (const auto& member : AllMembers()) longest = std::max(longest, member->ElapsedTime());
  return longest;
}

// Drops the teams themselves, not just their groups; TeamCount and the other limits keep their
// values.
void FightMatchRound::Clear() {
  Teams.clear();
  MapName.clear();
}

bool FightMatchRound::RemoveGroup(const Shared<FightMatchGroup>& group) {
  const auto holder = FirstThat(Teams, [&](const FightMatchTeam& team) { return team.Groups.Contains(group); });
  // The find cannot miss, because the holder was chosen for containing the group.
  if (holder) holder->Groups.erase(std::ranges::find(holder->Groups, group));
  return static_cast<bool>(holder);
}

// A team left without groups stays in place, so the positions of the teams do not shift.
void FightMatchRound::RemoveEmptyGroups() {
  for (const auto& team : Teams) std::erase_if(team->Groups, [](const auto& group) { return group->Members.empty(); });
}

}  // namespace models
