#pragma once

#include "common/collections/Nullable.h"
#include "common/core/Event.h"

namespace appcore {

class BasePropsSkill;

// How a screen fires a skill: at once, at a cell that the player picks, or at another player. The server judges it, so
// the code says only that the request has gone out, or that the skill found nothing to act on.
struct ISkillFire {
  virtual ~ISkillFire() = default;
  virtual int32_t Fire() = 0;
};
struct ISkillFireToCell {
  virtual ~ISkillFireToCell() = default;
  virtual int32_t Fire(int64_t cellId) = 0;
};
struct ISkillFireToPlayer {
  virtual ~ISkillFireToPlayer() = default;
  virtual int32_t Fire(int32_t targetPlayerId) = 0;
};

// Which of the server's four notices a skill reacts to. `cells` are the ids of those that it acted on.
struct ISkillOnFire {
  virtual ~ISkillOnFire() = default;
  virtual void OnFire(const List<int64_t>& cells) = 0;
};
struct ISkillOnFireToCell {
  virtual ~ISkillOnFireToCell() = default;
  virtual void OnFire(int64_t cellId, const List<int64_t>& cells) = 0;
};
struct ISkillOnFireToCells {
  virtual ~ISkillOnFireToCells() = default;
  virtual void OnFire(const List<int64_t>& cells) = 0;
};
struct ISkillOnFireToPlayer {
  virtual ~ISkillOnFireToPlayer() = default;
  virtual void OnFire(int32_t targetPlayerId, const List<int64_t>& cells) = 0;
};

// A skill that keeps acting for a while after it was fired.
struct IDurativeSkill {
  virtual ~IDurativeSkill() = default;
  Event<BasePropsSkill&> OnFireRepeatEvent;
};

}  // namespace appcore
