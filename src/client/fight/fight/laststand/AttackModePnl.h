#pragma once

#include "appcore/fight/modes/LastStandFightController.h"
#include "engine/scene/Component.h"

namespace client {

// Chooses how the server aims the player's attacks. A mode that has nobody to aim at cannot be chosen.
class AttackModePnl : public Component {
 public:
  void Init(LastStandFightController& fightController);
  void UnInit() { m_whileBound.Clear(); }

 private:
  void OnSelectMode(int32_t mode);
  void ShowMode(LastStandAttackMode mode);
  void RefreshChoices();
  // Whether several rivals' boards are exactly that full.
  bool AreRivalsTiedAt(float dangerDegree) const;
  Toggle& ToggleOf(LastStandAttackMode mode) const { return *_btns.at(static_cast<size_t>(mode) - 1); }

  std::vector<Ref<Toggle>> _btns;
  Ref<LastStandFightController> m_fight;
  Subscriptions m_whileBound;
};

}  // namespace client
