/*
 * Queues actions under one lock and runs them outside it, in the order in which they were queued.
 * A delayed action waits in Scheduler and joins the same queue when it falls due. The run methods
 * share Take and Execute, and differ in whether they wait and in what a failure does.
 */
#include "common/async/MessageLooper.h"

#include "common/async/Scheduler.h"
#include "common/core/log/Logger.h"

namespace common {

// The exchange leaves 0, which is no wait's id, so a second call cancels nothing.
void DelayedPost::Cancel() { Scheduler::Instance().Cancel(std::exchange(m_wait, 0)); }

void MessageLooper::Post(Action action, std::string name) {
  {
    const std::lock_guard guard(m_lock);
    if (!action || m_completed) return;
    m_queue.push_back({std::move(action), std::move(name)});
    m_changed.notify_one();
  }
  if (const auto waker = m_waker.load()) waker();
}

void MessageLooper::DelayPost(int64_t millisecondsDelay, Action action, std::string name) {
  std::ignore = DelayPostWithCancellation(millisecondsDelay, std::move(action), std::move(name));
}

DelayedPost MessageLooper::DelayPostWithCancellation(int64_t millisecondsDelay, Action action, std::string name) {
  auto post = [this, item = RunItem{std::move(action), std::move(name)}]() mutable {
    {
      const std::lock_guard guard(m_lock);
      // A refused action is kept: here, under the scheduler's lock, is no place to destroy what it captured.
      if (item.Action) (m_completed ? m_refused : m_queue).push_back(std::move(item));
      m_changed.notify_one();
    }
    if (const auto waker = m_waker.load()) waker();
  };
  return DelayedPost(
      Scheduler::Instance().Once(TimeSpan::FromMilliseconds(static_cast<double>(millisecondsDelay)), std::move(post)));
}

void MessageLooper::RunOnce() {
  while (const auto item = Take(false)) Execute(*item);
}

void MessageLooper::RunOnce(double maxTimeout) {
  const Stopwatch pass;
  while (const auto item = Take(false)) {
    Execute(*item);
    // Checked only after an action, so a queued one runs even with a limit of 0.
    if (pass.Elapsed().TotalSeconds() > maxTimeout) return;
  }
}

void MessageLooper::Run() {
  while (const auto item = Take(true)) TryAndLog([&] { Execute(*item); });
}

void MessageLooper::Exit() {
  const std::lock_guard guard(m_lock);
  m_completed = true;
  m_changed.notify_one();
}

void MessageLooper::Clear() {
  // Done before taking `m_lock`: a due post takes that lock under the scheduler's, so the opposite
  // order could deadlock.
  Scheduler::Instance().CancelOneOffs();
  // Declared ahead of the guard, so that the dropped actions die after the lock is released.
  std::deque<RunItem> queued;
  std::deque<RunItem> refused;
  const std::lock_guard guard(m_lock);
  queued.swap(m_queue);
  refused.swap(m_refused);
  m_completed = false;
}

std::optional<MessageLooper::RunItem> MessageLooper::Take(bool wait) {
  std::unique_lock guard(m_lock);
  // After `Exit` this no longer blocks, and queued actions are still taken until none is left.
  if (wait) m_changed.wait(guard, [this] { return m_completed || !m_queue.empty(); });
  if (m_queue.empty()) return std::nullopt;
  RunItem item = std::move(m_queue.front());
  m_queue.pop_front();
  return item;
}

void MessageLooper::Execute(const RunItem& item) {
  const Stopwatch stopwatch;
  std::exception_ptr failure;
  try {
    item.Action();
  } catch (...) {
    // Held until the time is checked, so that a slow action is reported even when it fails.
    failure = std::current_exception();
  }
  if (const int64_t elapsed = stopwatch.ElapsedMilliseconds(); elapsed >= RunTimeout) {
    OnRunTimeout(*this, Format("MessageLooper run action is timeout: {0} - {1}ms", item.Name, elapsed));
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace common
