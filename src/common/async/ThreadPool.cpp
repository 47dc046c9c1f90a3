#include "common/async/ThreadPool.h"

#include <algorithm>

#include "common/core/Errors.h"
#include "common/core/log/Logger.h"

namespace common {
namespace {

// The pool whose work this thread serves: its own threads are known by it even after a stop has taken them out of
// the pool's list to join them.
thread_local const ThreadPool* t_servedPool = nullptr;

}  // namespace

ThreadPool::ThreadPool(size_t threads, size_t waiting)
    : m_threadLimit(std::max<size_t>(threads, 1)), m_waitingLimit(waiting) {}

// Nothing may leave a destructor: a failure is logged.
ThreadPool::~ThreadPool() {
  TryAndLog([this] { Stop(); });
}

bool ThreadPool::Run(Action work, Action dropped) {
  if (!work) return true;
  const std::lock_guard guard(m_lock);
  if (m_stopping) return false;
  // The threads that are idle or starting take the first of those that wait.
  const size_t takers = m_threads.size() - m_busyThreads;
  if (m_waiting.size() < takers) {
    m_waiting.push_back({std::move(work), std::move(dropped)});
    m_arrived.notify_one();
  } else if (m_threads.size() < m_threadLimit) {
    m_waiting.push_back({std::move(work), std::move(dropped)});
    m_threads.emplace_back([this] { Serve(); });
  } else if (m_waiting.size() - takers < m_waitingLimit) {
    m_waiting.push_back({std::move(work), std::move(dropped)});
  } else {
    return false;
  }
  return true;
}

void ThreadPool::Serve() {
  t_servedPool = this;
  std::unique_lock guard(m_lock);
  for (;;) {
    m_arrived.wait(guard, [this] { return m_stopping || !m_waiting.empty(); });
    if (m_stopping) return;
    Action work = std::move(m_waiting.front().Work);
    m_waiting.pop_front();
    ++m_busyThreads;
    guard.unlock();
    TryAndLog(work);
    work = {};  // what it captured dies off the lock
    guard.lock();
    --m_busyThreads;
  }
}

void ThreadPool::Stop() {
  std::vector<std::thread> threads;
  std::deque<Job> dropped;  // told and destroyed after the lock is released, as what they captured may use the pool
  {
    if (t_servedPool == this) throw InvalidOperationError("A thread pool cannot be stopped from its own thread");
    std::unique_lock guard(m_lock);
    if (m_stopping) return m_stopped.wait(guard, [this] { return !m_stopping; });
    m_stopping = true;
    threads.swap(m_threads);
    dropped.swap(m_waiting);
  }
  m_arrived.notify_all();
  // Before the join, so that an owner hears at once, even while the work that runs holds the stop.
  for (Job& job : dropped) {
    if (job.Dropped) TryAndLog(job.Dropped);
  }
  for (std::thread& thread : threads) thread.join();
  dropped.clear();
  {
    const std::lock_guard guard(m_lock);
    m_stopping = false;
  }
  m_stopped.notify_all();
}

}  // namespace common
