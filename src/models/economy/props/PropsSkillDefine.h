#pragma once

#include "common/config/Define.h"

namespace models {

enum class PropsSkillType : int32_t { Undefined, Initiative, Passive };

// Whom a skill may be aimed at.
enum class PropsSkillCategory : int32_t { Self = 1, SameUnion = 2, NotSameUnion = 4, All = 7 };
ENUM_FLAGS(PropsSkillCategory);

// The slot that a skill takes in the last stand.
enum class LastStandSkillCategory : int32_t { Undefined, Attack, Assist };

// One level of something that a player fires during a fight. Times are in milliseconds.
struct PropsSkillDefine : Define {
  PropsSkillType SkillType{};
  LastStandSkillCategory Category{};
  bool IsPVESkill{};
  std::string Audio;
  std::string FireEffect;
  std::string HitEffect;
  std::string IAttackPlayerEffect;
  std::string IHitPlayerEffect;
  float HitEffectScaleX{};
  float HitEffectScaleY{};
  std::string FireSound;
  std::string HitSound;
  std::string Icon;
  std::string BuffIcon;
  PropsSkillCategory Target{};
  int32_t CDTime{};  // below 1: no cool-down
  std::string CDTimeDescription;
  int32_t MaxFireCount{};  // per fight; below 1: no limit
  std::string MaxFireCountDescription;
  int32_t CellPairCount{};
  std::string CellPairCountDescription;
  int32_t Duration{};
  std::string DurationDescription;
  int32_t BattleStateDuration{};  // added to a level's time
  std::string ReplaceCellToDefineName;
  float ScoreRate{};
  float PercentReduceTargets{};
  int32_t Interval{};
  bool HideBubbleHint{};

  // `defineName` has "{0}" where the level goes. Empty, and logged, when there is no such define.
  static Shared<PropsSkillDefine> GetDefineByLevel(const std::string& defineName, int32_t level);
};

}  // namespace models
