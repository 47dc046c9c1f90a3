#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

#include "common/core/Event.h"
#include "common/core/Singleton.h"

namespace common {

// Runs work off the calling thread. The pool grows whenever no thread is idle, so work may block; a thread that
// stays idle for a while ends. A failure is logged.
class ThreadPool : public Singleton<ThreadPool> {
 public:
  void Run(Action work);

 private:
  Action Take();

  std::mutex m_lock;
  std::condition_variable m_arrived;
  std::deque<Action> m_waiting;
  size_t m_idleThreads = 0;
};

}  // namespace common
