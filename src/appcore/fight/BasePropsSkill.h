#pragma once

#include "appcore/fight/SkillInterfaces.h"
#include "common/config/Entity.h"
#include "models/board/LineGrid.h"
#include "models/economy/props/PropsSkillDefine.h"
#include "models/fight/props/PropsSkillStatus.h"

namespace appcore {

class BaseFightController;

// One skill that one player holds in a fight. It changes nothing itself: it asks the server, and turns the server's
// notice into what the screens draw.
class BasePropsSkill : public Entity<BasePropsSkill, PropsSkillDefine> {
 public:
  // The owner's id, the target's (the owner's again, unless the skill aims at a player), and the cells acted on.
  Event<BasePropsSkill&, int32_t, int32_t, const List<int64_t>&> OnFireEvent;

  // Of the class that the status's define names; empty when it names none.
  static Shared<BasePropsSkill> Create(const Shared<PropsSkillStatus>& status, BaseFightController& controller);

  const Shared<PropsSkillStatus>& SkillData() const { return m_skillData; }
  int32_t OwnerId() const { return m_skillData->UserId(); }
  // Both are empty once the skill is destroyed.
  const Ref<BaseFightController>& FightController() const { return m_fightController; }
  // The board that its owner is playing on now.
  Shared<models::LineGrid> LineGrid() const;

  void DoInit(Shared<PropsSkillDefine> define, Shared<PropsSkillStatus> status, BaseFightController& controller);
  void DoDestroy() override;

 protected:
  std::optional<int32_t> OwnerUnion() const;
  void RaiseFireEvent(const List<int64_t>& cells) { OnFireEvent(*this, OwnerId(), OwnerId(), cells); }

 private:
  Shared<PropsSkillStatus> m_skillData;
  Ref<BaseFightController> m_fightController;
};

}  // namespace appcore
