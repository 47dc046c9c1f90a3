#pragma once

#include "client/fight/fight/status/FightPlayerStatus.h"
#include "client/ui/binding/PooledRows.h"

namespace client {

// The cards of a classic fight's players: the player's own, then team mates, then rivals.
class PlayerStatusManager : public Component {
 public:
  Event<const Shared<IFightContext>&> OnOtherPlayerClickEvent;

  void Init(IFightController& fightController);
  void UnInit();
  void DisableRankFrameEffect();
  // Covers each card with its player's standing.
  void ShowPlayerBriefInfo();
  void HidePlayerBriefInfo();
  // Empty for a stranger.
  Ref<FightPlayerStatus> GetPlayerStatus(int32_t userId) const;

 private:
  void AddOthers(bool teamMates);
  void OnNotifyFireSkill(const Shared<BasePropsSkill>& skill, const Shared<IFightContext>& attacker,
                         const Shared<IFightContext>& target);
  void OnRankingChanged();
  void FrameLeaders(FightPlayerStatus::RankFrame frame);

  Ref<FightPlayerStatus> _myStatus;
  PooledRows<FightPlayerStatus> _layout;
  Ref<IFightController> m_fightController;
  std::map<int32_t, Ref<FightPlayerStatus>> m_statuses;  // by user id
  std::vector<Ref<Node>> m_briefInfos;
  Subscriptions m_whileBound;
  Shared<FightTeam> m_firstTeam;
  Timer m_leadTimer;
};

}  // namespace client
