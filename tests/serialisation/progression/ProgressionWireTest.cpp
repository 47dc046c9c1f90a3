/*
 * Pins the bytes of the rank, race, season, achievement and mission types. Requests and notices go
 * through a table. The rank rows get the same player from one helper, so that their tests differ
 * only in their own figures, and the stored records are checked both by writing and by reading.
 */
#include "models/general/AccountEnums.h"
#include "serialisation/progression/AchievementMessages.h"
#include "serialisation/progression/AwardMessages.h"
#include "serialisation/progression/KoiMessages.h"
#include "serialisation/progression/MissionMessages.h"
#include "serialisation/progression/RaceMessages.h"
#include "serialisation/progression/RankMessages.h"
#include "serialisation/progression/SeasonMessages.h"
#include "support/serialisation/Wire.h"

namespace serialisation {
namespace {

using support::FromWire;
using support::WireOf;

TEST(ProgressionWire, MessagesHaveTheirBytes) {
  // Enum members of the same name need not share a number: Top is 02 in ScoreRankType and 01 in
  // LineGridRaceRankType. A small negative number takes one byte, so -1 is FF, and a map with one
  // entry starts with 81.
  const std::pair<std::string, std::string> cases[] = {
      {WireOf(GetDivisionRanksReqMsg{DivisionRankType::LastSeason, 0}), "92 01 00"},
      {WireOf(GetScoreRanksRspMsg{0, ScoreRankType::Top, List<Shared<ScoreRank>>::Empty(), nullptr, 9}),
       "95 00 02 90 C0 09"},
      {WireOf(GetLineGridRaceReqMsg{LineGridRaceRankType::Top, nullptr}), "92 01 C0"},
      {WireOf(GetDivisionSeasonFightRecordsRspMsg{}), "92 00 C0"},
      {WireOf(GetAchievementRecordsReqMsg{300}), "91 CD 01 2C"},
      {WireOf(GetAchievementRecordsRspMsg{0, {{"x", nullptr}}}), "92 00 81 A1 78 C0"},
      {WireOf(BatchTakeMissionAwardReqMsg{MissionType::NewDay7GuideFreshmanGift}), "91 18"},
      {WireOf(TakeMissionAwardReqMsg{"x", -1}), "92 A1 78 FF"},
      {WireOf(TakeSignedinAwardReqMsg{31}), "91 1F"},
      {WireOf(NotifyMissionsResetMsg{}), "90"},
      {WireOf(NotifyKoiDrawAwardMsg{.Id = 3, .Amount = 500}), "92 03 CD 01 F4"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

template <class Row>
Row Filled() {
  Row row;
  // Assigns through the base, so only the player's part of the row is replaced and the figures of
  // the derived type keep their start values.
  static_cast<RankedPlayer&>(row) = {.UserId = 2,
                                     .NickName = "n",
                                     .HeadIcon = "i",
                                     .HeadFrame = "f",
                                     .Sex = Sex::Male,
                                     .Fashion = "o",
                                     .VipExpiredTimestamp = 8,
                                     .VipGrowth = 9};
  // Compiled only for rows that have a Place; this lets LineGridRace, whose bytes open with its
  // DefineName, use the same helper.
  if constexpr (requires { row.Place; }) row.Place = 1;
  return row;
}

TEST(ProgressionWire, RankRowsHaveTheirFiguresBetweenTheLooksAndTheMembership) {
  // UserId 2, the name, the icon, the frame, the sex and the fashion. The spaces at both ends let
  // the text be joined to the bytes around it. The VIP values 08 09 belong to the same base but
  // come after the row's own figures, so the base's keys are not contiguous.
  const std::string looks = " 02 A1 6E A1 69 A1 66 01 A1 6F ";
  auto score = Filled<ScoreRank>();
  score.Score = 5;
  // 57.5 has an exact binary form, so the four bytes after CA, 42 66 00 00, involve no rounding.
  score.WinRate = 57.5f;
  EXPECT_EQ(WireOf(score), "9B 01" + looks + "05 CA 42 66 00 00 08 09");
  auto pass = Filled<PassRank>();
  pass.ChapterIndex = 5;
  pass.LevelIndex = 6;
  EXPECT_EQ(WireOf(pass), "9B 01" + looks + "05 06 08 09");
  auto single = Filled<SingleLineGridRaceRank>();
  single.Duration = -1;
  EXPECT_EQ(WireOf(single), "9A 01" + looks + "FF 08 09");
  auto race = Filled<LineGridRace>();
  race.DefineName = "x";
  // 70,000 does not fit in 16 bits, so it is written as CE with four bytes, 00 01 11 70.
  race.Duration = 70000;
  EXPECT_EQ(WireOf(race), "9A A1 78" + looks + "CE 00 01 11 70 08 09");
  // No figures are set here: the 00 and the float zero are what a new DivisionRank holds.
  EXPECT_EQ(WireOf(Filled<DivisionRank>()), "9B 01" + looks + "00 CA 00 00 00 00 08 09");
  EXPECT_EQ(WireOf(Filled<StarRank>()), "9A 01" + looks + "00 08 09");
}

TEST(ProgressionWire, RecordsHaveTheirKeys) {
  const DivisionSeasonFightRecord fight{.FightId = 300,
                                        .UserId = 27,
                                        .SeasonIndex = 2,
                                        .Place = 1,
                                        .KillCount = 3,
                                        .MaxComboCount = 5,
                                        .ErasedCellsCount = 40,
                                        .Duration = 95,
                                        .ExpDelta = -12};
  // ExpDelta -12 is the single byte F4; the 00 after it is a tenth entry that the test leaves
  // unset.
  EXPECT_EQ(WireOf(fight), "9A CD 01 2C 1B 02 01 03 05 28 5F F4 00");

  DivisionSeasonCourse course;
  course.Index.Set(3);
  course.TakenCloseAward.Set(true);
  // Seventeen entries need the long header DC 00 11. Index is the third and TakenCloseAward, C3,
  // the thirteenth.
  EXPECT_EQ(WireOf(course), "DC 00 11 00 00 03 00 00 00 00 00 00 00 00 00 C3 00 00 00 00");

  const auto achievement = FromWire<Shared<AchievementRecord>>("96 07 2A A1 78 01 0A 05");
  EXPECT_EQ(std::tuple(achievement->UserId(), achievement->State(), achievement->Progress(),
                       achievement->FinishedTimestamp()),
            std::tuple(42, AchievementState::Finished, 10, 5));
  // Same layout as the achievement above, but Finished is 2 here and 1 there, and the last entry
  // counts finishes instead of giving a time.
  const auto mission = FromWire<Shared<MissionRecord>>("96 07 2A A1 78 02 0A 05");
  EXPECT_EQ(std::tuple(mission->State(), mission->Progress(), mission->FinishTimes()),
            std::tuple(MissionState::Finished, 10, 5));
}

}  // namespace
}  // namespace serialisation
