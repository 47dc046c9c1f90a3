#pragma once

#include "server/fight/core/Fight.h"

namespace server {

// Plays one fighter through the same requests as a person, at a person's pace.
class Robot {
 public:
  // The level picks the pace from `FightTuning`.
  Robot(Ref<Fighter> fighter, int32_t level);

  void Tick(Fight& fight);

 private:
  bool TrySkill(Fight& fight);
  SkillAim Aim(const Fight& fight, const PropsSkillDefine& skill) const;

  Ref<Fighter> m_fighter;
  int32_t m_linkInterval;
  std::optional<int64_t> m_nextMoveAt;
};

}  // namespace server
