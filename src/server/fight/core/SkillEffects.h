#pragma once

#include "server/fight/core/Fighter.h"
#include "server/fight/core/SkillAim.h"

namespace server {

// One firing of a skill: what it is given, and what it did.
struct SkillShot {
  const PropsSkillDefine& Define;
  const SkillAim& Aim;
  Fighter& Owner;
  Fighter& Target;  // the owner again, unless the skill is fired at a player
  int64_t Now;

  LineGrid::CellList Cells;  // for the notice
  ClearedPieces Cleared;
};

// What one class of skill does.
struct SkillEffect {
  SkillAim::Kind At;
  // Returns an `EC` code, and changes nothing unless that is 0.
  int32_t (*Apply)(SkillShot& shot);

  // Null for a passive skill.
  static const SkillEffect* Of(const PropsSkillDefine& define);
};

}  // namespace server
