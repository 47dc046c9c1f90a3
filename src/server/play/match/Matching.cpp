/*
 * Puts waiting parties into rounds and turns full rounds into fights. `Enter` checks a party, then
 * seats it in the first round with room for it or in a new one, whose clock adds robots in steps.
 * Each change goes through `Announce`, which tells the round's members and, once the round is
 * full, sets the clock for `StartFight`. A round counts as waiting while it is in `m_rounds`:
 * `RoundOf`, and with it `IsMatching`, looks nowhere else. From the moment a round is full,
 * `Cancel` no longer lets anyone out.
 */
#include "server/play/match/Matching.h"

#include "models/data/MapManager.h"
#include "models/general/Misc.h"
#include "models/play/RoomScheme.h"
#include "models/play/Search.h"
#include "models/player/Player.h"
#include "serialisation/room/MatchMessages.h"
#include "server/fight/Fights.h"
#include "server/fight/core/FightTuning.h"
#include "server/services/Players.h"
#include "server/services/Robots.h"

namespace server {

namespace {

bool IsRanked(const Map& map) { return map.GameMode == GameMode::Competition || map.GameMode == GameMode::LastStand; }

bool CanBeMatched(const Map& map) {
  return map.Enabled && HasFlag(map.Usage, MapUsage::Match) && (map.GameMode == GameMode::Fun || IsRanked(map));
}

// Only a solo competition map is ever swapped. A leader with 4 competition times gets the map
// asked for; with 5, the first last stand map that can be matched, or still the asked one if there
// is none.
Shared<Map> MapInTurn(const Shared<Map>& asked, const Player& leader) {
  if (asked->GameMode != GameMode::Competition || asked->IsTeamMode || leader.CompetitionTimes() % 2 == 0) return asked;
  for (const auto& [name, map] : MapManager::Instance().Maps()) {
    if (map->GameMode == GameMode::LastStand && CanBeMatched(*map)) return map;
  }
  return asked;
}

// Runs on the map asked for, before `MapInTurn` may swap it. The score check still holds
// afterwards, because the swap leads from one ranked mode to another.
void CheckEntry(const Map& map, const Player& player) {
  if (player.IsRobot()) return;
  Require(!Fights::Instance().IsFighting(player.UserId()) && !Matching::Instance().IsMatching(player.UserId()));
  Require(!IsRanked(map) || player.MaxScore() >= Misc::Get()->ScoreOfMatchFight, EC::FightMatchScoreNotEnough);
}

std::vector<int32_t> UserIdsOf(const FightMatchMemberSet& members) {
  std::vector<int32_t> userIds;
  for (const auto& member : members.AllMembers()) userIds.push_back(member->UserId);
  return userIds;
}

template <class Message>
void Tell(const FightMatchMemberSet& members, const Message& message) {
  for (const int32_t userId : UserIdsOf(members)) Send(userId, message);
}

Shared<FightMatchGroup> GroupOf(const Matching::Party& party, std::span<const int32_t> userIds) {
  auto group = New<FightMatchGroup>();
  // The owner is the party's leader even when the group holds just one other member of it.
  // `Cancel` relies on this to find all the groups of a party.
  group->OwerUserId = party.UserIds.front();
  group->LineGridFile = party.LineGridName;
  for (const int32_t userId : userIds) {
    const auto profile = Players::Instance().InfoOf(*Players::Instance().Find(userId));
    group->Members.push_back(New<FightMatchMember>(userId, profile, DateTime::Now(), profile->Score));
  }
  return group;
}

// Without teams, each of the party takes a team of their own. Returns whether there was room for all.
bool Seat(FightMatchRound& round, const Matching::Party& party) {
  // A failed call leaves the round unchanged. With teams the loop below runs once, and fails
  // before it adds anything; with one seat per team, this count already ensures a free team for
  // everybody.
  if (round.TotalMemberCount() + std::ssize(party.UserIds) > round.MaxTotalMemberCount) return false;
  // A user sits in a round at most once. This also turns away a robot that was picked a second
  // time.
  if (std::ranges::any_of(party.UserIds, [&](int32_t userId) { return !!round.GetMemberByUserId(userId); }))
    return false;
  // A party of 3 on a map with teams of 4 needs one team with at most 1 member; without teams it
  // is cut into three groups of 1, each for an empty team.
  const size_t size = round.MemberCountPerTeam > 1 ? party.UserIds.size() : 1;
  for (size_t first = 0; first < party.UserIds.size(); first += size) {
    const auto team = FirstThat(round.Teams, [&](const FightMatchTeam& candidate) {
      return candidate.TotalMemberCount() + static_cast<int32_t>(size) <= round.MemberCountPerTeam;
    });
    if (!team) return false;
    team->Groups.push_back(GroupOf(party, std::span(party.UserIds).subspan(first, size)));
  }
  return true;
}

// Returns a list of its own, so `Cancel` can remove groups from the teams while it walks through
// it.
std::vector<Shared<FightMatchGroup>> GroupsOf(const FightMatchRound& round) {
  std::vector<Shared<FightMatchGroup>> groups;
  for (const auto& team : round.Teams) groups.insert(groups.end(), team->Groups.begin(), team->Groups.end());
  return groups;
}

}  // namespace

FEATURE(Matching);

void Matching::Start() {
  Handle(&Matching::QuickMatch);
  Handle(&Matching::StopMatch);
  // A player who disconnects from a full round stays in it, since `Cancel` then does nothing.
  Sessions::Instance().OnLeft.Add(this, [this](Player& player) { Cancel(player.UserId()); });
  Fights::Instance().AddWaiting([this](int32_t userId) { return IsMatching(userId); });
}

void Matching::QuickMatch(Player& player, const StartFightQuickMatchReqMsg& request) {
  Enter(request.MapName, {{player.UserId()}});
}

void Matching::StopMatch(Player& player, const StopFightMatchReqMsg&) { Require(Cancel(player.UserId())); }

void Matching::Enter(const std::string& mapName, const Party& party) {
  auto map = MapManager::Instance().GetMapByName(mapName);
  Require(map && CanBeMatched(*map) && !party.UserIds.empty(), EC::InvalidArg);
  // All members are checked before any of them leaves a settled fight, so one refusal leaves the
  // whole party as it was.
  for (const int32_t userId : party.UserIds) CheckEntry(*map, *Players::Instance().Find(userId));
  for (const int32_t userId : party.UserIds) Fights::Instance().LeaveIfSettled(userId);
  map = MapInTurn(map, *Players::Instance().Find(party.UserIds.front()));

  // The search itself seats the party. The map name has to be compared first, or the party could
  // be seated in a round of another map.
  auto round =
      FirstThat(m_rounds, [&](Round& open) { return open.Record->MapName == map->Name && Seat(*open.Record, party); });
  if (!round) {
    round = OpenRound(*map);
    // A party too big for an empty round, such as 3 players on teams of 2, is refused here, before
    // the round joins the list.
    Require(Seat(*round->Record, party), EC::InvalidArg);
    m_rounds.push_back(round);
  }
  for (const int32_t userId : party.UserIds) Send(userId, NotifyStartFightMatchMsg{round->Record});
  Announce(*round);
}

Shared<Matching::Round> Matching::OpenRound(const Map& map) {
  const auto scheme = RoomSchemeManager::Instance().GetSchemeByName(map.RoomScheme);
  auto round = New<Round>();
  round->Record = New<FightMatchRound>(map.Name, scheme->TeamCount, scheme->MemberCountPerTeam,
                                       scheme->TeamCount * scheme->MemberCountPerTeam, ClientDeviceType{});
  // The round owns this clock, so the callback takes a plain reference; a shared pointer would
  // make the round keep itself alive.
  round->Clock.Every(FightTuning::Get().RobotJoinInterval, round.Get(), [this, &open = *round] { AddRobots(open); });
  return round;
}

void Matching::AddRobots(Round& round) {
  FightMatchRound& record = *round.Record;
  // Needs at least one member. That holds because `Enter` seats a party before it lists a round,
  // and `Cancel` drops a round without real users.
  const auto first = Players::Instance().Find(record.AllMembers().front()->UserId);
  const int32_t seats = record.MaxTotalMemberCount - record.TotalMemberCount();
  // Spreads the robots over the remaining steps. With 9 free seats and nobody else joining, the
  // steps ask for 9/3, 6/2 and 3/1, so 3 robots each time. Once the counter has run out the
  // divisor stays 1, and every further step asks for all the seats still free.
  for (const auto& robot : Robots::PickPeers(*first, seats / std::max(round.RobotStepsLeft--, 1)))
    Seat(record, {{robot->UserId()}});
  Announce(round);
}

void Matching::Announce(Round& round) {
  Tell(*round.Record, NotifyFightMatchRoundChangedMsg{round.Record});
  if (round.IsFull())
    round.Clock.After(FightTuning::Get().MatchSuccessPause, &round, [this, &round] { StartFight(round); });
}

void Matching::StartFight(Round& round) {
  // The record is held separately, because taking the round off the list may free it. Nothing
  // below may use `round`.
  const auto record = round.Record;
  // Done before the fight starts, so that its players no longer count as matching.
  std::erase(m_rounds, Share(&round));
  FightSetup setup{record->Map()};
  for (const auto& team : record->Teams) setup.Teams.push_back(UserIdsOf(*team));
  for (const auto& group : GroupsOf(*record)) {
    // The first group whose board the map offers decides; a chooser other than 0 means that the
    // choice is made.
    if (setup.ChooserId != 0 || !setup.Map->LineGridFile.Contains(group->LineGridFile)) continue;
    setup.LineGridName = group->LineGridFile;
    setup.ChooserId = group->OwerUserId;
  }
  Tell(*record, NotifyFightMatchSuccessMsg{});
  Fights::Instance().StartPvp(std::move(setup));
}

bool Matching::Cancel(int32_t userId) {
  const auto round = RoundOf(userId);
  // In a full round the start of the fight is already set, so nobody can leave it any more.
  if (!round || round->IsFull()) return false;
  FightMatchRound& record = *round->Record;
  const auto groups = GroupsOf(record);
  const int32_t leader =
      FirstThat(groups, [&](const auto& group) { return !!group.GetMemberByUserId(userId); })->OwerUserId;
  for (const auto& group : groups) {
    // Without teams a party is spread over several groups, which share nothing but their leader.
    if (group->OwerUserId != leader) continue;
    for (const auto& team : record.Teams) std::erase(team->Groups, group);
    Tell(*group, NotifyStopFightMatchMsg{});
  }
  // Robots alone do not keep a round waiting. The local pointer keeps the round alive for the call
  // below.
  if (std::ranges::none_of(UserIdsOf(record), &UserIdHelper::IsReal)) std::erase(m_rounds, round);
  Announce(*round);
  return true;
}

Shared<Matching::Round> Matching::RoundOf(int32_t userId) const {
  return FirstThat(m_rounds, [&](const Round& round) { return !!round.Record->GetMemberByUserId(userId); });
}

}  // namespace server
