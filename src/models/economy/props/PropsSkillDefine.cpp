/*
 * Registers the skill defines with the names of their enums, and finds the define for one level of
 * a skill by building its name.
 */
#include "models/economy/props/PropsSkillDefine.h"

#include "common/config/DefineManager.h"
#include "common/core/Format.h"
#include "common/records/Describe.h"

namespace models {

ENUM_NAMES(PropsSkillType, Undefined, Initiative, Passive);
// The values are bits: All is 1 + 2 + 4 = 7, so a target can combine several groups.
ENUM_NAMES(PropsSkillCategory, Self, SameUnion, NotSameUnion, All);
ENUM_NAMES(LastStandSkillCategory, Undefined, Attack, Assist);

DEFINE(PropsSkillDefine, SkillType, Category, IsPVESkill, Audio, FireEffect, HitEffect, IAttackPlayerEffect,
       IHitPlayerEffect, HitEffectScaleX, HitEffectScaleY, FireSound, HitSound, Icon, BuffIcon, Target, CDTime,
       CDTimeDescription, MaxFireCount, MaxFireCountDescription, CellPairCount, CellPairCountDescription, Duration,
       DurationDescription, BattleStateDuration, ReplaceCellToDefineName, ScoreRate, PercentReduceTargets, Interval,
       HideBubbleHint);

Shared<PropsSkillDefine> PropsSkillDefine::GetDefineByLevel(const std::string& defineName, int32_t level) {
  // Each level is a define of its own: "Skill{0}" with level 3 looks up "Skill3".
  return DefineManager::Instance().GetDefine<PropsSkillDefine>(Format(defineName, level));
}

}  // namespace models
