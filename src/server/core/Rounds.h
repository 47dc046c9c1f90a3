#pragma once

#include <functional>

#include "common/timers/Timer.h"
#include "server/core/Session.h"

namespace server {

// Visits every player in the game about once a period, a share of them at each step, so that no step grows with the
// number of players: with thousands in the game, visiting them all at once would hold back every answer meanwhile. A
// round takes as many steps as it needs to visit at most `Share` players at each, but no more than one a
// `ShortestStep`, when the shares grow instead. A few players are visited together once a period, and a clock that
// jumps costs one step, not one for each period missed.
//
//   Rounds m_renewals{"NewDay"};
//   m_renewals.Every(60'000, this, &NewDay::Renew);  // or a lambda; either takes a Player&
class Rounds {
 public:
  static constexpr int64_t ShortestStep = 100;
  static constexpr size_t Share = 64;

  explicit Rounds(std::string name) : m_timer(TimerType::System, std::move(name)) {}

  template <class Owner, class Callable>
  void Every(int64_t period, Owner* owner, Callable visit) {
    m_period = std::max<int64_t>(period, 1);
    m_owner = owner;
    m_visit = [owner, visit = std::move(visit)](Player& player) {
      if constexpr (std::is_member_function_pointer_v<Callable>) {
        (owner->*visit)(player);
      } else {
        (void)owner;
        visit(player);
      }
    };
    m_timer.After(m_period / Steps(), owner, [this] { Next(); });
  }

 private:
  int64_t Steps() const;
  void Next();

  Timer m_timer;
  Object* m_owner = nullptr;
  std::function<void(Player&)> m_visit;
  int64_t m_period = 1;
  int32_t m_after = 0;  // the last user visited in this round; none at its start
};

}  // namespace server
