/*
 * Pairs signals with waiting tasks under one lock, keeping a signal only when no waiter takes it.
 */
#include "common/async/AsyncAutoResetEvent.h"

#include <utility>

namespace common {

Task<> AsyncAutoResetEvent::WaitAsync(const CancellationToken& token) {
  Task<> wait;
  const std::lock_guard lock(m_lock);
  if (std::exchange(m_signaled, false)) {
    wait.SetResult();
  } else {
    wait.CancelOn(token);
    m_waits.push_back(wait);
  }
  return wait;
}

void AsyncAutoResetEvent::Set() {
  std::unique_lock lock(m_lock);
  while (!m_waits.empty()) {
    const Task<> oldest = m_waits.front();
    m_waits.pop_front();
    // Ending a task runs its continuations on this thread, and they may call this event again.
    lock.unlock();
    // A cancelled waiter passes the release on.
    if (oldest.SetResult()) return;
    lock.lock();
  }
  m_signaled = true;
}

}  // namespace common
