#include "common/async/ThreadPool.h"

#include <thread>

#include "common/core/log/Logger.h"

namespace common {

void ThreadPool::Run(Action work) {
  if (!work) return;
  const std::lock_guard guard(m_lock);
  m_waiting.push_back(std::move(work));
  if (m_waiting.size() <= m_idleThreads) {
    m_arrived.notify_one();
    return;
  }
  std::thread([this] {
    while (const Action next = Take()) TryAndLog(next);
  }).detach();
}

Action ThreadPool::Take() {
  constexpr std::chrono::seconds Patience(20);
  std::unique_lock guard(m_lock);
  ++m_idleThreads;
  const bool found = m_arrived.wait_for(guard, Patience, [this] { return !m_waiting.empty(); });
  --m_idleThreads;
  if (!found) return {};
  Action work = std::move(m_waiting.front());
  m_waiting.pop_front();
  return work;
}

}  // namespace common
