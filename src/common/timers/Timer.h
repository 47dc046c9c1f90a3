#pragma once

#include "common/core/Ref.h"
#include "common/timers/ITimer.h"

namespace common {

// Holds at most one running timer, for use on the main thread:
//
//   Timer m_refresh;                                   // a frame timer
//   Timer m_ping{TimerType::System, "Ping"};
//   m_refresh.Every(500, this, &UIOpenBoxView::Refresh);
//
// The handler is a method of the owner or a lambda, without arguments. The timer goes back to its pool on `Stop`, when
// another is started in its place, when this handle dies, or at the first tick after the owner's life has ended.
class Timer {
 public:
  Timer() = default;
  explicit Timer(TimerType type, std::string name = {}) : m_type(type), m_name(std::move(name)) {}
  Timer(Timer&& other) noexcept { *this = std::move(other); }
  Timer& operator=(Timer&& other) noexcept;
  ~Timer() { Stop(); }

  // Times are milliseconds; less than 1 counts as 1.
  template <class Owner, class Callable>
  void Every(int64_t interval, Owner* owner, Callable handler) {
    Run(Mode::Repeating, interval, *owner, Bind(owner, std::move(handler)));
  }
  // Also ticks on starting, as a timer with `Immediately` does.
  template <class Owner, class Callable>
  void NowAndEvery(int64_t interval, Owner* owner, Callable handler) {
    Run(Mode::Immediate, interval, *owner, Bind(owner, std::move(handler)));
  }
  // Ticks once; the handle is empty again when the handler runs.
  template <class Owner, class Callable>
  void After(int64_t delay, Owner* owner, Callable handler) {
    Run(Mode::Once, delay, *owner, Bind(owner, std::move(handler)));
  }

  void Stop();
  bool Active() const { return m_timer && m_timer->Active(); }

  // The timer held, for `Restart` or `RemainingTime`; throws when there is none.
  ITimer* operator->() const { return &*m_timer; }
  explicit operator bool() const { return static_cast<bool>(m_timer); }

 private:
  enum class Mode { Repeating, Immediate, Once };

  void Run(Mode mode, int64_t interval, const Object& owner, Action handler);

  TimerType m_type = TimerType::Frame;
  std::string m_name;
  Ref<ITimer> m_timer;
};

}  // namespace common
