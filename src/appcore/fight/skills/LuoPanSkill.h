#pragma once

#include "appcore/fight/skills/PathHint.h"
#include "appcore/fight/skills/PlainSkills.h"
#include "common/timers/Timer.h"

namespace appcore {

// The compass: for its define's duration, it points out the next link after each of the player's own.
class LuoPanSkill final : public UntargetedSkill, public IDurativeSkill, public PathHint {
 public:
  void OnFire(const List<int64_t>& cells) override;
  void DoDestroy() override;

 private:
  void Hint();
  void OnConnectLineCellRsp(int32_t errorCode);

  Timer m_period;
  Subscriptions m_whileHinting;
};

}  // namespace appcore
