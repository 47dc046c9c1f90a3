#pragma once

#include "appcore/fight/modes/LastStandFightController.h"

namespace client {

// Comments on a last stand for as long as it exists: knock-outs, who aims at the player, feats, and narrow escapes.
class LastStandFightSystemMsgDispatchers : public Object {
 public:
  explicit LastStandFightSystemMsgDispatchers(LastStandFightController& fightController);

 private:
  using Ids = LastStandFightController::Ids;

  void OnPlayerOut(const LastStandFightController::Player& player, const Ids& attackerIds);
  void OnAttackTargetsChanged(int32_t userId, const Ids& oldUnions, const Ids& newUnions);
  void OnSkillFired(const Shared<BasePropsSkill>& skill, const Shared<IFightContext>& attacker,
                    const Shared<IFightContext>& target);
  void OnMyPropertyChanged(std::string_view name);
  void OnMyBoardChanged();

  Ref<LastStandFightController> m_fight;
  bool m_inDanger = false;
};

}  // namespace client
