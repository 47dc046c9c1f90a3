#pragma once

#include <functional>

#include "common/timers/Timer.h"
#include "server/core/Session.h"

namespace server {

// Visits every player in the game once a period, a share of them at each step of a tenth of a second, so that no
// step grows with the number of players: with thousands in the game, visiting them all at once would hold back every
// answer meanwhile. Each player in the game is visited within a period and a step; one who enters meanwhile, in the
// same round or the next.
//
//   Rounds m_renewals{"NewDay"};
//   m_renewals.Every(60'000, this, &NewDay::Renew);  // or a lambda; either takes a Player&
class Rounds {
 public:
  static constexpr int64_t Step = 100;

  explicit Rounds(std::string name) : m_timer(TimerType::System, std::move(name)) {}

  template <class Owner, class Callable>
  void Every(int64_t period, Owner* owner, Callable visit) {
    m_steps = std::max<int64_t>(period / Step, 1);
    m_visit = [owner, visit = std::move(visit)](Player& player) {
      if constexpr (std::is_member_function_pointer_v<Callable>)
        (owner->*visit)(player);
      else
        visit(player);
    };
    m_timer.Every(std::min(period, Step), owner, [this] { Next(); });
  }

 private:
  void Next();

  Timer m_timer;
  std::function<void(Player&)> m_visit;
  int64_t m_steps = 1;
  int32_t m_after = 0;  // the last user visited in this round; none at its start
};

}  // namespace server
