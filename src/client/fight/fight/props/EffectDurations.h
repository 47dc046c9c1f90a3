#pragma once

#include <map>

#include "client/ui/binding/PooledRows.h"
#include "common/timers/Timer.h"
#include "models/economy/props/PropsSkillDefine.h"

namespace client {

// Counts down the blinds, freezes and shields on each player, for their cards to show.
class EffectDurationManager : public Object {
 public:
  // A state has begun or ended on that user.
  Event<int32_t> OnChanged;

  // Firings of one kind at one player add up.
  void AddSkillEffectDuration(int32_t userId, const PropsSkillDefine& define);
  void UnInit();
  // Sprites of the props' atlas.
  std::vector<std::string> IconsOf(int32_t userId) const;

 private:
  using Key = std::pair<int32_t, std::string>;  // the user, and the kind of skill
  struct Duration {
    std::string Icon;
    double EndsAt = 0;  // in game time
    Timer Countdown;
  };

  void Remove(Key key);

  std::map<Key, Duration> m_durations;
};

// The icons of one player's running states.
class UISkillEffectDurationList : public Component {
 public:
  void Init(int32_t userId, EffectDurationManager& manager);

 private:
  PooledRows<Image> _parent;
  Subscriptions m_whileBound;
};

}  // namespace client
