#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "common/core/Event.h"
#include "common/core/Singleton.h"

namespace common {

// A delayed action that can still be called off. Dropping the handle leaves the action to run.
class DelayedPost {
 public:
  DelayedPost() = default;

  // Comes too late once the delay has ended: the action is queued by then. Empties the handle.
  void Cancel();
  explicit operator bool() const { return m_wait != 0; }

 private:
  friend class MessageLooper;
  explicit DelayedPost(uint64_t wait) : m_wait(wait) {}

  uint64_t m_wait = 0;
};

// The queue through which every thread hands work to the main thread. Any thread may post; one runs the actions.
// An action's name appears in the report when it runs for too long.
class MessageLooper : public Singleton<MessageLooper> {
 public:
  // Milliseconds.
  int64_t RunTimeout = 3000;
  Event<MessageLooper&, const std::string&> OnRunTimeout;

  // Called on the posting thread once an action is queued, so that a loop that sleeps wakes; or none.
  void SetWaker(void (*waker)()) { m_waker = waker; }

  void Post(Action action, std::string name = {});
  void DelayPost(int64_t millisecondsDelay, Action action, std::string name = {});
  [[nodiscard]] DelayedPost DelayPostWithCancellation(int64_t millisecondsDelay, Action action, std::string name = {});

  // These take a method of the owner or a lambda, and drop it when the owner's life ends first. Another thread than
  // the owner's may use them only while it knows the owner to be alive and subscribed to something.
  template <std::derived_from<Object> Owner, class Callable>
  void Post(Owner* owner, Callable action, std::string name = {}) {
    Post(Bind(owner, std::move(action)), std::move(name));
  }
  template <std::derived_from<Object> Owner, class Callable>
  void DelayPost(int64_t millisecondsDelay, Owner* owner, Callable action, std::string name = {}) {
    DelayPost(millisecondsDelay, Bind(owner, std::move(action)), std::move(name));
  }
  template <std::derived_from<Object> Owner, class Callable>
  [[nodiscard]] DelayedPost DelayPostWithCancellation(int64_t millisecondsDelay, Owner* owner, Callable action,
                                                      std::string name = {}) {
    return DelayPostWithCancellation(millisecondsDelay, Bind(owner, std::move(action)), std::move(name));
  }

  // Runs actions until none is left. A failure ends the pass and reaches the caller; the rest stays queued.
  void RunOnce();
  // The same, but stops after the action that takes the pass beyond that many seconds.
  void RunOnce(double maxTimeout);
  // Waits for actions and runs them, logging failures, until `Exit` has been called and the queue is empty.
  void Run();
  // Refuses all further posts.
  void Exit();
  // Drops every queued and delayed action and undoes `Exit`: a fresh start for a test.
  void Clear();

 private:
  struct RunItem {
    common::Action Action;
    std::string Name;
  };

  std::optional<RunItem> Take(bool wait);
  void Execute(const RunItem& item);

  std::mutex m_lock;
  std::condition_variable m_changed;
  std::deque<RunItem> m_queue;
  std::deque<RunItem> m_refused;
  bool m_completed = false;
  std::atomic<void (*)()> m_waker{nullptr};
};

}  // namespace common
