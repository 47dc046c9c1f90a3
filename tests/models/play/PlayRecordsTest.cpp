/*
 * Builds rooms, fight rounds and a score table by hand, without shipped tables, and checks the
 * searches over them. Rooms and rounds are walked team by team, so the order of teams and seats
 * decides which member a search finds first. The score table is filled from the lowest threshold
 * up, and a tier is looked up by the score it starts at.
 */
#include <gmock/gmock.h>

#include "models/play/FightMatchRound.h"
#include "models/play/Room.h"
#include "models/progression/ScoreManager.h"

namespace models {
namespace {

TEST(Room, FindsSeatsTeamByTeamAndIsHeldUpOnlyByWhoIsNotReady) {
  Room room(2, 3);
  EXPECT_TRUE(room.IsEmpty() && room.IsReady());
  EXPECT_FALSE(room.GetTeam(-1) || room.GetTeam(2));

  // Unions count from 1 and teams from 0, so union 1 is team 0.
  const auto owner = room.GetTeamByUnion(1)->GetMember(0), guest = room.GetTeamByUnion(2)->GetMember(0);
  owner->UserId = 7;
  owner->IsOwner = true;
  owner->State = RoomMemberState::Ready;
  EXPECT_TRUE(room.IsReady());
  guest->State = RoomMemberState::NotReady;
  EXPECT_FALSE(room.IsReady() || room.IsEmpty() || room.IsFull());
  EXPECT_EQ(room.JoinedMemberCount(), 2);
  EXPECT_EQ(room.GetJoinableMember(), room.GetTeam(0)->GetMember(1));

  // The copy takes the user and the ownership, but the seat keeps its own index and team. The old
  // seat is cleared afterwards, or two seats would answer to user 7.
  room.GetTeam(1)->GetMember(2)->CopyFrom(*owner);
  owner->Clear();
  EXPECT_EQ(room.Owner(), room.GetMemberByUserId(7));
  EXPECT_EQ(room.Owner()->Index, 2);
  EXPECT_EQ(room.Owner()->Team->Union, 2);
  EXPECT_EQ(room.GetFirstJoinedMember(), guest);
}

TEST(FightMatchRound, CountsAndSearchesAcrossItsTeams) {
  FightMatchRound round("", 2, 3, 6, {});
  EXPECT_FALSE(round.GetMaxScoreMember());
  const auto addGroup = [&](int32_t team, std::initializer_list<FightMatchMember> members) {
    auto group = round.Teams[team]->Groups.emplace_back(New<FightMatchGroup>());
    for (const auto& member : members) group->Members.push_back(New<FightMatchMember>(member));
    return group;
  };
  const auto pair = addGroup(0, {{.UserId = 1, .Score = 10}, {.UserId = 2, .Score = 30}});
  addGroup(1, {});
  addGroup(1, {{.UserId = 3, .Score = 30}})->IsRobot = true;
  // Users 2 and 3 both have 30; the one in the earlier team wins.
  EXPECT_EQ(round.GetMaxScoreMember()->UserId, 2);
  EXPECT_EQ(round.TotalMemberCount(), 3);
  EXPECT_EQ(round.RobotGroupCount(), 1);

  round.RemoveEmptyGroups();
  EXPECT_EQ(round.TotalGroupCount(), 2);
  EXPECT_TRUE(round.RemoveGroup(pair));
  EXPECT_FALSE(round.RemoveGroup(pair) || round.GetMemberByUserId(2));
}

TEST(ScoreManager, GivesEveryScoreATierAndOnlyEverLowers) {
  ScoreManager scores;
  EXPECT_THROW(scores.GetItem(0), std::out_of_range);
  // The level is the count before the push, so the tiers get levels 0, 1 and 2.
  for (const int32_t threshold : {0, 100, 300}) {
    scores.ScoreTable.push_back(New<ScoreItem>(ScoreItem{threshold, scores.ScoreTable.Count(), 200}));
  }
  for (const auto& [score, level] : {std::pair(-50, 0), {99, 0}, {100, 1}, {300, 2}, {10'000, 2}}) {
    EXPECT_EQ(scores.GetItem(score)->ScoreLevel, level) << score;
  }
  // The top tier starts at 300 and is 200 wide, so 499 is its last score. There is no lower bound:
  // -1000 passes unchanged.
  EXPECT_EQ(scores.ClampScore(600), 499);
  EXPECT_EQ(scores.ClampScore(-1000), -1000);
  EXPECT_EQ(scores.ClampScoreLevel(5), 2);
  EXPECT_EQ(scores.RandScore(1, 0), 100);
  EXPECT_NEAR(scores.RandScore(2, 0.1f), 300, 30);
}

}  // namespace
}  // namespace models
