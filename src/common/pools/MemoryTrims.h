#pragma once

#include <cstdint>
#include <mutex>

#include "common/core/Singleton.h"

namespace common {

// What a crowd's connections, and the records of those who came with them, took from the allocator goes back to the
// system once they have ended: the allocator keeps what is freed for reuse, so a server that a crowd came to would
// otherwise stay at its peak for good. Trimming walks the heap, every thread's included, so it runs only once many have
// ended, a second later, and then every few seconds while they go on ending, once more after the last of them. It trims
// on the main thread, through the `MessageLooper`; any thread may tell of an ended connection.
class MemoryTrims : public Singleton<MemoryTrims> {
 public:
  static constexpr int32_t Crowd = 256;  // connections ended, or records let go, since the last trim
  static constexpr int64_t Settle = 1000, Every = 5000;

  // A connection has ended, or a record that a crowd left has been let go.
  void Ended();

 private:
  void Due(int64_t wait);

  std::mutex m_lock;
  int32_t m_ended = 0;
  bool m_due = false;
};

}  // namespace common
