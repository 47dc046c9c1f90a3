#pragma once

#include <set>

#include "appcore/fight/BaseFightController.h"
#include "models/fight/results/TraditionalPvpFightResult.h"

namespace client {

// Comments on a race for as long as it exists: combos, finishers, the lead, overtaking, and the use of props.
class TraditionalPVPFightSysMsgDispatchers : public Object {
 public:
  // Fights of the two team schemes get no comments.
  explicit TraditionalPVPFightSysMsgDispatchers(IFightController& fightController);

 private:
  void OnBattleBegun();
  void OnLinked(int32_t operatorId);
  void OnSettled(const Shared<TraditionalPvpFightResult>& result);
  void OnSkillFired(const Shared<BasePropsSkill>& skill);
  void OnSkillAnswered(const Shared<BasePropsSkill>& skill, int32_t targetId, int32_t errorCode);
  void OnRankingChanged();
  void WatchLeader(const FightTeam& leader);
  void WatchOvertaking(const std::vector<Shared<FightTeam>>& ranking);
  // The nickname of the union's first player.
  std::string NameOf(int32_t side) const;

  Ref<IFightController> m_fight;
  Timer m_fifthSecondTimer;
  Timer m_leadTimer;
  Timer m_quietTimer;  // ranks change too fast at first to be worth a bubble
  bool m_checkRankChange = false;
  bool m_hintedHalf = false;
  std::optional<int32_t> m_leader;
  bool m_leaderKeptOver15Sec = false;
  std::optional<int32_t> m_announcedLeader;
  std::set<int32_t> m_frontTeams;  // the unions ahead of the player's
};

}  // namespace client
