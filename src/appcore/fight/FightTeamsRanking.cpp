/*
 * Keeps a fight's teams sorted by rank. Init subscribes to the teams and sorts once; later changes
 * of piece counts sort again, and listeners are told after each sort even if the order is
 * unchanged.
 */
#include "appcore/fight/FightTeamsRanking.h"
#include "common/records/MemberName.h"

namespace appcore {

namespace {

float ClearedShare(const FightTeam& team) {
  const int32_t total = team.TotalDestroyablePieceCount();
  // A team without pieces counts as 0, which avoids a division by zero.
  return total > 0 ? static_cast<float>(team.TotalDestroyedPieceCount()) / static_cast<float>(total) : 0;
}

bool RanksBefore(const Shared<FightTeam>& a, const Shared<FightTeam>& b) {
  if (a->FinishAllLayouts() != b->FinishAllLayouts()) return a->FinishAllLayouts();
  if (a->FinishAllLayouts()) return a->SpentMillisecond() < b->SpentMillisecond();
  // The share is negated so that the larger comes first: 0.75 and 0.5 compare as -0.75 < -0.5.
  // Equal shares go by the lower union.
  return std::pair(-ClearedShare(*a), a->Union()) < std::pair(-ClearedShare(*b), b->Union());
}

}  // namespace

void FightTeamsRanking::Init(const std::map<int32_t, Shared<FightTeam>>& teams) {
  for (const auto& [side, team] : teams) {
    m_whileRanked.Add(team->PropertyChanged, this, &FightTeamsRanking::OnFightTeamPropertyChanged);
    m_ranking.push_back(team);
  }
  UpdateRanking();
}

void FightTeamsRanking::UnInit() {
  m_whileRanked.Clear();
  m_ranking.clear();
}

void FightTeamsRanking::OnFightTeamPropertyChanged(std::string_view name) {
  static const MemberName<FightTeam> destroyed = &FightTeam::TotalDestroyedPieceCount,
                                     destroyable = &FightTeam::TotalDestroyablePieceCount;
  if (name == destroyed || name == destroyable) UpdateRanking();
}

void FightTeamsRanking::UpdateRanking() {
  std::ranges::stable_sort(m_ranking, RanksBefore);
  OnRankingChanged(*this);
}

}  // namespace appcore
