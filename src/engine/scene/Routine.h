#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "common/core/Event.h"
#include "common/core/Ref.h"

namespace engine {

// Work that is spread over frames. Write it as a method that takes its arguments by value:
//
//   Routine Intro::Play(int rounds) {
//     co_await Seconds(0.5f);
//     co_await CountDown(rounds);  // another routine
//     co_await Until([this] { return m_ready; });
//   }
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::function<bool()> MayGoOn;
    std::exception_ptr Failure;
    // What it waits for: the routine that it runs, or else the game time before which it need not look (none: it
    // looks at every frame).
    promise_type* Inner = nullptr;
    std::optional<double> LookAt;

    std::optional<double> NextLook() const { return Inner ? Inner->NextLook() : LookAt; }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  ~Routine();

  // Runs on to the next wait, unless the present one lasts. Returns whether the routine has ended.
  bool Advance();

  // The game time before which the routine need not be looked at, if it waits for a time.
  std::optional<double> NextLook() const { return m_handle.promise().NextLook(); }

  bool await_ready() { return Advance(); }
  void await_suspend(Handle caller);
  void await_resume() const;

 private:
  explicit Routine(Handle handle) : m_handle(handle) {}

  Handle m_handle;
};

// Waits at least until the next frame, and then until the condition holds.
class [[nodiscard]] Until {
 public:
  explicit Until(std::function<bool()> condition) : m_condition(std::move(condition)) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle caller);
  void await_resume() const {}

 private:
  friend Until Seconds(double seconds);
  Until(std::function<bool()> condition, double lookAt) : m_condition(std::move(condition)), m_lookAt(lookAt) {}

  std::function<bool()> m_condition;
  std::optional<double> m_lookAt;
};

Until NextFrame();
Until Seconds(double seconds);

// A routine that the frame loop resumes. A `Ref` to it is empty once it has ended.
class RunningRoutine : public Object {
 public:
  RunningRoutine(const Object& owner, Routine routine) : m_owner(owner.CurrentLife()), m_routine(std::move(routine)) {}

  void Stop();

 private:
  friend class Frame;
  friend Ref<RunningRoutine> StartRoutine(const Object& owner, Routine routine);

  static void ResumeAll();
  void Resume();
  bool IsOver() const { return m_stopped || m_owner.IsOver(); }

  Life m_owner;
  Routine m_routine;
  bool m_stopped = false;
};

// Runs the routine up to its first wait at once. It ends with the life of its owner; a failure is logged.
Ref<RunningRoutine> StartRoutine(const Object& owner, Routine routine);
// Calls the action after that much game time, unless the life of its owner is over by then.
Ref<RunningRoutine> CallAfter(const Object& owner, double seconds, Action action);

}  // namespace engine
