#pragma once

#include <deque>
#include <mutex>

#include "common/async/Task.h"

namespace common {

// Each Set releases one waiter, the oldest; with nobody waiting it leaves one signal for the next. Safe on any thread.
class AsyncAutoResetEvent {
 public:
  Task<> WaitAsync(const CancellationToken& token = {});
  void Set();

 private:
  std::mutex m_lock;
  std::deque<Task<>> m_waits;
  bool m_signaled = false;
};

}  // namespace common
