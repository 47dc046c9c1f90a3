#pragma once

#include "common/config/DefineManager.h"
#include "models/economy/props/Props.h"
#include "models/economy/props/PropsSkillDefine.h"

namespace models {

// The skill of that type that the props give in a level; empty when they give none.
inline Shared<PropsSkillDefine> LevelSkillOf(const PropsDefine& props, PropsSkillType type) {
  const auto skill = props.Skill.empty() ? nullptr : DefineManager::Instance().GetDefine<PropsSkillDefine>(props.Skill);
  return skill && skill->IsPVESkill && skill->SkillType == type ? skill : nullptr;
}

}  // namespace models
