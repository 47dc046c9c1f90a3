/*
 * Checks the season rules at two levels. The fixture's tests call Seasons directly on a player in
 * memory, with the calendar moved to a chosen day by OnTheDay, while the last test sends season
 * requests to a server process. Counting a fight ties the player to the running season, and a
 * later renewal compares against that to decide whether the track starts anew and whether there is
 * a settlement to show.
 */
#include <gtest/gtest.h>

#include "common/timers/ServerTimestamp.h"
#include "models/general/EC.h"
#include "models/player/Hint.h"
#include "models/player/Player.h"
#include "models/progression/DivisionSeasonCourse.h"
#include "models/progression/Mission.h"
#include "serialisation/progression/HintMessages.h"
#include "serialisation/progression/MissionMessages.h"
#include "serialisation/progression/SeasonMessages.h"
#include "server/core/Store.h"
#include "server/progression/Missions.h"
#include "server/progression/Seasons.h"
#include "support/common/Folders.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

// The server's calendar on a day of the shipped seasons.
struct OnTheDay {
  // Shifts the real clock by the distance from now to noon of the given day, so time still runs on
  // but starts twelve hours from either midnight. ServerTimestamp is handed the address of the
  // member, which is why the destructor has to take it out again before the clock is gone.
  explicit OnTheDay(DateTime day) : clock(day.AddHours(12) - DateTime::UtcNow()) { ServerTimestamp::Install(&clock); }
  ~OnTheDay() { ServerTimestamp::Install(nullptr); }
  SystemServerTimestamp clock;
};

const DateTime InBlossom2026(2026, 5, 10), InSunshine2026(2026, 8, 10);  // the seasons of index 1 and 2
const DateTime BeforeTheFirst(2025, 6, 1);

struct SeasonsTest : testing::Test {
  // The tables and the folder are members and thus ready before this body runs. AddMissing gives
  // the player the mission records that the tests look up by name.
  SeasonsTest() {
    Store::Instance().Open(folder.Path() / "server.db");
    player.UserId.Set(10001);
    Missions::AddMissing(player);
  }
  // Runs before the members are destroyed, so the store is closed while its folder still exists.
  ~SeasonsTest() override { Store::Instance().Close(); }

  support::ShippedTables tables;
  support::TemporaryFolder folder;
  Player player;
};

TEST_F(SeasonsTest, ASeasonMissionCountsOnlyRankedFightsOfItsSeasonsMode) {
  const auto& mission = *DefineManager::Instance().GetDefine<MissionDefine>("Season_Ranked_Daily_Play");
  {
    // Kept in a block of its own because the destructor uninstalls whatever clock is set: if two
    // of these overlapped, the one that ended first would leave the other without a clock.
    OnTheDay day(InBlossom2026);
    EXPECT_TRUE(Seasons::Counts(mission, GameMode::Competition));
    EXPECT_FALSE(Seasons::Counts(mission, GameMode::LastStand));
    EXPECT_TRUE(Seasons::Counts(*DefineManager::Instance().GetDefine<MissionDefine>("Daily_Play"), GameMode::Fun))
        << "other missions are not the seasons' to judge";
  }
  OnTheDay day(BeforeTheFirst);
  EXPECT_FALSE(Seasons::Counts(mission, GameMode::Competition)) << "no season runs";
}

TEST_F(SeasonsTest, ARankedFightFillsTheSeasonsCourseAndItsHistory) {
  OnTheDay day(InBlossom2026);
  // Set before the fights, because the course takes over the player's own value. The deltas of 20
  // and -12 are not added to it, which would give 128 instead of the 120 expected below.
  player.DivisionExp.Set(120);
  Seasons::CountFight(player, {.FightId = 5,
                               .Place = 1,
                               .IsWin = true,
                               .MaxComboCount = 4,
                               .ErasedCellsCount = 60,
                               .Duration = 120,
                               .ExpDelta = 20,
                               .UsedProps = 2,
                               .AttackProps = 1});
  // The fields left out keep their defaults, so this fight adds no win and no props. It beats the
  // first in combo but not in duration, which tells the maxima apart from the latest values.
  Seasons::CountFight(
      player, {.FightId = 6, .Place = 3, .MaxComboCount = 7, .ErasedCellsCount = 30, .Duration = 30, .ExpDelta = -12});
  const auto course = player.DivisionSeasonCourses.Find(1);
  ASSERT_TRUE(course);
  EXPECT_EQ(player.DivisionSeasonIndex(), 1);
  EXPECT_EQ(course->Exp(), 120);
  EXPECT_EQ(course->TotalTimes(), 2);
  EXPECT_EQ(course->FirstPlaceTimes(), 1);
  EXPECT_EQ(course->WinTimes(), 1);
  EXPECT_EQ(course->MaxComboCount(), 7);
  EXPECT_EQ(course->TotalErasedCellsCount(), 90);
  EXPECT_EQ(course->MaxDuration(), 120);
  EXPECT_EQ(course->TotalDuration(), 150);
  // The first fight erased 60 cells in 120 seconds, 30 a minute; the second 30 in 30 seconds, 60 a
  // minute. The best single fight counts, not the average of 36 over both.
  EXPECT_EQ(course->FastEraseSpeed(), 60) << "cells a minute of the quickest fight";
  EXPECT_EQ(course->TotalUsePropsCount(), 2);
  EXPECT_EQ(course->TotalUseAttackPropsCount(), 1);
}

TEST_F(SeasonsTest, ANewSeasonStartsTheTrackAnewAndLeavesTheSettlementToShow) {
  {
    OnTheDay day(InBlossom2026);
    // This fight puts the player into season 1. Without it the renewal would have no earlier
    // season to settle and would leave no hint, as with the newcomer below.
    Seasons::CountFight(player, {.FightId = 5, .Place = 2});
    player.DivisionSeasonPoint.Set(300);
    player.SetDivisionSeasonPointAwardState(3, true);
    player.MissionRecords.Find("Season_Ranked_Season_Play")->Progress.Set(7);
    player.MissionRecords.Find("Season_Ranked_Daily_Play")->Progress.Set(1);
    EXPECT_FALSE(Seasons::Renew(player)) << "still the same season";
  }
  OnTheDay day(InSunshine2026);
  ASSERT_TRUE(Seasons::Renew(player));
  EXPECT_EQ(player.DivisionSeasonIndex(), 2);
  EXPECT_TRUE(player.HasHint(HintType::LastDivisionSeasonAward));
  EXPECT_EQ(player.DivisionSeasonPoint(), 0);
  EXPECT_FALSE(player.GetDivisionSeasonPointAwardState(3));
  EXPECT_EQ(player.MissionRecords.Find("Season_Ranked_Season_Play")->Progress(), 0);
  EXPECT_EQ(player.MissionRecords.Find("Season_Ranked_Daily_Play")->Progress(), 1) << "the day renews its own";
  // The first call has already moved the player to season 2, so renewing again on the same day
  // changes nothing.
  EXPECT_FALSE(Seasons::Renew(player));

  Player newcomer;
  ASSERT_TRUE(Seasons::Renew(newcomer));
  EXPECT_FALSE(newcomer.HasHint(HintType::LastDivisionSeasonAward)) << "no season played, nothing to settle";
}

// The shipped track's first node takes 20 stars; the day's ranked round gives as many, here on arrival.
TEST(SeasonRequestsTest, TheTrackPaysAReachedNodeOnceAndRefusesTheRest) {
  support::ShippedTables tables;
  const std::map<std::string, std::string> onArrival{
      {"MissionDefines/Season.json", R"({"Season_Ranked_Daily_Play": {"EntityType": "LoginMission"}})"}};
  support::ServerProcess server(onArrival);
  support::ProtocolClient client(server);
  client.EnterAs("Maple");
  const std::string mission = "Season_Ranked_Daily_Play";
  // The award brings the 20 points that node 0 needs, so it has to be claimed before any node is
  // asked for.
  ASSERT_EQ(client.Ask<TakeMissionAwardRspMsg>(TakeMissionAwardReqMsg{mission, -1}).ErrorCode, EC::Success);

  const auto take = [&](int32_t index) {
    return client.Ask<TakeDivisionSeasonPointAwardRspMsg>(TakeDivisionSeasonPointAwardReqMsg{index});
  };
  const auto first = take(0);
  EXPECT_EQ(first.ErrorCode, EC::Success);
  EXPECT_EQ(first.Index, 0);
  EXPECT_EQ(take(0).ErrorCode, EC::InvalidOperation) << "once";
  EXPECT_EQ(take(1).ErrorCode, EC::InvalidOperation) << "not reached";
  // Indexes off the track answer InvalidArg, unlike nodes that exist but are already taken or not
  // yet reached.
  for (const int32_t index : {-1, 9, 128, 4000}) EXPECT_EQ(take(index).ErrorCode, EC::InvalidArg) << index;

  const auto fights = client.Ask<GetDivisionSeasonFightRecordsRspMsg>(GetDivisionSeasonFightRecordsReqMsg{});
  EXPECT_EQ(fights.ErrorCode, EC::Success);
  EXPECT_FALSE(fights.Records.IsAbsent()) << "an empty list, never nil";
  EXPECT_EQ(client.Ask<TakeDivisionSeasonCloseAwardRspMsg>(TakeDivisionSeasonCloseAwardReqMsg{}).ErrorCode,
            EC::InvalidOperation)
      << "no season before to close";
  // Removing a hint succeeds even though a first season leaves none to remove.
  EXPECT_EQ(client.Ask<RemoveHintRspMsg>(RemoveHintReqMsg{HintType::LastDivisionSeasonAward}).ErrorCode, EC::Success);

  support::ProtocolClient again(server);
  const auto after = again.EnterAs("Maple");
  EXPECT_TRUE(after->GetDivisionSeasonPointAwardState(0));
  // Taking a node does not spend the points: all 20 are still there.
  EXPECT_EQ(after->DivisionSeasonPoint(), 20);
}

}  // namespace
}  // namespace server
