/*
 * Runs ranked seasons from a configured table: it finds the current season, moves players into it,
 * adds up their fights and pays their awards. A player's stored season index is compared with the
 * latest one by Renew, which the fight count and the request handlers call first, so that points
 * and marks of an old season are not used in a new one. Totals live in a course per season on the
 * player, while the fight history is saved apart in the store. The course outlives the season,
 * because the close award is worked out from it afterwards.
 */
#include "server/progression/Seasons.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"
#include "common/timers/ServerTimestamp.h"
#include "models/data/Map.h"
#include "models/player/Hint.h"
#include "models/player/Player.h"
#include "models/progression/DivisionManager.h"
#include "models/progression/DivisionSeasonCourse.h"
#include "models/progression/Mission.h"
#include "serialisation/progression/SeasonMessages.h"
#include "server/core/Session.h"
#include "server/core/Store.h"
#include "server/services/Bag.h"

namespace server {
namespace {

constexpr std::string_view FightsKind = "SeasonFights";
constexpr int32_t MaxTrackNodes = 128;  // the taken marks have a bit each, in four words

// The newest first, all of one season.
struct SeasonFights {
  int32_t SeasonIndex{};
  List<Shared<DivisionSeasonFightRecord>> Records;
};
RECORD(SeasonFights, SeasonIndex, Records);

// A player with nothing stored gets an empty history with season index 0, so callers need no
// separate case for it.
SeasonFights LoadFights(const Player& player) {
  return Store::Instance().Load<SeasonFights>(FightsKind, ToText(player.UserId())).value_or(SeasonFights{});
}

// Finds the player's course or adds an empty one. Having a course is what counts as having taken
// part, both for the settlement hint in Renew and for the close award, so call this for a fight
// that counts and not merely to read.
Shared<DivisionSeasonCourse> CourseOf(Player& player, int32_t seasonIndex) {
  if (auto course = player.DivisionSeasonCourses.Find(seasonIndex)) return course;
  auto course = New<DivisionSeasonCourse>();
  course->UserId.Set(player.UserId());
  course->Index.Set(seasonIndex);
  player.DivisionSeasonCourses.Add(seasonIndex, course);
  return course;
}

void ResetSeasonMissions(Player& player) {
  for (const auto& record : player.MissionRecords.Values()) {
    const auto define = record->Define();
    if (!define || define->ResetMode != MissionResetMode::DivisionSeasonally) continue;
    record->Progress.Set(0);
    record->State.Set(define->State);
  }
}

// Puts a fight at the head of the stored history. The store holds one season for each player, so
// the first fight of another season replaces the whole old list.
void Keep(Player& player, int32_t seasonIndex, const SeasonFight& fight) {
  SeasonFights fights = LoadFights(player);
  if (fights.SeasonIndex != seasonIndex) fights = {seasonIndex, {}};
  const auto record =
      New<DivisionSeasonFightRecord>(DivisionSeasonFightRecord{.FightId = fight.FightId,
                                                               .UserId = player.UserId(),
                                                               .SeasonIndex = seasonIndex,
                                                               .Place = fight.Place,
                                                               .KillCount = fight.KillCount,
                                                               .MaxComboCount = fight.MaxComboCount,
                                                               .ErasedCellsCount = fight.ErasedCellsCount,
                                                               .Duration = fight.Duration,
                                                               .ExpDelta = fight.ExpDelta,
                                                               .Timestamp = ServerTimestamp::Instance().Now()});
  fights.Records.insert(fights.Records.begin(), record);
  // Cutting from the back drops the oldest: a 51st record pushes out the one that has been there
  // longest.
  if (fights.Records.size() > Seasons::MaxFightRecords) fights.Records.resize(Seasons::MaxFightRecords);
  Store::Instance().Save(FightsKind, ToText(player.UserId()), fights);
}

}  // namespace

FEATURE(Seasons);

void Seasons::Start() {
  Handle(&Seasons::TakePointAward);
  Handle(&Seasons::GetFightRecords);
  Handle(&Seasons::TakeCloseAward);
  Sessions::Instance().OnEntered.Add(this, [](Player& player) { Renew(player); });
  m_rounds.Every(60'000, this, [](Player& player) { Renew(player); });
}

// Walks forward from the first season while the next one has begun. The table has to be in order
// of opening date, since the walk stops at the first season still to come, and it has to hold at
// least one season. With openings on 1 March, 1 June and 1 September, 10 June gives index 1.
Shared<DivisionSeason> Seasons::Latest() {
  const DateTime today = ServerTimestamp::Instance().NowDateTime().Date();
  // Read once while the tables stay, not at each player's renewal and each mission counted.
  const auto table = ConfigManager::Instance().Get<List<Shared<DivisionSeason>>>("DivisionSeasons.json");
  const auto& seasons = *table;
  // A season's place in the table is its identity in courses, missions and players' records, so
  // inserting or reordering entries would shift what those stored numbers refer to.
  for (int32_t index = 0; index < seasons.Count(); ++index) seasons[index]->Index = index;
  int32_t latest = 0;
  while (seasons.HasIndex(latest + 1) && seasons[latest + 1]->OpenDateRange.MinValue <= today) ++latest;
  return seasons[latest];
}

// Differs from Latest between seasons: the latest one may have closed while its successor has not
// begun, and then this is null.
Shared<DivisionSeason> Seasons::Open() {
  const auto latest = Latest();
  const bool open = latest->StateAt(ServerTimestamp::Instance().NowDateTime()) == DivisionSeasonState::TodayOpened;
  return open ? latest : nullptr;
}

// Missions of other types pass at once. A season mission needs an open season with a map whose
// mode matches the fight, and that season's index in its own list; with no open season or no map
// it does not count.
bool Seasons::Counts(const MissionDefine& mission, GameMode mode) {
  if (mission.Type != MissionType::DivisionSeason) return true;
  const auto season = Open();
  return season && season->Map() && season->Map()->GameMode == mode && mission.SeasonIndexes.Contains(season->Index);
}

void Seasons::CountFight(Player& player, const SeasonFight& fight) {
  Renew(player);
  const auto season = Open();
  if (!season) return;
  DivisionSeasonCourse& course = *CourseOf(player, season->Index);
  // A snapshot of the player's standing, which TakeCloseAward later turns into a division; later
  // changes to the player's own figure do not reach it by themselves.
  course.Exp.Set(player.DivisionExp());
  course.TotalTimes.Add(1);
  // A bool adds 1 or 0, so fights that miss the first place or the win leave these totals
  // unchanged.
  course.FirstPlaceTimes.Add(fight.Place == 1);
  course.WinTimes.Add(fight.IsWin);
  course.MaxComboCount.Set(std::max(course.MaxComboCount(), fight.MaxComboCount));
  course.TotalErasedCellsCount.Add(fight.ErasedCellsCount);
  course.MaxKillCount.Set(std::max(course.MaxKillCount(), fight.KillCount));
  course.TotalKillCount.Add(fight.KillCount);
  course.MaxDuration.Set(std::max(course.MaxDuration(), fight.Duration));
  course.TotalDuration.Add(fight.Duration);
  course.TotalUsePropsCount.Add(fight.UsedProps);
  course.TotalUseAttackPropsCount.Add(fight.AttackProps);
  // Speed is in cells per minute, rounded down: 90 cells in 120 seconds give 90 * 60 / 120 = 45. A
  // fight of zero seconds is passed over to avoid dividing by zero.
  if (fight.Duration > 0)
    course.FastEraseSpeed.Set(std::max(course.FastEraseSpeed(), fight.ErasedCellsCount * 60 / fight.Duration));
  Keep(player, season->Index, fight);
}

// Compares the player's stored season with the latest and, when it is behind, jumps straight to
// the latest however many seasons were missed.
bool Seasons::Renew(Player& player) {
  const int32_t latest = Latest()->Index;
  if (player.DivisionSeasonIndex() >= latest) return false;
  // Only a season that the player took part in has a settlement to show.
  if (player.DivisionSeasonCourses.ContainsKey(player.DivisionSeasonIndex()) &&
      !player.HasHint(HintType::LastDivisionSeasonAward)) {
    const auto hint = New<Hint>();
    hint->UserId.Set(player.UserId());
    hint->Type.Set(HintType::LastDivisionSeasonAward);
    player.Hints.Add(static_cast<int32_t>(HintType::LastDivisionSeasonAward), hint);
  }
  // The index changes after the hint is decided, because the check above looks up the course of
  // the season being left.
  player.DivisionSeasonIndex.Set(latest);
  player.DivisionSeasonPoint.Set(0);
  player.DivisionSeasonPointAwardStates.Set(0);
  player.DivisionSeasonPointAwardStates1.Set(0);
  player.DivisionSeasonPointAwardStates2.Set(0);
  player.DivisionSeasonPointAwardStates3.Set(0);
  ResetSeasonMissions(player);
  return true;
}

// Points are a threshold and are not spent, so one total can open several nodes. Latest is used
// rather than Open, so nodes can still be taken after the season closes, until the next one
// begins.
void Seasons::TakePointAward(Player& player, const TakeDivisionSeasonPointAwardReqMsg& request) {
  Renew(player);
  const auto season = Latest();
  const auto& track = season->PointAwards;
  // The index is bounded by the track's length and by the marks available: on a track of 150
  // nodes, 127 is the last index accepted.
  Require(request.Index >= 0 && request.Index < std::min(track.Count(), MaxTrackNodes), EC::InvalidArg);
  Require(!player.GetDivisionSeasonPointAwardState(request.Index), EC::InvalidOperation);
  Require(player.DivisionSeasonPoint() >= track[request.Index]->Point, EC::InvalidOperation);
  for (const std::string& award : track[request.Index]->Awards) Bag::GiveAward(player, award);
  player.SetDivisionSeasonPointAwardState(request.Index, true);
}

// A history left over from an earlier season is answered with an empty list; it stays in the store
// until Keep replaces it.
GetDivisionSeasonFightRecordsRspMsg Seasons::GetFightRecords(Player& player,
                                                             const GetDivisionSeasonFightRecordsReqMsg&) {
  Renew(player);
  SeasonFights fights = LoadFights(player);
  GetDivisionSeasonFightRecordsRspMsg response;
  response.Records.clear();  // a list, even an empty one
  if (fights.SeasonIndex == Latest()->Index) response.Records = std::move(fights.Records);
  return response;
}

// The award of the division that the player ended the season before in; once.
void Seasons::TakeCloseAward(Player& player, const TakeDivisionSeasonCloseAwardReqMsg&) {
  Renew(player);
  // Looks one season back and no further, so a player who sat that season out is refused. In the
  // first season the index sought is -1, which has no course either.
  const auto course = player.DivisionSeasonCourses.Find(Latest()->Index - 1);
  Require(course != nullptr, EC::InvalidOperation);
  Require(!course->TakenCloseAward(), EC::InvalidOperation);
  // Experience below zero is looked up as zero.
  const int32_t division = DivisionManager::Instance().GetItem(std::max(course->Exp(), 0))->Division;
  const auto& awards = DivisionSeason::CloseAwards();
  // A division with no entry in the award list pays nothing, but the award is still marked as
  // taken below.
  if (awards.HasIndex(division)) {
    for (const std::string& award : awards[division]) Bag::GiveAward(player, award);
  }
  course->TakenCloseAward.Set(true);
}

}  // namespace server
