#pragma once

#include "appcore/fight/modes/LastStandFightController.h"
#include "client/ui/binding/PooledRows.h"

namespace client {

class HeadIcon;
class LastStandCannon;
class OthersCellCheckerboard;

// The card of one player in a last stand: a rival's board in small, or how many aim at the player.
class LastStandPlayerStatus : public Component {
 public:
  void Init(LastStandFightController& fight, const LastStandFightController::Player& player);
  void UnInit();
  // Who aims at whom, and who is out. A knock-out by the player plays its effect first.
  void Refresh(const LastStandFightController& fight);
  void ShowKnockOut();
  int32_t GetUnion() const { return m_player->Union(); }

 private:
  Ref<HeadIcon> _playerHeadIcon;
  Ref<Label> _nickName, _aimAtByText;
  Ref<OthersCellCheckerboard> _checkerboard;
  float _koEffectDuration = 0.9f;
  LastStandFightController::Player m_player;
  Timer m_koTimer;
};

// The cards of all players, and the cannon that shoots at them.
class LastStandPlayerStatusManager : public Component {
 public:
  void Init(LastStandFightController& fight);
  void UnInit();
  // Empty for a stranger.
  Ref<LastStandPlayerStatus> GetPlayerStatus(int32_t userId) const;
  const Ref<LastStandCannon>& Cannon() const { return _lastStandCannon; }

 private:
  void Refresh();
  void OnPlayerOut(const LastStandFightController::Player& player, const LastStandFightController::Ids& attackerIds);
  void OnLaunchAttack(int32_t attackerId, const LastStandFightController::Ids& unions);

  PooledRows<LastStandPlayerStatus> _playersParent;
  Ref<LastStandCannon> _lastStandCannon;
  Ref<LastStandFightController> m_fight;
  std::map<int32_t, Ref<LastStandPlayerStatus>> m_playerStatuses;  // by user id
  Subscriptions m_whileBound;
};

}  // namespace client
