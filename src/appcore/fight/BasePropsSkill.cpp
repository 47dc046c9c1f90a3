/*
 * Makes the skill object for a status and ties it to its fight's controller. The owner's union and
 * board are looked up through the controller at each call, so a change of board needs no update
 * here. Once DoDestroy has dropped the controller, both lookups come back empty.
 */
#include "appcore/fight/BasePropsSkill.h"

#include "appcore/fight/BaseFightController.h"
#include "common/config/DefineManager.h"
#include "common/core/log/Logger.h"

namespace appcore {

Shared<BasePropsSkill> BasePropsSkill::Create(const Shared<PropsSkillStatus>& status, BaseFightController& controller) {
  const DefineManager& defines = DefineManager::Instance();
  const auto define = defines.GetDefine<PropsSkillDefine>(status->DefineName());
  if (!define || define->EntityType.empty()) return nullptr;  // a passive skill has no class
  Shared<BasePropsSkill> skill;
  // A failure to create is logged and leaves the skill null, which callers treat like a passive
  // skill.
  TryAndLog([&] { skill = defines.CreateEntity<BasePropsSkill>(define->Name, status, controller); });
  return skill;
}

void BasePropsSkill::DoInit(Shared<PropsSkillDefine> define, Shared<PropsSkillStatus> status,
                            BaseFightController& controller) {
  // The entity id is read here, before the status is moved away on the next line.
  Entity::DoInit(std::move(define), status->EntityId());
  m_skillData = std::move(status);
  m_fightController = &controller;
}

void BasePropsSkill::DoDestroy() {
  OnFireEvent.Clear();
  m_fightController.Reset();
}

std::optional<int32_t> BasePropsSkill::OwnerUnion() const {
  const auto owner = m_fightController ? m_fightController->Contexts().GetOrDefault(OwnerId()) : nullptr;
  return owner ? std::optional(owner->Union()) : std::nullopt;
}

Shared<LineGrid> BasePropsSkill::LineGrid() const {
  const std::optional<int32_t> side = OwnerUnion();
  return side ? m_fightController->LineGridOf(*side) : nullptr;
}

}  // namespace appcore
