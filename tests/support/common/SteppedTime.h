#pragma once

#include <cstdint>

namespace support {

// Moves the frozen clock on to the next whole second of Unix time, where every test's clock starts: a second then turns
// only where the test steps to it, whatever fraction of a second the real clock showed when it froze.
void StartAtWholeSecond();

// While it lives the clock stands still, from a whole second. The main-thread queue is empty when it begins and when it
// ends, and the time since the Unix epoch follows the system's clock again after it, as a server in another process
// reads it.
class SteppedTime {
 public:
  SteppedTime();
  SteppedTime(const SteppedTime&) = delete;
  SteppedTime& operator=(const SteppedTime&) = delete;
  ~SteppedTime();

  // Advances the clock, then runs what the queue holds.
  void Pass(int64_t milliseconds) const;
};

}  // namespace support
