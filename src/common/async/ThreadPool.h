#pragma once

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "common/core/Event.h"
#include "common/core/Singleton.h"

namespace common {

// Runs work off the calling thread, on at most a fixed number of threads, each made when work first finds none idle.
// Work that finds them all busy waits in order, up to a bound; past it the work is refused, so that a crowd costs a
// bounded queue and not a thread each. A failure is logged.
class ThreadPool : public Singleton<ThreadPool> {
 public:
  // Enough for work that only starts a task, and a queue for a burst of it.
  static constexpr size_t DefaultThreads = 8;
  static constexpr size_t DefaultWaiting = 256;

  ThreadPool() : ThreadPool(DefaultThreads, DefaultWaiting) {}
  ThreadPool(size_t threads, size_t waiting);
  ~ThreadPool() override;

  // False, at once, when `waiting` jobs wait already, or while the pool stops. Work that a stop drops never runs:
  // `dropped` is called in its place, so that what waits for the work, or holds a mark while it waits, hears of its
  // end.
  bool Run(Action work, Action dropped = {});
  // The jobs that wait for a thread now.
  size_t Waiting() {
    const std::lock_guard guard(m_lock);
    return m_waiting.size() - std::min(m_waiting.size(), m_threads.size() - m_busyThreads);
  }
  // Drops the work that waits, calling what each job gave for that on this thread in the order they came, and returns
  // once the work that runs has ended, and its threads with it; a second caller meanwhile waits as well. A later `Run`
  // makes threads anew. Throws on a thread of the pool, which would wait for itself.
  void Stop();

 private:
  struct Job {
    Action Work;
    Action Dropped;
  };

  void Serve();

  const size_t m_threadLimit;
  const size_t m_waitingLimit;
  std::mutex m_lock;
  std::condition_variable m_arrived;
  std::condition_variable m_stopped;
  std::deque<Job> m_waiting;
  std::vector<std::thread> m_threads;
  size_t m_busyThreads = 0;
  bool m_stopping = false;
};

}  // namespace common
