/*
 * Ranks teams by cleared share and picks the team that an attack should go to. Ranking decides who
 * is first or last, while a team in between is matched by its distance in pieces.
 */
#include "client/fight/fight/props/PropsTarget.h"

#include "client/fight/fight/hud/FightGauges.h"
#include "common/random/SafeRandom.h"

namespace client {

std::vector<Shared<FightTeam>> TeamsByProgress(const std::map<int32_t, Shared<FightTeam>>& teams) {
  std::vector<Shared<FightTeam>> ranking;
  ranking.reserve(teams.size());
  for (const auto& [side, team] : teams) ranking.push_back(team);
  std::ranges::stable_sort(ranking, std::greater{}, [](const auto& team) { return ClearedShare(*team); });
  return ranking;
}

std::optional<int32_t> ChooseTargetUnion(const std::map<int32_t, Shared<FightTeam>>& teams, int32_t myUnion) {
  if (teams.size() < 2 || !teams.contains(myUnion)) return std::nullopt;
  const Shared<FightTeam>& mine = teams.at(myUnion);
  auto ranking = TeamsByProgress(teams);
  if (ranking.front() == mine) return ranking[1]->Union();
  // At least two teams are certain here, so the index is 0 or more.
  if (ranking.back() == mine) return ranking[ranking.size() - 2]->Union();

  std::erase(ranking, mine);
  SafeRandom::Instance().Shuffle(ranking);  // breaks ties
  const auto remoteness = [&](const Shared<FightTeam>& team) {
    const int64_t lead = int64_t{team->TotalDestroyedPieceCount()} - mine->TotalDestroyedPieceCount();
    // Pairs compare by distance first, then by sign: with 50 pieces of one's own, 47 gives (3, -3)
    // and 53 gives (3, 3), so 47 is chosen.
    return std::pair(std::abs(lead), lead);
  };
  return std::ranges::min(ranking, {}, remoteness)->Union();
}

}  // namespace client
