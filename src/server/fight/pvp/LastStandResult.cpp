/*
 * Builds the result that one fighter is shown at the end of a last stand. LastStandResultFor goes
 * through the ordered standings, makes a summary line for each run and takes the fighter's own
 * place, time and cells received from the matching one. Grade and AwardHonors then turn those
 * figures into levels by counting the configured thresholds they reach, so both must run after the
 * figures are filled in.
 */
#include "server/fight/pvp/LastStandResult.h"

#include "models/fight/context/LastStandModeFightContext.h"
#include "server/fight/core/FightTuning.h"

namespace server {

namespace {

// How many of a measure's thresholds the figure reaches.
int32_t Steps(const std::string& measure, int32_t figure) {
  const auto thresholds = FightTuning::Get().LastStandThresholds.GetOrDefault(measure);
  // Thresholds of 10, 20 and 40 with a figure of 25 give 2. The order of the thresholds does not
  // matter.
  return static_cast<int32_t>(std::ranges::count_if(thresholds, [&](int32_t least) { return figure >= least; }));
}

const List<int32_t>& DefeatedBy(const Fighter& fighter) {
  return fighter.Context.As<LastStandModeFightContext>()->DefeatedUnionsId;
}

// The better half wins.
bool IsWinning(int32_t place, size_t count) { return place == 1 || static_cast<size_t>(place) <= count / 2; }

Shared<LastStandSimpleFightResult> LineOf(const LastStandRun& run, size_t count) {
  const Fighter& fighter = *run.Fighter;
  auto line = New<LastStandSimpleFightResult>();
  line->UserId = fighter.UserId;
  line->Union = fighter.Side->Union();
  line->Ranking = run.Place;
  // The half is rounded down: of 5 fighters, places 1 and 2 win. First place wins even when it is
  // the only one.
  line->IsWin = IsWinning(run.Place, count);
  line->EraseCount = fighter.Context->ErasedCellsCount();
  line->ValidCellsMaxCount = fighter.Side->Team->TotalDestroyablePieceCount();
  line->MaxComboCount = fighter.Context->MaxComboCount();
  line->DefeatCount = DefeatedBy(fighter).Count();
  return line;
}

void Grade(LastStandModeFightResult& result) {
  const auto grade = [&](ScoreLevelType type, const std::string& measure, int32_t figure) {
    const int32_t steps = Steps(measure, figure);
    // The count becomes the level directly and is not capped here, so a measure should have no
    // more thresholds than there are levels.
    result.LastStandScoreLevels.push_back({type, ScoreLevel(steps)});
    return steps;
  };
  // The erase grade goes by the longest combo; the number of cleared cells counts only for the
  // Erase honour below.
  result.EraseScore = grade(ScoreLevelType::Erase, "Combo", result.MaxCombo);
  result.SurviveScore =
      grade(ScoreLevelType::Survive, "Seconds", static_cast<int32_t>(result.SpentTime.TotalSeconds()));
  result.FightScore = grade(ScoreLevelType::Fight, "Defeats", result.DefeatedUnionsId.Count());
  // Adding 1 before dividing by 3 rounds the mean to the nearest whole: a sum of 8 gives 3, a sum
  // of 7 gives 2.
  result.ScoreOverall = ScoreLevel((result.EraseScore + result.SurviveScore + result.FightScore + 1) / 3);
}

void AwardHonors(LastStandModeFightResult& result, const Fighter& fighter) {
  int32_t earned = 0, cellsTaken = 0;
  for (const auto& [attacker, cells] : result.AttackerCellsCount) cellsTaken += cells;
  const auto award = [&](LastStandHonorType type, const std::string& measure, int32_t figure) {
    const int32_t steps = Steps(measure, figure);
    result.LastStandHonorLevels.push_back({type, LastStandHonorLevel(steps)});
    if (steps > 0) ++earned;
  };
  award(LastStandHonorType::Props, "Props", fighter.Context->UsingPropsTimes());
  award(LastStandHonorType::Erase, "Cleared", result.EraseCellCount);
  award(LastStandHonorType::Survive, "Seconds", static_cast<int32_t>(result.SpentTime.TotalSeconds()));
  award(LastStandHonorType::Attacked, "Taken", cellsTaken);
  award(LastStandHonorType::Attack, "Defeats", result.DefeatedUnionsId.Count());
  // Must stay last, because it is judged by how many of the awards above reached at least one
  // step.
  award(LastStandHonorType::Versatility, "Honors", earned);
}

}  // namespace

Shared<LastStandModeFightResult> LastStandResultFor(const Fighter& fighter,
                                                    const std::vector<LastStandRun>& standings) {
  auto result = New<LastStandModeFightResult>();
  result->AttackerCellsCount.clear();
  for (const LastStandRun& run : standings) {
    result->SimpleFightResults.push_back(LineOf(run, standings.size()));
    result->PlayerInfos[run.Fighter->UserId] = run.Fighter->Profile;
    // Compared by address, so the caller must pass the same object that the standings refer to; a
    // copy would leave place and time unfilled.
    if (run.Fighter != &fighter) continue;
    result->Ranking = run.Place;
    result->SpentTime = TimeSpan::FromMilliseconds(static_cast<double>(run.Duration));
    for (const auto& [attacker, cells] : run.CellsFrom) result->AttackerCellsCount[attacker] = cells;
  }
  result->UserId = fighter.UserId;
  result->PlayerInfo = fighter.Profile;
  result->IsWin = IsWinning(result->Ranking, standings.size());
  result->MaxCombo = fighter.Context->MaxComboCount();
  result->EraseCellCount = fighter.Context->ErasedCellsCount();
  result->DefeatedUnionsId = DefeatedBy(fighter);
  Grade(*result);
  AwardHonors(*result, fighter);
  return result;
}

}  // namespace server
