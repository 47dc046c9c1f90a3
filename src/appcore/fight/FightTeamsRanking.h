#pragma once

#include <map>

#include "models/fight/context/FightTeam.h"

namespace appcore {

// A fight's teams in rank order: those that have finished, fastest first, then the others by the share they have
// cleared.
class FightTeamsRanking : public Object {
 public:
  // After every sort, which a change of any team's piece counts brings about.
  Event<FightTeamsRanking&> OnRankingChanged;

  void Init(const std::map<int32_t, Shared<FightTeam>>& teams);
  void UnInit();

  // Empty before `Init` and after `UnInit`.
  const std::vector<Shared<FightTeam>>& GetRanking() const { return m_ranking; }

 private:
  void OnFightTeamPropertyChanged(std::string_view name);
  void UpdateRanking();

  std::vector<Shared<FightTeam>> m_ranking;
  Subscriptions m_whileRanked;
};

}  // namespace appcore
