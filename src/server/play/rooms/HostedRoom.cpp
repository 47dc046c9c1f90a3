/*
 * Holds the rules of a single room: who sits where, who is ready, and when its members may play.
 * Callers check what a player may ask; the methods here check what the room's state allows, change
 * the record and then tell the people in it. `Members` fixes the order that the rest builds on:
 * its first entry is the owner, who leads the party in matching, and its last is the first to go
 * when seats run short. A game is handed to `Fights` or `Matching`, and `IsPlaying` asks those two
 * instead of keeping a state of its own.
 */
#include "server/play/rooms/HostedRoom.h"

#include "models/data/MapManager.h"
#include "models/player/Player.h"
#include "models/progression/LineGridRace.h"
#include "serialisation/room/RoomMessages.h"
#include "server/fight/Fights.h"
#include "server/play/match/Matching.h"
#include "server/services/Contacts.h"
#include "server/services/Players.h"
#include "server/services/Robots.h"

namespace server {

namespace {

Shared<RoomScheme> SchemeNamed(const std::string& name) { return RoomSchemeManager::Instance().GetSchemeByName(name); }

Shared<Map> CheckedMap(const std::string& schemeName, const std::string& mapName, const Shared<RoomOption>& option) {
  auto map = MapManager::Instance().GetMapByName(mapName);
  const auto scheme = SchemeNamed(schemeName);
  Require(map && map->Enabled && HasFlag(map->Usage, MapUsage::Room) && scheme && option, EC::InvalidArg);
  // A custom map needs exactly its own scheme, and one that can fight. For any other map, every
  // scheme that can match will do.
  Require(map->GameMode == GameMode::Room ? scheme->CanFight && schemeName == map->RoomScheme : scheme->CanMatch,
          EC::InvalidArg);
  return map;
}

// A custom room holds every team of its fight; one for matching holds only the party's own.
int32_t TeamCountOf(const Map& map) {
  return map.GameMode == GameMode::Room ? SchemeNamed(map.RoomScheme)->TeamCount : 1;
}

// The size comes from the scheme that the map names, which in a room for matching may differ from
// the scheme requested.
int32_t TeamSizeOf(const Map& map) { return SchemeNamed(map.RoomScheme)->MemberCountPerTeam; }

void Occupy(RoomMember& seat, int32_t userId, bool isOwner) {
  seat.UserId = userId;
  seat.Info = ProfileOf(userId);
  seat.IsOwner = isOwner;
  // The owner and robots are ready as soon as they sit down; everybody else has to say so.
  seat.State = isOwner || UserIdHelper::IsRobot(userId) ? RoomMemberState::Ready : RoomMemberState::NotReady;
}

}  // namespace

HostedRoom::HostedRoom(int64_t id, int32_t ownerId, const std::string& schemeName, const std::string& mapName,
                       const Shared<RoomOption>& option) {
  // Throws before anything is filled in, so a refused request makes no room.
  const auto map = CheckedMap(schemeName, mapName, option);
  m_room->Id = id;
  m_room->LineGridFile = "";
  LayOut(schemeName, *map, *option);
  Occupy(*m_room->GetJoinableMember(), ownerId, true);
}

void HostedRoom::LayOut(const std::string& schemeName, const Map& map, const RoomOption& option) {
  m_room->SchemeName = schemeName;
  m_room->MapName = map.Name;
  // The room gets its own copy, so that it doesn't share the option object of the request.
  m_room->Option = New<RoomOption>(option);
  m_room->Rebuild(TeamCountOf(map), TeamSizeOf(map));
}

void HostedRoom::Rebuild(const std::string& schemeName, const std::string& mapName, const Shared<RoomOption>& option) {
  const auto map = CheckedMap(schemeName, mapName, option);
  // A custom room cannot become one for matching, nor the other way round.
  Require(map->GameMode == m_room->Map()->GameMode, EC::InvalidArg);
  // Checked before anyone is put out. Members then go from the back of the list: with 5 members
  // and a new layout of 2 teams of 2, one goes, a robot if there is any.
  Require(!IsPlaying(), EC::RoomIsFighting);
  while (m_room->JoinedMemberCount() > TeamCountOf(*map) * TeamSizeOf(*map)) Leave(Members().back(), true);

  // Read before the new layout, since everyone is seated afresh after it. The owner comes first
  // and so gets the first seat; other people have to make themselves ready again.
  const auto members = Members();
  LayOut(schemeName, *map, *option);
  for (const int32_t userId : members) Occupy(*m_room->GetJoinableMember(), userId, userId == members.front());
  Tell(NotifyRebuildRoomMsg{m_room});
}

void HostedRoom::SelectBoard(const std::string& boardName) {
  const auto map = m_room->Map();
  // An empty name takes the choice back and is allowed on every map. A competition map accepts no
  // other.
  Require(boardName.empty() || (map->GameMode != GameMode::Competition && map->LineGridFile.Contains(boardName)),
          EC::InvalidArg);
  m_room->LineGridFile = boardName;
  // -1 stands for nobody; `StartFight` turns it into the 0 that a fight setup uses.
  m_room->ChooseMapPlayerUserId = boardName.empty() ? -1 : m_room->Owner()->UserId;
  Tell(NotifySelectRoomLineGridFileMsg{boardName});
}

void HostedRoom::Invite(int32_t inviterId, int32_t guestId, int32_t unionId, int32_t index) {
  Require(!Has(guestId), EC::MemberExists);
  Require(!m_room->IsFull(), EC::RoomFull);
  // Repeating an invitation adds no second entry but does notify the guest again. Invitations from
  // different members are kept side by side.
  m_invitations.emplace(guestId, inviterId);
  Send(guestId, NotifyInvitedByRoomMsg{New<RoomInviteInfo>(RoomInviteInfo{
                    inviterId, ProfileOf(inviterId)->NickName, m_room->Id, m_room->MapName, unionId, index})});
}

int32_t HostedRoom::CheckJoin(int32_t guestId) const {
  if (Has(guestId)) return EC::MemberExists;
  // One invitation is enough, whoever sent it. Without one the room is reported as not found, just
  // like an abandoned room.
  if (IsAbandoned() || std::ranges::none_of(m_invitations, [&](const auto& one) { return one.first == guestId; }))
    return EC::NotFoundRoom;
  if (IsPlaying()) return EC::RoomIsFighting;
  return m_room->IsFull() ? EC::RoomFull : EC::Success;
}

// Callers run `CheckJoin` first: the code below counts on a free seat and doesn't check for one.
void HostedRoom::Join(int32_t guestId, int32_t unionId, int32_t index) {
  // Joining uses up every invitation of this guest, not just one.
  std::erase_if(m_invitations, [&](const auto& one) { return one.first == guestId; });
  const auto team = m_room->GetTeamByUnion(unionId);
  // A negative index means any empty seat of that team. An unknown team or a taken seat falls
  // through to the first free seat of the room.
  auto seat = !team ? nullptr : index < 0 ? team->GetMemberByState(RoomMemberState::Empty) : team->GetMember(index);
  if (!seat || seat->IsJoined()) seat = m_room->GetJoinableMember();
  Occupy(*seat, guestId, false);
  Tell(NotifyJoinRoomMsg{seat->Team->Index, seat->Index, guestId, seat->Info, false, seat->State});
}

void HostedRoom::Leave(int32_t userId, bool isKicked) {
  // A room that is being matched leaves the round as a whole, because `Cancel` takes out the
  // entire party.
  if (!UserIdHelper::IsRobot(userId)) Matching::Instance().Cancel(userId);
  // Has to be asked before the seat is cleared, while the room still has its owner.
  const bool wasOwner = IsOwner(userId);
  m_room->GetMemberByUserId(userId)->Clear();
  // The heir is the first person left in seat order, never a robot; 0 means that the owner stays
  // the same or that nobody is left.
  const int32_t heirId = wasOwner && !IsAbandoned() ? People().front() : 0;
  if (heirId != 0) Occupy(*m_room->GetMemberByUserId(heirId), heirId, true);

  const NotifyLeaveRoomMsg notice{userId, heirId, isKicked};
  // The one who left is no longer among the people that `Tell` reaches.
  Send(userId, notice);
  Tell(notice);
}

void HostedRoom::SetReady(int32_t userId, bool isReady) {
  Require(!IsOwner(userId));
  m_room->GetMemberByUserId(userId)->State = isReady ? RoomMemberState::Ready : RoomMemberState::NotReady;
  if (isReady)
    Tell(NotifyMakeRoomMemberReadyMsg{userId});
  else
    Tell(NotifyMakeRoomMemberNotReadyMsg{userId});
}

void HostedRoom::StartFight() {
  const auto map = m_room->Map();
  Require(map->GameMode == GameMode::Room);
  RequireAllReady();

  // Robots fill the empty seats for a host who plays alone. Once friends have joined, the room plays among those whom
  // the host brought in, robots that were invited included. Enough for every seat, since some may sit here already.
  const bool fillsSeats = map->SupplyRobotsInRoom && People().size() == 1;
  // The owner is the measure for the robots. In a room of 4 seats that holds the owner and one
  // robot, 4 are asked for; if one of them sits here already, 3 remain for the 2 empty seats.
  auto robots = Robots::PickPeers(*Players::Instance().Find(Members().front()), fillsSeats ? m_room->MemberCount() : 0);
  std::erase_if(robots, [this](const auto& robot) { return Has(robot->UserId()); });
  FightSetup setup{map, {}, m_room->LineGridFile, std::max(m_room->ChooseMapPlayerUserId, 0)};
  auto nextRobot = robots.begin();
  for (const auto& team : m_room->Teams) {
    std::vector<int32_t> side;
    for (const auto& seat : team->Members) {
      if (seat->IsJoined())
        side.push_back(seat->UserId);
      else if (nextRobot != robots.end())
        side.push_back((*nextRobot++)->UserId());
    }
    // Empty teams are left out, so a player alone with no robots makes one side and is refused
    // below.
    if (!side.empty()) setup.Teams.push_back(std::move(side));
  }
  Require(setup.Teams.size() >= 2, EC::NotFoundTeam);
  Fights::Instance().StartPvp(std::move(setup));
  ResetReadiness();
}

void HostedRoom::StartMatch() {
  RequireAllReady();
  // A refusal from `Enter` ends the method here, and everyone stays ready.
  Matching::Instance().Enter(m_room->MapName, {Members(), m_room->LineGridFile});
  ResetReadiness();
}

void HostedRoom::RequireAllReady() const {
  Require(!IsPlaying(), EC::RoomIsFighting);
  Require(m_room->IsReady(), EC::AllMustBeReady);
}

// Nobody is pulled into the next game while they still read the results of this one.
void HostedRoom::ResetReadiness() {
  for (const int32_t userId : People()) {
    if (!IsOwner(userId)) SetReady(userId, false);
  }
}

std::vector<int32_t> HostedRoom::Members() const {
  auto seats = m_room->Seats();
  // False sorts before true, so the owner's pair comes first, then (true, false) for other people
  // and (true, true) for robots. The stable sort keeps the seat order within each kind.
  std::ranges::stable_sort(
      seats, {}, [](const auto& seat) { return std::pair(!seat->IsOwner, UserIdHelper::IsRobot(seat->UserId)); });
  std::vector<int32_t> userIds;
  for (const auto& seat : seats) {
    if (seat->IsJoined()) userIds.push_back(seat->UserId);
  }
  return userIds;
}

std::vector<int32_t> HostedRoom::People() const {
  auto userIds = Members();
  std::erase_if(userIds, UserIdHelper::IsRobot);
  return userIds;
}

bool HostedRoom::IsPlaying() const {
  // Only people are asked, because a robot may be playing elsewhere without holding up this room.
  return std::ranges::any_of(People(), [](int32_t userId) {
    return Fights::Instance().IsFighting(userId) || Matching::Instance().IsMatching(userId);
  });
}

}  // namespace server
